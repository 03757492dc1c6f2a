/*
 * Shows a round's result with its sound, picture and signed amount, and closes after the requested
 * seconds or on a tap. Both ways end in the check of whether the player is short of gold.
 */
#include "Controller/Dialog/Room/AccountCtrl.h"

#include "Common/SoundName.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"

namespace meja {
namespace {

constexpr double kCloseDebounce = 2;

}  // namespace

std::string AccountCtrl::Prefab() const {
  if (request_.gain >= 0) return AccountView::kPrefab;
  return Player().TotalMoney() <= Config().bankruptMoney ? AccountView::kBrokePrefab
                                                         : AccountView::kLosePrefab;
}

void AccountCtrl::OnCreate() {
  soundMgr().PlayEffect(request_.gain >= 0 ? SoundName::Win : SoundName::Loss);
  // A gain of 0 has the winner's sound and prefab, but no plus sign.
  view_.lbGold.SetLabel((request_.gain > 0 ? "+" : "") + numberFormat(request_.gain));
  DoLater(request_.showSeconds, [this] { OnCloseClick(); });
}

void AccountCtrl::OnCloseClick() {
  if (IsTouchDelay(kCloseDebounce)) return;
  Dismiss([scene = request_.scene] { Config().CheckMoneyEnough(Config().bankruptMoney, scene); });
}

}  // namespace meja
