// zintorctl read-memory and write-memory: the mouse's settings memory.

#include <json/json.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "commands.h"
#include "device_session.h"
#include "protocol/hex_text.h"

namespace zintor::ctl {
namespace {

constexpr unsigned long kAddressSpace = 0x10000;  // 16-bit device addresses
constexpr size_t kDumpWidth = 16;

std::optional<unsigned long> ParseNumber(const std::string& text) {
  if (text.empty() || text[0] == '-' || text[0] == '+') return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const unsigned long value = std::strtoul(text.c_str(), &end, 0);
  if (errno != 0 || *end != '\0') return std::nullopt;
  return value;
}

// "0a0b0c", "0a 0b 0c" or "0a:0b:0c"; at least one byte.
std::optional<std::vector<uint8_t>> ParseHexBytes(const std::string& text) {
  auto bytes = protocol::ParseHex(text);
  if (!bytes || bytes->empty()) return std::nullopt;
  return bytes;
}

void PrintDump(unsigned long address, std::span<const uint8_t> bytes) {
  for (size_t offset = 0; offset < bytes.size(); offset += kDumpWidth) {
    const auto line = bytes.subspan(offset, std::min(kDumpWidth, bytes.size() - offset));
    std::printf("%04lx: %s\n", address + offset, HexBytes(line).c_str());
  }
}

}  // namespace

int RunReadMemory(Context& context, const std::vector<std::string>& args) {
  const auto address = args.size() == 2 ? ParseNumber(args[0]) : std::nullopt;
  const auto length = args.size() == 2 ? ParseNumber(args[1]) : std::nullopt;
  if (!address || !length || *length == 0 || *address >= kAddressSpace || *length > kAddressSpace - *address) {
    std::fprintf(stderr, "zintorctl: read-memory ADDR LEN: an address below 0x10000 and a length of 1 or more "
                         "that stays within it\n");
    return kExitUsage;
  }
  DeviceSession session(context);
  if (!session.Open("read-memory")) return kExitFailure;
  std::vector<uint8_t> bytes(*length, 0);
  const ExchangeResult outcome = session.Exchange(
      [&] { return session.Transport().CmdReadMemory(static_cast<uint16_t>(*address), bytes); });
  if (!outcome.Ok()) return ReportFailure("read-memory", outcome);
  if (context.json) {
    Json::Value root;
    root["address"] = static_cast<Json::UInt>(*address);
    root["hex"] = HexBytes(bytes);
    std::cout << root << '\n';
  } else {
    PrintDump(*address, bytes);
  }
  return kExitOk;
}

int RunWriteMemory(Context& context, const std::vector<std::string>& args) {
  const auto address = args.size() == 2 ? ParseNumber(args[0]) : std::nullopt;
  const auto bytes = args.size() == 2 ? ParseHexBytes(args[1]) : std::nullopt;
  if (!address || !bytes || *address >= kAddressSpace || bytes->size() > kAddressSpace - *address) {
    std::fprintf(stderr, "zintorctl: write-memory ADDR HEXBYTES: an address below 0x10000 and bytes as hex "
                         "(\"0a0b0c\", \"0a:0b:0c\") that stay within it\n");
    return kExitUsage;
  }
  DeviceSession session(context);
  if (!session.Open("write-memory")) return kExitFailure;
  const ExchangeResult outcome = session.Exchange(
      [&] { return session.Transport().CmdWriteMemory(static_cast<uint16_t>(*address), *bytes); });
  if (!outcome.Ok()) return ReportFailure("write-memory", outcome);
  if (context.json) {
    Json::Value root;
    root["address"] = static_cast<Json::UInt>(*address);
    root["written"] = static_cast<Json::UInt>(bytes->size());
    std::cout << root << '\n';
  } else {
    std::printf("wrote %zu bytes at 0x%04lx\n", bytes->size(), *address);
  }
  return kExitOk;
}

const CommandRegistration kReadMemoryCommand{{"read-memory", "read-memory ADDR LEN  read LEN bytes of the mouse's memory at ADDR", RunReadMemory}};

const CommandRegistration kWriteMemoryCommand{{"write-memory", "write-memory ADDR HEX  write the bytes HEX to the mouse's memory at ADDR", RunWriteMemory}};

}  // namespace zintor::ctl
