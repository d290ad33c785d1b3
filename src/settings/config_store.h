#pragma once
// The user's small settings in place of a registry: one JSON document,
// "settings.json" in $XDG_CONFIG_HOME/Pyrel Device/ ($HOME/.config when
// XDG_CONFIG_HOME is unset or relative), one member per value. Reads are
// lenient (a missing or foreign document holds no values); a write keeps the
// other members and replaces the file atomically.

#include <optional>
#include <string>
#include <string_view>

namespace zintor::settings {

inline constexpr std::string_view kConfigFileName = "settings.json";

// $XDG_CONFIG_HOME/Pyrel Device/, ending with '/' (not created here).
std::string ConfigFolder();

class ConfigStore {
 public:
  // The store in `folder` (ConfigFolder() when empty).
  explicit ConfigStore(std::string folder = {});
  // The integer stored under `name`; nothing when there is none.
  std::optional<int> ReadInt(std::string_view name) const;
  // Stores `value` under `name`, creating the folder; false when it could not be written.
  bool WriteInt(std::string_view name, int value);
  std::string Path() const;

 private:
  std::string folder_;
};

}  // namespace zintor::settings
