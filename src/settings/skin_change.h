#pragma once
// The main window's background choice: the change record, the process-wide
// observer that hands it to its receivers (in the order they were added),
// and "main.ini", which records the last image picked from the skin window's
// list (written, never read: every start shows the layout's background).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zintor::settings {

struct SkinChangedParam {
  bool useColour = false;  // true: a plain colour; false: an image
  uint32_t colour = 0;     // ARGB, with useColour
  std::string image;       // a skin image's name or a file's full path, without useColour
};

class ReceiverImpl {
 public:
  virtual ~ReceiverImpl() = default;
  // 1 when taken.
  virtual int Receive(SkinChangedParam param) = 0;
};

class ObserverImpl {
 public:
  // The one observer of the process, made on first use.
  static ObserverImpl& Instance();
  void AddReceiver(ReceiverImpl* receiver);
  void RemoveReceiver(ReceiverImpl* receiver);
  // Each receiver gets its own copy.
  void Broadcast(const SkinChangedParam& param);

 private:
  std::vector<ReceiverImpl*> receivers_;
};

inline constexpr std::string_view kSkinRecordFile = "main.ini";
inline constexpr std::string_view kDefaultBackground = "common/background.png";

// Writes section "SKINIMAGE" with "FLAGS" (decimal) and "IMAGE" into
// `path`, keeping other sections and keys; false when it cannot be written.
bool WriteSkinRecord(const std::string& path, int flags, std::string_view image);
// "main.ini" in the user's "Pyrel Device" folder.
std::string SkinRecordPath();

}  // namespace zintor::settings
