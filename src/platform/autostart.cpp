#include "platform/autostart.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/atomic_file.h"
#include "platform/folders.h"

namespace zintor::platform {
namespace {

namespace fs = std::filesystem;

// Autostart entries are small; anything larger is not read.
constexpr std::uintmax_t kMaxEntryBytes = 64 * 1024;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

// An XDG variable holding an absolute path, else `fallback`.
std::string AbsoluteOr(const std::string& value, const std::string& fallback) {
  return !value.empty() && value.front() == '/' ? value : fallback;
}

std::string UserConfigFolder() { return AbsoluteOr(Environment("XDG_CONFIG_HOME"), Environment("HOME") + "/.config"); }

// The system's entry of our name, the first along $XDG_CONFIG_DIRS, or "".
std::string SystemEntryPath() {
  std::string dirs = Environment("XDG_CONFIG_DIRS");
  if (dirs.empty()) dirs = "/etc/xdg";
  std::stringstream list(dirs);
  std::string folder;
  while (std::getline(list, folder, ':')) {
    if (folder.empty() || folder.front() != '/') continue;
    const fs::path path = fs::path(folder) / "autostart" / kAutostartEntryName;
    std::error_code error;
    if (fs::is_regular_file(path, error)) return path.string();
  }
  return {};
}

// Whether the entry at `path` exists and says Hidden=true.
bool IsHiddenEntry(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error || size > kMaxEntryBytes) return false;
  std::ifstream in(path);
  std::string line;
  bool inMainGroup = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.front() == '[') inMainGroup = line == "[Desktop Entry]";
    if (inMainGroup && line == "Hidden=true") return true;
  }
  return false;
}

bool Exists(const std::string& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

constexpr std::string_view kHiddenEntry = "[Desktop Entry]\nType=Application\nName=Zintor\nHidden=true\n";

}  // namespace

std::string AutostartEntryPath() {
  return UserConfigFolder() + "/autostart/" + std::string(kAutostartEntryName);
}

bool IsAutostartEnabled() {
  const std::string user = AutostartEntryPath();
  if (Exists(user)) return !IsHiddenEntry(user);
  const std::string system = SystemEntryPath();
  return !system.empty() && !IsHiddenEntry(system);
}

std::string ExecArgument(std::string_view argument) {
  if (argument.empty()) return "\"\"";
  bool quote = false;
  for (const char c : argument) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) return {};
    if (std::strchr(" \"'\\><~|&;$*?#()`", c) != nullptr) quote = true;
  }
  // Inside quotes ", `, $ and \ take a backslash; the value's own escaping
  // then doubles every backslash, and a literal % is written %%.
  std::string out = quote ? "\"" : "";
  for (const char c : argument) {
    if (quote && (c == '"' || c == '`' || c == '$')) {
      out += "\\\\";
    } else if (quote && c == '\\') {
      out += "\\\\\\";
    } else if (c == '%') {
      out += '%';
    }
    out += c;
  }
  if (quote) out += '"';
  return out;
}

std::string AutostartEntryText(std::string_view program) {
  const std::string exec = ExecArgument(program);
  if (exec.empty()) return {};
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=Zintor\n"
         "Comment=Keeps the gaming devices' settings at hand in the tray\n"
         "Exec=" + exec + " --tray\n"
         "Icon=io.zintor.PyrelDevice\n"
         "Terminal=false\n"
         "X-GNOME-Autostart-enabled=true\n";
}

bool SetAutostart(bool enabled, std::string_view program, std::string* error) {
  const std::string path = AutostartEntryPath();
  std::string text;
  if (enabled) {
    text = AutostartEntryText(program);
    if (text.empty()) {
      *error = "the program's path cannot stand in an autostart entry: " + std::string(program);
      return false;
    }
  } else if (!SystemEntryPath().empty()) {
    text = kHiddenEntry;
  }
  if (text.empty()) {
    std::error_code code;
    fs::remove(path, code);
    if (code) {
      *error = "cannot remove " + path + ": " + code.message();
      return false;
    }
    return true;
  }
  std::error_code code;
  fs::create_directories(fs::path(path).parent_path(), code);
  if (code) {
    *error = "cannot create " + fs::path(path).parent_path().string() + ": " + code.message();
    return false;
  }
  AtomicFileWriter writer(path);
  if (!writer.Write(text) || !writer.Commit()) {
    *error = "cannot write " + path + ": " + std::strerror(writer.Error());
    return false;
  }
  return true;
}

bool SetAutostartForThisProgram(bool enabled, std::string* error) {
  const std::string program = ExecutablePath();
  return SetAutostart(enabled, program.empty() ? std::string_view("zintor") : std::string_view(program), error);
}

}  // namespace zintor::platform
