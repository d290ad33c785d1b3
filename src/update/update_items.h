#pragma once
// The products the update service knows: the mice, the keyboard and the
// program itself, one row each in g_updateItemTable. At run time each row
// is copied and given the installed version of what is connected; only an
// item with a version is asked about.

#include <array>
#include <string>
#include <vector>

namespace zintor::update {

inline constexpr int kProgramClass = 0;
inline constexpr int kMouseClass = 1;
inline constexpr int kKeyboardClass = 2;
inline constexpr int kReceiverSubNumber = 2;
// The chip code that stands for all chips: the program's row.
inline constexpr const char* kAllChipsCode = "ALL";
// The program's row, and the name its entry shows.
inline constexpr size_t kProgramItem = 4;
inline constexpr const char* kProgramEntryName = "AP";

struct UpdateItemRow {
  int productClass;
  int subNumber;
  const char* brandWord;
  const char* chipCode;
  const char* typeWord;
  const char* displayName;  // also the installer's file name
};

extern const std::array<UpdateItemRow, 5> g_updateItemTable;

struct UPDATE_ITEM {
  int productClass = 0;
  int subNumber = 0;
  int currentVersion = 0;
  std::string brandWord;
  std::string chipCode;
  std::string typeWord;
  std::string displayName;
  std::string versionText;  // the program's version as shown ("V" and the build's version)

  bool IsProgram() const { return chipCode == kAllChipsCode; }
  bool HexVersion() const { return productClass != kProgramClass; }
};

// What the main window's device list says about the device of one item.
struct SelectorDevice {
  bool present = false;           // a device object exists
  bool connected = false;
  bool onLinkedReceiver = false;  // on its receiver, with the receiver's link up
  bool shown = false;             // its item is shown in the list
  int firmwareVersion = 0;
  int receiverFirmwareVersion = 0;
};

// The five items: selector item k fills item k, the program's item gets
// `installedVersion`.
std::vector<UPDATE_ITEM> BuildUpdateItems(const std::vector<SelectorDevice>& selector, int installedVersion,
                                          const std::string& programVersionText);

// The items with a version, in order: what the update page lists.
std::vector<UPDATE_ITEM> ItemsToCheck(const std::vector<UPDATE_ITEM>& items);

// "BRAND_CLASS_CHIP_TYPE_SUB", or "NULL" for an item without a version.
std::string ProductKey(const UPDATE_ITEM& item);

// The installed version as the list shows it before an answer comes.
std::string CurrentVersionText(const UPDATE_ITEM& item);

}  // namespace zintor::update
