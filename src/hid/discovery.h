#pragma once
// Discovery: lists the present HID interfaces, compares each with the table
// of supported interfaces, probes the candidates and binds each match to its
// slot; the loss check frees the slots whose interface has gone.

#include <functional>
#include <optional>
#include <vector>

#include "hid/device_identity.h"
#include "hid/hid_channel.h"

namespace zintor::hid {

// Why an interface is or is not bound to a slot (diagnostics).
enum class BindVerdict { Bound, UnknownIdentifiers, CollectionUnused, CannotOpen, UsageDiffers, SlotTaken };

struct BindExplanation {
  BindVerdict verdict = BindVerdict::UnknownIdentifiers;
  int slot = -1;  // Bound: the slot
  int row = -1;   // UsageDiffers, SlotTaken: the table row its identifiers name
};

const char* BindVerdictText(BindVerdict verdict);

class DeviceDiscovery {
 public:
  // The slot list starts as a copy of the supported-interface table.
  explicit DeviceDiscovery(HidBackend& backend = DefaultHidBackend());

  HidBackend& Backend() const { return backend_; }
  std::vector<DEVICE_IDENTITY>& Slots() { return slots_; }
  const std::vector<DEVICE_IDENTITY>& Slots() const { return slots_; }

  // Some table row has the candidate's identifiers and numbers, and a free
  // slot has them too.
  bool PreMatch(const DEVICE_IDENTITY& candidate) const;
  // Binds the candidate (identifiers, numbers, usage page and usage) to the
  // first free matching slot, copying the row's kind and role into it.
  std::optional<int> BindInterface(DEVICE_IDENTITY& candidate);
  bool AllSlotsBound() const;

  // One discovery pass (only while a slot is free). Reports every newly
  // bound slot to `onBound`; false when the interfaces could not be listed.
  // Interfaces of identifiers no table row has are not looked at.
  bool DiscoverOnce(const std::function<void(int slot)>& onBound);
  // How many candidates of the last pass could not be opened: a node whose
  // permissions are still being set may open a moment later.
  int UnopenedCandidates() const { return unopened_; }
  // Frees every bound slot whose interface is gone, reporting it to `onLost`.
  void CheckPresence(const std::function<void(int slot)>& onLost);

  // Why the interface at `path`, as `info` describes it (nothing when it
  // could not be inspected) and `opens` says, is or is not bound now.
  BindExplanation ExplainBinding(const std::string& path, const std::optional<HidInterfaceInfo>& info,
                                 bool opens) const;

 private:
  HidBackend& backend_;
  CHidChannel probe_;
  int unopened_ = 0;
  std::vector<DEVICE_IDENTITY> slots_;
};

}  // namespace zintor::hid
