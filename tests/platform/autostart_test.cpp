#include "platform/autostart.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"

namespace zintor::platform {
namespace {

namespace fs = std::filesystem;
using zintor::testing::ReadFile;
using zintor::testing::TempFolder;

// A private configuration tree: the user's folder and the system's.
class AutostartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (folder / "system").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_CONFIG_DIRS");
  }
  void AddSystemEntry() {
    fs::create_directories(folder / "system/autostart");
    std::FILE* file = std::fopen((folder / "system/autostart/io.zintor.PyrelDevice.desktop").c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("[Desktop Entry]\nType=Application\nName=Zintor\nExec=zintor --tray\n", file);
    std::fclose(file);
  }
  TempFolder folder;
};

// desktop-file-validate's verdict on a file: "" when it accepts it.
std::string Validate(const std::string& path) {
  std::string out;
  std::FILE* pipe = popen(("desktop-file-validate '" + path + "' 2>&1; echo status=$?").c_str(), "r");
  if (pipe == nullptr) return "cannot run desktop-file-validate";
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
  pclose(pipe);
  if (out.find("not found") != std::string::npos) return "desktop-file-validate is missing: " + out;
  return out == "status=0\n" ? std::string() : out;
}

TEST_F(AutostartTest, OnWritesAnEntryStartingTheProgramInTheTrayAndOffRemovesIt) {
  std::string error;
  EXPECT_EQ(AutostartEntryPath(), folder / "config/autostart/io.zintor.PyrelDevice.desktop");
  EXPECT_FALSE(IsAutostartEnabled());

  ASSERT_TRUE(SetAutostart(true, "/usr/bin/zintor", &error)) << error;
  EXPECT_TRUE(IsAutostartEnabled());
  const std::string entry = ReadFile(AutostartEntryPath());
  EXPECT_NE(entry.find("\nExec=/usr/bin/zintor --tray\n"), std::string::npos) << entry;
  EXPECT_EQ(Validate(AutostartEntryPath()), "");

  // Turning it on twice leaves one entry, turning it off twice is no error.
  ASSERT_TRUE(SetAutostart(true, "/usr/bin/zintor", &error)) << error;
  ASSERT_TRUE(SetAutostart(false, "/usr/bin/zintor", &error)) << error;
  EXPECT_FALSE(fs::exists(AutostartEntryPath()));
  EXPECT_FALSE(IsAutostartEnabled());
  ASSERT_TRUE(SetAutostart(false, "/usr/bin/zintor", &error)) << error;
}

TEST_F(AutostartTest, AnEntryTheSystemProvidesIsHiddenRatherThanLeftRunning) {
  AddSystemEntry();
  EXPECT_TRUE(IsAutostartEnabled());
  std::string error;
  ASSERT_TRUE(SetAutostart(false, "/usr/bin/zintor", &error)) << error;
  EXPECT_FALSE(IsAutostartEnabled());
  EXPECT_NE(ReadFile(AutostartEntryPath()).find("\nHidden=true\n"), std::string::npos);
  EXPECT_EQ(Validate(AutostartEntryPath()), "");
  ASSERT_TRUE(SetAutostart(true, "/usr/bin/zintor", &error)) << error;
  EXPECT_TRUE(IsAutostartEnabled());
}

TEST_F(AutostartTest, ProgramPathsThatNeedQuotingMakeAValidEntry) {
  const std::string program = folder / "my \"tools\" $HOME `x` 100% \\ (1)/zintor";
  std::string error;
  ASSERT_TRUE(SetAutostart(true, program, &error)) << error;
  EXPECT_EQ(Validate(AutostartEntryPath()), "");
  // Unquoting by the desktop entry format's Exec rules gives back the path.
  std::string exec = ReadFile(AutostartEntryPath());
  exec = exec.substr(exec.find("\nExec=") + 6);
  exec = exec.substr(0, exec.find('\n'));
  std::string value;  // the string value, its backslashes and %% undone
  for (size_t i = 0; i < exec.size(); ++i) {
    if (exec[i] == '\\' && i + 1 < exec.size()) {
      value += exec[++i];
    } else if (exec[i] == '%' && i + 1 < exec.size() && exec[i + 1] == '%') {
      value += exec[i++];
    } else {
      value += exec[i];
    }
  }
  ASSERT_EQ(value.front(), '"');
  std::string argument;
  size_t i = 1;
  for (; i < value.size() && value[i] != '"'; ++i) {
    if (value[i] == '\\') ++i;
    argument += value[i];
  }
  EXPECT_EQ(argument, program);
  EXPECT_EQ(value.substr(i), "\" --tray");
}

TEST(AutostartExec, ArgumentsAreQuotedOnlyWhenTheyNeedIt) {
  const struct {
    const char* argument;
    const char* exec;
  } cases[] = {
      {"/usr/bin/zintor", "/usr/bin/zintor"},
      {"/opt/my apps/zintor", "\"/opt/my apps/zintor\""},
      {"/a$b", "\"/a\\\\$b\""},
      {"/a\\b", "\"/a\\\\\\\\b\""},
      {"/100%/zintor", "/100%%/zintor"},
      {"/line\nbreak", ""},
      {"/tab\there", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ExecArgument(c.argument), c.exec) << c.argument;
}

TEST_F(AutostartTest, APathThatCannotHoldTheEntryIsAnErrorThatTouchesNothing) {
  std::string error;
  EXPECT_FALSE(SetAutostart(true, "/line\nbreak/zintor", &error));
  EXPECT_NE(error.find("cannot stand"), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(folder / "config"));

  // The configuration folder is a file: nothing can be created below it.
  std::FILE* file = std::fopen((folder / "config").c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fclose(file);
  error.clear();
  EXPECT_FALSE(SetAutostart(true, "/usr/bin/zintor", &error));
  EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
  EXPECT_FALSE(IsAutostartEnabled());
}

TEST_F(AutostartTest, ARelativeConfigHomeIsIgnored) {
  setenv("XDG_CONFIG_HOME", "relative/config", 1);
  const std::string home = getenv("HOME") != nullptr ? getenv("HOME") : "";
  EXPECT_EQ(AutostartEntryPath(), home + "/.config/autostart/io.zintor.PyrelDevice.desktop");
}

}  // namespace
}  // namespace zintor::platform
