/*
 * Fills the dialog from the standing it was opened with, then turns the title over to the next
 * season. For the first three seconds escape is refused; the timer then lifts that lock, switches
 * on the close button and makes the mask clickable.
 */
#include "Controller/Tournament/SeasonSummaryCtrl.h"

#include "Common/Functions.h"

namespace meja {
namespace {

constexpr double kLockSeconds = 3;

}  // namespace

void SeasonSummaryCtrl::OnCreate() {
  isLocked_ = true;
  view_.lbSeason.SetLabel(SeasonTitle(request_.season));
  view_.lbRank.SetLabel(Format(_txt("排名： [4089F6]%s[-]"), request_.rank));
  view_.lbReward.SetLabel(Format(_txt("奖励： [FFD300]%s[-]"), request_.reward));
  view_.lbIntegral.SetLabel(Format(_txt("积分： [56F945]%s[-]"), request_.point));
}

void SeasonSummaryCtrl::OnShown() {
  opening().Run(PlayCustomEffect());
  DoLater(kLockSeconds, [this] {
    isLocked_ = false;
    view_.lbContinue.SetActive(true);
    view_.btnClose.SetActive(true);
    AddClick(view_.screenMask, [this] { Dismiss(); });
  });
}

Task SeasonSummaryCtrl::PlayCustomEffect() {
  co_await view_.iconTitle.PlayAnimation("leave");
  // Widened before the addition, so that the largest int season can't overflow.
  view_.lbSeason.SetLabel(SeasonTitle(int64_t{request_.season} + 1));
  view_.iconTitle.PlayAnimation("arrive");
}

bool SeasonSummaryCtrl::OnEscape() { return !isLocked_ && Dialog::OnEscape(); }

}  // namespace meja
