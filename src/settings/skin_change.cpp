#include "settings/skin_change.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/atomic_file.h"
#include "platform/folders.h"

namespace zintor::settings {

ObserverImpl& ObserverImpl::Instance() {
  static ObserverImpl observer;
  return observer;
}

void ObserverImpl::AddReceiver(ReceiverImpl* receiver) {
  if (receiver && std::find(receivers_.begin(), receivers_.end(), receiver) == receivers_.end()) {
    receivers_.push_back(receiver);
  }
}

void ObserverImpl::RemoveReceiver(ReceiverImpl* receiver) {
  receivers_.erase(std::remove(receivers_.begin(), receivers_.end(), receiver), receivers_.end());
}

void ObserverImpl::Broadcast(const SkinChangedParam& param) {
  // A receiver may remove itself while being told.
  const std::vector<ReceiverImpl*> receivers = receivers_;
  for (ReceiverImpl* receiver : receivers) receiver->Receive(param);
}

namespace {

std::string Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

bool WriteSkinRecord(const std::string& path, int flags, std::string_view shownImage) {
  // One line per value, whatever the name holds.
  std::string image(shownImage);
  std::replace(image.begin(), image.end(), '\n', ' ');
  std::replace(image.begin(), image.end(), '\r', ' ');
  constexpr size_t kMaxIniBytes = 64 * 1024;
  std::vector<std::string> lines;
  if (std::ifstream in(path, std::ios::binary); in) {
    std::string text(kMaxIniBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() <= kMaxIniBytes) {
      std::istringstream stream(text);
      for (std::string line; std::getline(stream, line);) lines.push_back(line);
    }
  }
  const std::vector<std::pair<std::string, std::string>> values = {{"FLAGS", std::to_string(flags)},
                                                                   {"IMAGE", std::string(image)}};
  // Drop the old section's FLAGS and IMAGE, then write them right after its header.
  std::vector<std::string> out;
  bool inSection = false, sectionFound = false;
  for (const std::string& line : lines) {
    const std::string trimmed = Trim(line);
    if (!trimmed.empty() && trimmed.front() == '[') {
      inSection = trimmed == "[SKINIMAGE]";
      out.push_back(line);
      if (inSection && !sectionFound) {
        sectionFound = true;
        for (const auto& [key, value] : values) out.push_back(key + "=" + value);
      }
      continue;
    }
    if (inSection) {
      const std::string key = Trim(trimmed.substr(0, trimmed.find('=')));
      if (key == "FLAGS" || key == "IMAGE") continue;
    }
    out.push_back(line);
  }
  if (!sectionFound) {
    out.push_back("[SKINIMAGE]");
    for (const auto& [key, value] : values) out.push_back(key + "=" + value);
  }
  std::string text;
  for (const std::string& line : out) text += line + "\n";
  return platform::WriteFileAtomically(path, text);
}

std::string SkinRecordPath() { return platform::ProductFolder() + std::string(kSkinRecordFile); }

}  // namespace zintor::settings
