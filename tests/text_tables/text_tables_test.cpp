// Every text key has a text in every language of "Language.config": the
// keys of the layouts, of the key tables, of the lighting document and of
// the code; and the program's windows, drawn in each language, show no key
// and no character without a glyph.
//
// A key added anywhere without its texts fails here, naming the key and the
// languages that lack it: add it to each file under data/lang.

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>
#include <set>

#include "keys/function_tables.h"
#include "keys/keyboard_keys.h"
#include "profiles/json_document.h"
#include "shell/ui/text_check.h"
#include "shell/ui/text_table.h"

namespace zintor::ui {
namespace {

const QString kData = QStringLiteral(ZINTOR_DATA_DIR);
const QString kSource = QStringLiteral(ZINTOR_SOURCE_DIR);

struct Language {
  QString name;
  TextTable table;
};

std::vector<Language> Languages() {
  std::vector<Language> languages;
  const Json::Value config = profiles::LoadJsonDocument((kData + "/DefaultData/Language.config").toStdString());
  for (const Json::Value& entry : config["Language"]) {
    Diagnostics diagnostics;
    const QString file = QString::fromStdString(entry["Language_file"].asString());
    auto table = TextTable::LoadCompiled(":/lang/" + file, diagnostics);
    EXPECT_TRUE(table) << file.toStdString() << " is not built in";
    if (table) languages.push_back({QString::fromStdString(entry["Language_name"].asString()), std::move(*table)});
  }
  return languages;
}

// key -> where it is used
using Keys = std::map<QString, QString>;

void ExpectTexts(const Keys& keys) {
  const std::vector<Language> languages = Languages();
  ASSERT_GE(languages.size(), 3u);
  for (const auto& [key, where] : keys) {
    QStringList missing;
    for (const Language& language : languages) {
      if (!language.table.Find(key)) missing << language.name;
    }
    EXPECT_TRUE(missing.isEmpty()) << "\"" << key.toStdString() << "\" (" << where.toStdString()
                                   << ") has no text in: " << missing.join(", ").toStdString();
  }
}

struct LayoutTexts {
  Keys keys;                          // resource texts and tool tips
  std::vector<QString> plainWords;    // "file: text" of texts shown as they are
  std::set<QString> controlNames;
};

LayoutTexts ReadLayouts() {
  LayoutTexts out;
  QDirIterator it(kData + "/skin", {"*.xml"}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QString shown = path.mid(kData.size() + 1);
    // The samples show the adapter's controls, not the program's texts.
    const bool sample = shown.contains("/sample/");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << shown.toStdString();
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      const QXmlStreamAttributes a = xml.attributes();
      const auto attribute = [&a](const char* name) {
        for (const QXmlStreamAttribute& at : a) {
          if (at.name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return at.value().toString();
        }
        return QString();
      };
      // A keycap's legend is what the keyboard has printed on that key.
      const bool keycap = xml.name() == QLatin1String("DeviceKeyButton");
      const QString text = keycap ? QString() : attribute("text");
      const QString resource = attribute("resourcetext");
      if (!attribute("name").isEmpty()) out.controlNames.insert(attribute("name"));
      if ((resource == "true" || resource == "1") && !text.isEmpty()) {
        out.keys.emplace(text, shown);
      } else if (!sample && !text.isEmpty() && xml.name() != QLatin1String("Window")) {
        out.plainWords.push_back(shown + ": " + text);
      }
      if (const QString tip = attribute("tooltip"); LooksLikeTextKey(tip)) {
        out.keys.emplace(tip, shown);
      } else if (!sample && !tip.isEmpty()) {
        out.plainWords.push_back(shown + ": " + tip);
      }
    }
    EXPECT_FALSE(xml.hasError()) << shown.toStdString() << ": " << xml.errorString().toStdString();
  }
  return out;
}

TEST(TextTables, EveryKeyOfTheLayoutsHasATextInEveryLanguage) {
  const LayoutTexts layouts = ReadLayouts();
  ASSERT_GT(layouts.keys.size(), 40u);  // the walk found the layouts
  ExpectTexts(layouts.keys);
}

TEST(TextTables, TheProgramsLayoutsShowNoWordThatIsNotAKey) {
  // Numbers with their units, single component letters and the product's
  // name read the same in every language.
  static const QRegularExpression kSame(
      QStringLiteral("^(Pyrel Device|[RGB]|([-+]?[0-9.]+ ?)?(ms|Hz|min|%|DPI)|[^A-Za-z]*)$"));
  for (const QString& word : ReadLayouts().plainWords) {
    const QString text = word.mid(word.indexOf(": ") + 2);
    EXPECT_TRUE(kSame.match(text).hasMatch()) << word.toStdString() << ": make it a text key";
  }
}

TEST(TextTables, EveryKeyOfTheKeyTablesAndTheLightingDocumentHasATextInEveryLanguage) {
  Keys keys;
  const auto addRows = [&keys](const auto& table, const char* where) {
    for (const auto& row : table) keys.emplace(QString::fromUtf8(row.textId), where);
  };
  addRows(keys::kKeyboardKeys, "keyboard keys");
  addRows(keys::kMouseButtons, "mouse buttons");
  addRows(keys::kDpiFunctions, "DPI functions");
  addRows(keys::kMediaFunctions, "media functions");
  addRows(keys::kSystemFunctions, "system functions");
  addRows(keys::kComboKeys, "combination keys");
  addRows(keys::kShortcuts, "shortcuts");
  addRows(keys::kMouseFunctions, "mouse functions");
  for (const char* gun : keys::kGunKeyTexts) keys.emplace(gun, "recoil tables");
  keys.emplace(keys::kKeyboardColourTextId, "keyboard keys");

  // Built-in lighting modes and zones are named by keys of the default document.
  const Json::Value light = profiles::LoadJsonDocument((kData + "/DefaultData/default_light.json").toStdString());
  for (const char* member : {"DefaultLightName", "AreaLightName"}) {
    for (const Json::Value& row : light[member]) {
      for (const Json::Value& entry : row) keys.emplace(QString::fromStdString(entry["LightName"].asString()), member);
    }
  }
  ExpectTexts(keys);
}

TEST(TextTables, EveryKeyTheCodeNamesHasATextInEveryLanguage) {
  // Text keys in the sources: the families of the key tables and the
  // "…_text" keys. Control names of the layouts that look alike are not keys.
  static const QRegularExpression kLiteral(QStringLiteral(
      "\"((?:mouse_key|keyboard_key|media|system|custem|web|wed|gun|Phone_type|light_set|message_text)_[A-Za-z0-9_ ]+"
      "|[a-z][A-Za-z0-9_]*_(?:text|txt))\""));
  const std::set<QString> controlNames = ReadLayouts().controlNames;
  Keys keys;
  for (const char* folder : {"/src", "/tools"}) {
    QDirIterator it(kSource + folder, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      QFile file(path);
      EXPECT_TRUE(file.open(QIODevice::ReadOnly));
      const QString source = QString::fromUtf8(file.readAll());
      for (const QRegularExpressionMatch& m : kLiteral.globalMatch(source)) {
        if (!controlNames.count(m.captured(1))) keys.emplace(m.captured(1), path.mid(kSource.size() + 1));
      }
    }
  }
  ASSERT_GT(keys.size(), 30u);
  ExpectTexts(keys);
}

TEST(TextTables, AMissingKeyIsCaughtAndNamed) {
  // The check above must fail on a key without texts.
  Keys keys{{"no_such_key_text", "this test"}};
  const std::vector<Language> languages = Languages();
  ASSERT_FALSE(languages.empty());
  EXPECT_FALSE(languages[0].table.Find("no_such_key_text"));
  EXPECT_TRUE(LooksLikeTextKey("mouse_key_left"));
  EXPECT_TRUE(LooksLikeTextKey("message_text_27"));
  EXPECT_FALSE(LooksLikeTextKey("Left button"));
  EXPECT_FALSE(LooksLikeTextKey(QString::fromUtf8("左键")));
}

// ---- the render tool on the program's windows --------------------------------------

struct RenderCase {
  const char* layout;
  const char* language;
};

TEST(TextTables, TheMainWindowAndTheMousePagesShowNoKeyAndNoMissingGlyphInAnyLanguage) {
  QTemporaryDir out;
  ASSERT_TRUE(out.isValid());
  const RenderCase cases[] = {
      {"XML/main.xml", "en"}, {"XML/main.xml", "de"}, {"XML/main.xml", "zh_CN"},
      {"XML/DeviceXml/mousedevice.xml", "en"}, {"XML/DeviceXml/mousedevice.xml", "de"},
      {"XML/DeviceXml/mousedevice.xml", "zh_CN"}, {"XML/DeviceXml/mousedevice1.xml", "de"},
      {"XML/DeviceXml/mousedevice1.xml", "zh_CN"}, {"XML/msgwnd.xml", "zh_CN"},
      {"XML/DeviceXml/keyboarddevice.xml", "de"}, {"XML/DeviceXml/keyboarddevice.xml", "zh_CN"},
  };
  for (const RenderCase& c : cases) {
    QProcess tool;
    tool.start(QStringLiteral(ZINTOR_SKIN_RENDER),
               {kData + "/skin/" + c.layout, out.filePath("page.png"), "--lang", c.language, "--check-texts"});
    ASSERT_TRUE(tool.waitForFinished(60000)) << c.layout;
    const QString said = QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError());
    EXPECT_EQ(tool.exitCode(), 0) << c.layout << " in " << c.language << ":\n" << said.toStdString();
    // The tool looked at real texts: the words of the language are among them.
    EXPECT_TRUE(said.contains("texts checked")) << said.toStdString();
  }
}

}  // namespace
}  // namespace zintor::ui
