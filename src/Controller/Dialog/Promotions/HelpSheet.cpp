/*
 * Shows and hides one sheet; isOpen_ makes repeated calls harmless, and scope_ holds the tap
 * handler and whatever waits for an animation.
 */
#include "Controller/Dialog/Promotions/HelpSheet.h"

#include "Controller/BaseCtrl.h"

namespace meja {

void HelpSheet::Attach(Node sheet) {
  sheet_ = sheet;
  isOpen_ = false;
  sheet_.SetActive(false);
}

void HelpSheet::SetText(std::string_view markup) const { sheet_.Child("LbHelp").SetLabel(markup); }

void HelpSheet::Open() {
  if (std::exchange(isOpen_, true)) return;
  sheet_.KillTweens();
  sheet_.ShowWindow(kWindowSeconds).Then(scope_, [this] {
    sheet_.Child("Mask").AddClick(scope_, [this] { Close(); });
  });
}

bool HelpSheet::Close() {
  if (!std::exchange(isOpen_, false)) return false;
  // Drops the pending step of an unfinished opening too, which would otherwise add the mask's
  // click to a sheet that is closing.
  scope_.Clear();
  sheet_.KillTweens();
  sheet_.CloseWindow(kWindowSeconds).Then(scope_, [this] { sheet_.SetActive(false); });
  return true;
}

}  // namespace meja
