// A language switch re-texts the open page: the texts of its layout and the
// ones the page makes itself (the key names and assignments).

#include <gtest/gtest.h>

#include "page_fixture.h"
#include "shell/ui/list.h"
#include "shell/ui/text_check.h"

namespace zintor::testing {
namespace {

QString RowText(ui::List* list, int row, int column) {
  auto* cells = dynamic_cast<ui::Container*>(list->ItemAt(row));
  return cells ? cells->ItemAt(column)->ShownText() : QString();
}

TEST_F(MousePage, ALanguageSwitchRetextsTheLayoutAndWhatThePageMadeItself) {
  ui::Diagnostics diagnostics;
  ASSERT_TRUE(context.LoadLanguage(":/lang/zintor_en.qm", diagnostics));
  Connect();
  auto* list = Find<ui::List>(QStringLiteral("device_setkeyinfo_list"));
  ASSERT_GE(list->Count(), 3);
  EXPECT_EQ(RowText(list, 0, 0), "Left button");
  EXPECT_EQ(RowText(list, 0, 1), "Left button");
  EXPECT_TRUE(device->KeyButton(2)->toolTip().startsWith("Right button\n"));
  auto* add = Find<ui::Control>(QStringLiteral("device_add_btn"));
  EXPECT_EQ(add->ShownText(), "Add");

  ASSERT_TRUE(context.LoadLanguage(":/lang/zintor_de.qm", diagnostics));
  EXPECT_EQ(RowText(list, 0, 0), "Linke Taste");
  EXPECT_EQ(RowText(list, 0, 1), "Linke Taste");
  EXPECT_TRUE(device->KeyButton(2)->toolTip().startsWith("Rechte Taste\n")) << device->KeyButton(2)->toolTip().toStdString();
  EXPECT_EQ(add->ShownText(), "Neu");

  ASSERT_TRUE(context.LoadLanguage(":/lang/zintor_zh_CN.qm", diagnostics));
  EXPECT_EQ(RowText(list, 1, 0), QString::fromUtf8("中键"));
  EXPECT_TRUE(ui::CheckShownTexts(*device, context).empty());
}

}  // namespace
}  // namespace zintor::testing
