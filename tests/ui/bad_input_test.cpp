// Broken layouts give a clear message naming file and line, build what they
// can, and never crash.
#include <sys/stat.h>

#include "shell/ui/layout_loader.h"
#include "shell/ui/text_table.h"
#include "ui_fixture.h"

namespace zintor::ui::test {
namespace {

struct BadLayoutCase {
  const char* name;
  const char* layout;      // written to "bad.xml"
  const char* loopFile;    // written to "XML/loop.xml" when set
  const char* file;        // where the message points
  int line;
  const char* message;     // part of the message
  bool keepsRoot;          // the rest of the layout still builds
};

const BadLayoutCase kBadLayouts[] = {
    {"UnknownElement", "<Window>\n<VerticalLayout>\n<Label/>\n<Blinker name=\"x\"><Label/></Blinker>\n</VerticalLayout>\n</Window>",
     nullptr, "bad.xml", 4, "unknown element <Blinker>", true},
    {"MissingImage", "<VerticalLayout>\n\n<Button normalimage=\"file='gone.png' corner='2,2,2,2'\"/>\n</VerticalLayout>",
     nullptr, "bad.xml", 3, "image \"gone.png\" of attribute \"normalimage\" cannot be loaded", true},
    {"MalformedColour", "<VerticalLayout>\n<Label bkcolor=\"#GG0000\"/>\n</VerticalLayout>",
     nullptr, "bad.xml", 2, "malformed value \"#GG0000\" for attribute \"bkcolor\"", true},
    {"MalformedNumber", "<VerticalLayout width=\"wide\"/>", nullptr, "bad.xml", 1,
     "malformed value \"wide\" for attribute \"width\"", true},
    {"MalformedImageDescription", "<VerticalLayout>\n<Button hotimage=\"file='a.png' source='1,2'\"/>\n</VerticalLayout>",
     nullptr, "bad.xml", 2, "malformed value", true},
    {"SelfIncludingNestedLayout", "<VerticalLayout>\n<Label/>\n<LoopUI name=\"loop\"/>\n</VerticalLayout>",
     "<HorizontalLayout>\n<Label/>\n<LoopUI/>\n</HorizontalLayout>", "XML/loop.xml", 3,
     "nested layout includes itself (bad.xml -> XML/loop.xml -> XML/loop.xml)", true},
    {"NotWellFormed", "<VerticalLayout>\n<Label>\n</VerticalLayout>", nullptr, "bad.xml", 3, "not well-formed XML", true},
    {"ChildOfAPlainControl", "<VerticalLayout>\n<Label>\n<Button/>\n</Label>\n</VerticalLayout>", nullptr, "bad.xml", 3,
     "<Label> cannot hold <Button>", true},
    {"EmptyFile", "", nullptr, "bad.xml", 1, "", false},
};

void PrintTo(const BadLayoutCase& c, std::ostream* os) { *os << c.name; }

class BadLayoutTest : public UiTest, public ::testing::WithParamInterface<BadLayoutCase> {};

TEST_P(BadLayoutTest, NamesFileAndLineAndBuildsTheRest) {
  const BadLayoutCase& c = GetParam();
  Write("bad.xml", c.layout);
  if (c.loopFile) {
    Write("XML/loop.xml", c.loopFile);
    context_.Factory().RegisterLayout("LoopUI", "XML/loop.xml");
  }
  const LoadedLayout loaded = LoadLayout(context_, "bad.xml");
  ASSERT_FALSE(loaded.Ok());
  EXPECT_EQ(loaded.root != nullptr, c.keepsRoot);
  const auto it = std::find_if(loaded.diagnostics.begin(), loaded.diagnostics.end(), [&](const Diagnostic& d) {
    return d.severity == Diagnostic::Severity::Error && d.file == c.file && d.line == c.line &&
           d.message.contains(QString::fromUtf8(c.message));
  });
  EXPECT_NE(it, loaded.diagnostics.end()) << Messages(loaded.diagnostics);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadLayoutTest, ::testing::ValuesIn(kBadLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, MissingLayoutAndMissingNestedFileAreReported) {
  const LoadedLayout missing = LoadLayout(context_, "XML_NOT_THERE");
  EXPECT_EQ(missing.root, nullptr);
  ASSERT_EQ(missing.diagnostics.size(), 1u);
  EXPECT_EQ(missing.diagnostics[0].ToString(), "XML_NOT_THERE: error: cannot read the layout");

  context_.Factory().RegisterLayout("GoneUI", "XML/gone.xml");
  Write("bad.xml", "<VerticalLayout>\n<GoneUI/>\n</VerticalLayout>");
  const LoadedLayout loaded = LoadLayout(context_, "bad.xml");
  ASSERT_NE(loaded.root, nullptr);
  ASSERT_EQ(loaded.diagnostics.size(), 1u);
  EXPECT_EQ(loaded.diagnostics[0].ToString(), "bad.xml:2: error: cannot read the nested layout \"XML/gone.xml\"");
}

TEST_F(UiTest, BrokenLanguageLinesAreReportedAndLeftOut) {
  Write("en.lang", "# texts\nok_text = OK\nno equals sign here\n = empty key\nmulti = a\\nb\n");
  Diagnostics diagnostics;
  const auto table = LangFileLoader().Load(dir_.filePath("en.lang"), diagnostics);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->Size(), 2);
  EXPECT_EQ(table->Lookup("multi"), "a\nb");
  ASSERT_EQ(diagnostics.size(), 2u);
  EXPECT_EQ(diagnostics[0].line, 3);
  EXPECT_EQ(diagnostics[1].line, 4);
  EXPECT_FALSE(LangFileLoader().Load(dir_.filePath("none.lang"), diagnostics));
}

// A FIFO in a language file's place does not hang the program, and a file far
// too large is refused with its size instead of being read.
TEST_F(UiTest, ALanguageFileThatIsNoTextTableIsRefusedWithTheReason) {
  ASSERT_EQ(mkfifo(dir_.filePath("fifo.lang").toLocal8Bit().constData(), 0600), 0);
  Diagnostics diagnostics;
  EXPECT_FALSE(LangFileLoader().Load(dir_.filePath("fifo.lang"), diagnostics));
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_TRUE(diagnostics[0].message.contains("not a regular file")) << diagnostics[0].ToString().toStdString();

  Write("huge.lang", QByteArray(5 * 1024 * 1024, '#'));
  diagnostics.clear();
  EXPECT_FALSE(LangFileLoader().Load(dir_.filePath("huge.lang"), diagnostics));
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_TRUE(diagnostics[0].message.contains("a language table is at most")) << diagnostics[0].ToString().toStdString();
}

}  // namespace
}  // namespace zintor::ui::test
