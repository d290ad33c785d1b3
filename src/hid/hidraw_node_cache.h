#pragma once
// The parsed report descriptors of the hidraw nodes, each read once while
// its node lives: keyed by the node name and checked against who sits behind
// it now, so that a node number taken by another device is read afresh.
// Shared by the scan and by the threads that open devices.

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "hid/hidraw_sysfs.h"

namespace zintor::hid {

class HidrawNodeCache {
 public:
  explicit HidrawNodeCache(std::string sysfsRoot) : sysfsRoot_(std::move(sysfsRoot)) {}

  // The node's facts for `identity` (read by the caller just before): from
  // the cache, or read and parsed now. Nothing when they cannot be read.
  std::shared_ptr<const HidrawNodeInfo> Get(const std::string& name, const HidrawIdentity& identity);

  // Forgets the nodes not in `present` (they went away).
  void KeepOnly(const std::set<std::string>& present);

 private:
  struct Entry {
    HidrawIdentity identity;
    std::shared_ptr<const HidrawNodeInfo> info;
  };

  const std::string sysfsRoot_;
  std::mutex mutex_;
  std::map<std::string, Entry> entries_;
};

}  // namespace zintor::hid
