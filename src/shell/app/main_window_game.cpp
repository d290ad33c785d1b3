// Another program's game events: a lighting mode shown on the current device
// for a few seconds, then the user's own lighting again. The show lives on
// the device only: nothing of it is saved, so a program that ends during
// it leaves the user's choice intact.

#include "shell/app/main_window.h"
#include "shell/pages/device_page.h"
#include "platform/trace.h"

namespace zintor::app {
namespace {

constexpr quint32 kGameVariantCount = 3;  // 0, 1 and 2

}  // namespace

devices::CTessarinUSBDevice* CMainWnd::GameShowDevice() const { return gameShowDevice_.data(); }

void CMainWnd::OnGameMessage(quint32 variant, qint32 mode) {
  // Anything else is no game event of ours: it must not stretch a show
  // under way either.
  if (variant >= kGameVariantCount || shutDown_) {
    trace::Printf("main window: game event (%u, %d) ignored", variant, mode);
    return;
  }
  devices::CTessarinUSBDevice* device = CurrentDevice();
  // The show moves to the device now selected: the one before gets its
  // own lighting back at once rather than keeping the game's for good.
  if (gameShowDevice_ && gameShowDevice_ != device) EndGameShow();
  if (device == nullptr || !device->ShowGameLighting(mode)) {
    trace::Printf("main window: game event (%u, %d): no device shows that mode", variant, mode);
    return;
  }
  // The synchronised lighting would paint over the show.
  syncList_.SetTakesPart(device, false);
  gameShowDevice_ = device;
  Root()->StartTimer(main_timer::kGameShow, static_cast<int>(options_.gameShowPeriod.count()));
}

void CMainWnd::EndGameShow() {
  Root()->StopTimer(main_timer::kGameShow);
  devices::CTessarinUSBDevice* device = gameShowDevice_.data();
  gameShowDevice_ = nullptr;
  if (device == nullptr) return;
  syncList_.SetTakesPart(device, false);
  device->EndGameLighting();
}

}  // namespace zintor::app
