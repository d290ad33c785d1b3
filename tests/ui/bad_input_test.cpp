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

// Images are checked by their header when a layout is read (and decoded
// only when drawn): a file that is no image, or no regular file, is
// reported without being read to the end, and a real one is not.
TEST_F(UiTest, ImagesThatCannotBeReadAreReportedAndAFifoDoesNotHang) {
  Write("text.png", "no picture here");
  ASSERT_EQ(mkfifo(dir_.filePath("fifo.png").toLocal8Bit().constData(), 0600), 0);
  QImage real(4, 4, QImage::Format_ARGB32);
  real.fill(Qt::red);
  ASSERT_TRUE(real.save(dir_.filePath("real.png")));
  Write("bad.xml",
        "<VerticalLayout>\n<Button normalimage=\"text.png\"/>\n<Button hotimage=\"fifo.png\"/>\n"
        "<Button pushedimage=\"real.png\"/>\n</VerticalLayout>");
  const LoadedLayout loaded = LoadLayout(context_, "bad.xml");
  ASSERT_NE(loaded.root, nullptr);
  QStringList shown;
  for (const Diagnostic& d : loaded.diagnostics) shown << d.ToString();
  EXPECT_EQ(shown, QStringList({"bad.xml:2: error: image \"text.png\" of attribute \"normalimage\" cannot be loaded",
                                "bad.xml:3: error: image \"fifo.png\" of attribute \"hotimage\" cannot be loaded"}));
  // Drawn from elsewhere than a layout (a menu), the FIFO is no image either.
  EXPECT_EQ(context_.Image("fifo.png"), nullptr);
  // The real one is decoded when asked for.
  const QImage* image = context_.Image("real.png");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->pixel(1, 1), QColor(Qt::red).rgba());

  // A picture is read by its suffix first, and by its contents when the
  // suffix names another format or none.
  for (const QString name : {"png-named.jpg", "no-suffix", "dotted.name"}) {
    ASSERT_TRUE(real.save(dir_.filePath(name), "PNG"));
    EXPECT_TRUE(context_.ImageReadable(name)) << name.toStdString();
    const QImage* misnamed = context_.Image(name);
    ASSERT_NE(misnamed, nullptr) << name.toStdString();
    EXPECT_EQ(misnamed->pixel(1, 1), QColor(Qt::red).rgba());
  }
}

TEST_F(UiTest, ATextTableThatIsNoCompiledTableIsRefusedAndTheOneInForceStays) {
  Diagnostics diagnostics;
  ASSERT_TRUE(context_.LoadLanguage(":/lang/zintor_de.qm", diagnostics));
  // A translation source is not a compiled table; nor is a missing file.
  Write("zintor_en.ts", "<TS><context><message id=\"about_text\"><translation>About</translation></message></context></TS>");
  EXPECT_FALSE(context_.LoadLanguage(dir_.filePath("zintor_en.ts"), diagnostics));
  EXPECT_FALSE(context_.LoadLanguage(dir_.filePath("none.qm"), diagnostics));
  EXPECT_FALSE(context_.LoadLanguage(dir_.path(), diagnostics));
  EXPECT_EQ(diagnostics.size(), 3u);
  EXPECT_EQ(context_.Text("about_text"), QString::fromUtf8("Über"));
}

// A FIFO in a text table's place does not hang the program, and a file far
// too large is refused with its size instead of being read.
TEST_F(UiTest, ATextTableThatIsNoRegularFileOrTooLargeIsRefusedWithTheReason) {
  ASSERT_EQ(mkfifo(dir_.filePath("fifo.qm").toLocal8Bit().constData(), 0600), 0);
  Diagnostics diagnostics;
  EXPECT_FALSE(context_.LoadLanguage(dir_.filePath("fifo.qm"), diagnostics));
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_TRUE(diagnostics[0].message.contains("not a regular file")) << diagnostics[0].ToString().toStdString();

  Write("huge.qm", QByteArray(5 * 1024 * 1024, '#'));
  diagnostics.clear();
  EXPECT_FALSE(context_.LoadLanguage(dir_.filePath("huge.qm"), diagnostics));
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_TRUE(diagnostics[0].message.contains("a text table is at most")) << diagnostics[0].ToString().toStdString();
}

}  // namespace
}  // namespace zintor::ui::test
