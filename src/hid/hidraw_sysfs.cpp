#include "hid/hidraw_sysfs.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/trace.h"

namespace fs = std::filesystem;

namespace zintor::hid {
namespace {

std::string ReadSmallFile(const fs::path& path, size_t limit) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::string text(limit, '\0');
  in.read(text.data(), static_cast<std::streamsize>(limit));
  text.resize(static_cast<size_t>(in.gcount()));
  return text;
}

std::optional<unsigned> ReadHexFile(const fs::path& path) {
  unsigned value = 0;
  const std::string text = ReadSmallFile(path, 32);
  if (text.empty() || std::sscanf(text.c_str(), "%x", &value) != 1) return std::nullopt;
  return value;
}

fs::path DeviceDir(const std::string& sysfsRoot, const std::string& name) {
  return fs::path(sysfsRoot) / "class" / "hidraw" / name / "device";
}

}  // namespace

int HidrawNumber(const std::string& name) {
  int number = -1;
  char rest = 0;
  return std::sscanf(name.c_str(), "hidraw%d%c", &number, &rest) == 1 ? number : -1;
}

std::optional<HidrawIdentity> ReadHidrawIdentity(const std::string& sysfsRoot, const std::string& name) {
  const fs::path device = DeviceDir(sysfsRoot, name);
  // Vendor and product from the "HID_ID=bus:vendor:product" line.
  const std::string uevent = ReadSmallFile(device / "uevent", 4096);
  const size_t at = uevent.find("HID_ID=");
  unsigned bus = 0, vendor = 0, product = 0;
  if (at == std::string::npos || std::sscanf(uevent.c_str() + at, "HID_ID=%x:%x:%x", &bus, &vendor, &product) != 3) {
    return std::nullopt;
  }
  std::error_code ec;
  const fs::path folder = fs::canonical(device, ec);
  if (ec) return std::nullopt;
  return HidrawIdentity{{static_cast<uint16_t>(vendor), static_cast<uint16_t>(product), 0}, folder.string()};
}

std::optional<HidrawNodeInfo> ReadHidrawNode(const std::string& sysfsRoot, const std::string& name,
                                             const HidrawIdentity& identity) {
  HidrawNodeInfo info;
  info.attributes = identity.ids;
  // The HID device sits below its USB interface, which sits below the USB device.
  const fs::path folder(identity.deviceFolder);
  info.interfaceNumber = static_cast<uint16_t>(ReadHexFile(folder.parent_path() / "bInterfaceNumber").value_or(0));
  info.attributes.versionNumber =
      static_cast<uint16_t>(ReadHexFile(folder.parent_path().parent_path() / "bcdDevice").value_or(0));

  const std::string bytes = ReadSmallFile(DeviceDir(sysfsRoot, name) / "report_descriptor", kMaxDescriptorBytes + 1);
  std::string error;
  auto descriptor = ParseReportDescriptor(
      std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), &error);
  if (!descriptor) {
    trace::Printf("hidraw: %s skipped, %s", name.c_str(), error.c_str());
    return std::nullopt;
  }
  info.descriptor = std::move(*descriptor);
  return info;
}

}  // namespace zintor::hid
