// The private fonts: registered by path, the CJK ones only once a language
// that leads with a CJK face is put.
#include "shell/app/private_fonts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>

#include "settings/language_list.h"
#include "shell/language/interface_language.h"
#include "shell/ui/diagnostic.h"
#include "shell/ui/ui_context.h"

namespace zintor::app {
namespace {

constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

TEST(PrivateFontsTest, CjkFontsWaitForALanguageThatLeadsWithACjkFace) {
  if (!QFile::exists(kDejaVu)) GTEST_FAIL() << "fonts-dejavu-core is needed: " << kDejaVu;
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // The data folder's own CJK font and one Latin font, both copies of DejaVu.
  ASSERT_TRUE(QFile::copy(kDejaVu, folder.filePath("Simplified_Chinese.ttf")));
  ASSERT_TRUE(QFile::copy(kDejaVu, folder.filePath("MiSans-Normal.ttf")));

  ui::UiContext context;
  const std::vector<LoadedFont> fonts = LoadPrivateFonts(context, folder.path());
  ASSERT_EQ(fonts.size(), kPrivateFonts.size());
  EXPECT_EQ(fonts[0].path, folder.filePath("Simplified_Chinese.ttf"));
  EXPECT_TRUE(fonts[0].deferred);
  EXPECT_LT(fonts[0].fontId, 0);
  EXPECT_EQ(fonts[4].path, folder.filePath("MiSans-Normal.ttf"));
  EXPECT_FALSE(fonts[4].deferred);
  ASSERT_GE(fonts[4].fontId, 0);
  EXPECT_FALSE(QFontDatabase::applicationFontFamilies(fonts[4].fontId).isEmpty());
  EXPECT_TRUE(context.HasDeferredFonts());

  ui::Diagnostics diagnostics;
  settings::LanguageEntry english;
  english.file = "zintor_en.qm";
  english.fonts = "Noto Sans,DejaVu Sans,Droid Sans Fallback";
  language::PutLanguage(context, english, diagnostics);
  EXPECT_TRUE(context.HasDeferredFonts());

  settings::LanguageEntry chinese;
  chinese.file = "zintor_zh_CN.qm";
  chinese.fonts = "Noto Sans CJK SC,Droid Sans Fallback,Noto Sans";
  language::PutLanguage(context, chinese, diagnostics);
  EXPECT_FALSE(context.HasDeferredFonts());
}

TEST(PrivateFontsTest, OnlyTheLeadingFaceDecidesWhetherALanguageIsCjk) {
  const struct {
    const char* faces;
    bool cjk;
  } cases[] = {{"Noto Sans CJK SC,Droid Sans Fallback", true},
               {"Noto Sans,Noto Sans CJK SC", false},
               {"Noto Sans CJK TC", true},
               {"", false}};
  for (const auto& c : cases) EXPECT_EQ(language::NamesCjkFaces(c.faces), c.cjk) << c.faces;
}

}  // namespace
}  // namespace zintor::app
