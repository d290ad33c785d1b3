#pragma once
// The zone buttons whose colour changed in one refresh of a device picture,
// repainted together as one rectangle of their common container: what lies
// under them (the picture, the page's background) is painted once a frame,
// not once for each zone and each piece of their overlap.

#include <vector>

#include "shell/ui/control.h"

namespace zintor::devices {

class ZoneRepaint {
 public:
  ZoneRepaint() = default;
  ZoneRepaint(const ZoneRepaint&) = delete;
  ZoneRepaint& operator=(const ZoneRepaint&) = delete;
  ~ZoneRepaint() { Flush(); }

  void Add(ui::Control& button) { changed_.push_back(&button); }
  // Paints the changed zones now: a frame of an animation, which Qt would
  // otherwise paint on a turn of the event loop of its own.
  void Flush();

 private:
  std::vector<ui::Control*> changed_;
};

}  // namespace zintor::devices
