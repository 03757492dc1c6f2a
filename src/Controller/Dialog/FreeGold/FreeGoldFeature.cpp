/*
 * Connects navigation destinations to the controllers that serve them. Each handler looks its
 * controller up when the destination is visited, not while registering. Some destinations open a
 * dialog with New, while the steps call one method on a controller, and several steps can share a
 * controller.
 */
#include "Controller/Dialog/FreeGold/FreeGoldFeature.h"

#include "Controller/Dialog/FreeGold/FreeGoldCtrl.h"
#include "Controller/Dialog/FreeGold/PlayGiftCtrl.h"
#include "Controller/Dialog/FreeGold/VideoAdCtrl.h"
#include "Controller/Dialog/Rewards/BustCtrl.h"
#include "Controller/Dialog/Rewards/LoginGiftCtrl.h"
#include "Controller/Dialog/Rewards/ReviewCtrl.h"
#include "Controller/Dialog/Rewards/RewardCtrl.h"
#include "Controller/Dialog/Rewards/RoomActivityCtrl.h"
#include "Controller/Dialog/Rewards/ShareStreakCtrl.h"

namespace meja {

void RegisterFreeGold() {
  // The screen is passed on because it can carry the tab to open.
  Navigate().Register<FreeGoldScreen>(
      [](const auto& screen) { Module<FreeGoldCtrl>().New(screen); });
  Navigate().Register<VideoAdScreen>([](const auto&) { Module<VideoAdCtrl>().New(); });
  Navigate().Register<BankruptCheckStep>([](const auto&) { Module<BustCtrl>().CheckBankrupt(); });
  Navigate().Register<BankruptVideoStep>(
      [](const auto&) { Module<BustCtrl>().WatchADGetBankrupt(); });
  Navigate().Register<RegisterRewardScreen>([](const auto&) { Module<RewardCtrl>().New(); });
  Navigate().Register<RecallGiftScreen>([](const auto&) { Module<RecallCtrl>().New(); });
  Navigate().Register<PushRewardScreen>([](const auto&) { Module<PushRewardCtrl>().New(); });
  // The controller ignores this call unless its tab has been shown in the present opening of the
  // centre.
  Navigate().Register<PlayGiftPaidStep>([](const auto&) { Module<PlayGiftCtrl>().PaySuccess(); });
  Navigate().Register<WatchForReviewStep>([](const auto&) { Module<ReviewCtrl>().AddListener(); });
  Navigate().Register<QueueReviewStep>([](const auto&) { Module<ReviewCtrl>().AddReviewAction(); });
  Navigate().Register<WatchWinStreakStep>(
      [](const auto&) { Module<ShareStreakCtrl>().AddListener(); });
  Navigate().Register<QueueStreakShareStep>(
      [](const auto&) { Module<ShareStreakCtrl>().AddPlayShareAction(); });
  // The step brings the holder node along, which the controller needs for its button.
  Navigate().Register<ShowRoomActivityStep>(
      [](const auto& step) { Module<RoomActivityCtrl>().ShowRoomActivityBtn(step.holder); });
}

}  // namespace meja
