// "main.ini" and the skin observer.

#include <gtest/gtest.h>

#include <vector>

#include "settings/skin_change.h"
#include "tests/support/temp_folder.h"

namespace zintor::settings {
namespace {

using zintor::testing::ReadFile;
using zintor::testing::TempFolder;
using zintor::testing::WriteFile;

TEST(SkinRecord, WritesItsSectionAndKeepsTheRest) {
  TempFolder folder;
  const std::string path = folder / "main.ini";
  ASSERT_TRUE(WriteSkinRecord(path, 1, "skin/bg_blue.png"));
  EXPECT_EQ(ReadFile(path), "[SKINIMAGE]\nFLAGS=1\nIMAGE=skin/bg_blue.png\n");

  WriteFile(path, "[OTHER]\nA=1\n[SKINIMAGE]\nIMAGE=old.png\nKEEP=yes\nFLAGS=1\n[LAST]\nB=2\n");
  ASSERT_TRUE(WriteSkinRecord(path, 0, "common/background.png"));
  EXPECT_EQ(ReadFile(path),
            "[OTHER]\nA=1\n[SKINIMAGE]\nFLAGS=0\nIMAGE=common/background.png\nKEEP=yes\n[LAST]\nB=2\n");

  // A name cannot add lines of its own.
  ASSERT_TRUE(WriteSkinRecord(path, 1, "a.png\n[EVIL]\nX=1"));
  EXPECT_EQ(ReadFile(path).find("\n[EVIL]"), std::string::npos);

  EXPECT_FALSE(WriteSkinRecord(folder / "missing/folder/main.ini", 1, "a.png"));
}

class Recorder : public ReceiverImpl {
 public:
  explicit Recorder(std::vector<std::string>& log, const char* name) : log_(log), name_(name) {}
  int Receive(SkinChangedParam param) override {
    log_.push_back(name_ + (param.useColour ? " colour " + std::to_string(param.colour) : " image " + param.image));
    return 1;
  }

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

TEST(SkinObserver, TellsItsReceiversInTheOrderTheyCame) {
  std::vector<std::string> log;
  Recorder first(log, "first"), second(log, "second");
  ObserverImpl& observer = ObserverImpl::Instance();
  observer.AddReceiver(&second);
  observer.AddReceiver(&first);
  observer.AddReceiver(&second);  // once only
  observer.Broadcast({true, 0xFF102030u, ""});
  observer.RemoveReceiver(&second);
  observer.Broadcast({false, 0, "x.png"});
  observer.RemoveReceiver(&first);
  EXPECT_EQ(log, (std::vector<std::string>{"second colour 4279246896", "first colour 4279246896", "first image x.png"}));
}

}  // namespace
}  // namespace zintor::settings
