#include "hid/hidraw_node_cache.h"

namespace zintor::hid {

std::shared_ptr<const HidrawNodeInfo> HidrawNodeCache::Get(const std::string& name, const HidrawIdentity& identity) {
  {
    std::lock_guard lock(mutex_);
    const auto it = entries_.find(name);
    if (it != entries_.end() && it->second.identity == identity) return it->second.info;
  }
  // Read outside the lock: a slow sysfs read holds up no other node.
  auto read = ReadHidrawNode(sysfsRoot_, name, identity);
  if (!read) return nullptr;
  auto info = std::make_shared<const HidrawNodeInfo>(std::move(*read));
  std::lock_guard lock(mutex_);
  entries_[name] = Entry{identity, info};
  return info;
}

void HidrawNodeCache::KeepOnly(const std::set<std::string>& present) {
  std::lock_guard lock(mutex_);
  std::erase_if(entries_, [&](const auto& entry) { return !present.contains(entry.first); });
}

}  // namespace zintor::hid
