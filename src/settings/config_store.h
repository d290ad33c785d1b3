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

// The update service's base address ("https://host/api/"); none by default,
// so that a fresh install asks nothing of anyone.
inline constexpr std::string_view kUpdateServiceKey = "update-service";
// A file of extra certificate authorities trusted for that service (a
// self-hosted service with its own authority); the system's store otherwise.
inline constexpr std::string_view kUpdateServiceAuthorityKey = "update-service-ca";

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
  // The text stored under `name`; nothing when there is none or it is not a text.
  std::optional<std::string> ReadText(std::string_view name) const;
  bool WriteText(std::string_view name, std::string_view value);
  std::string Path() const;

 private:
  std::string folder_;
};

}  // namespace zintor::settings
