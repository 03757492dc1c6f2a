// The offer of the jackpot that another player has just won: the same amount, for a pack from the
// store when it is above what a video may give, else for a rewarded video. The menu button that
// opened it goes once the reward is taken, however the dialog was closed meanwhile.
#pragma once

#include <optional>
#include <string>

#include "Controller/Dialog.h"
#include "Controller/Dialog/Rewards/VideoFlow.h"
#include "Http/Data/StoreGoods.h"
#include "View/GameSlotMachines/SlotJackpotRewardView.h"

namespace meja::slot {

struct JackpotOffer {
  bool isMini = false;
  std::string fromName = {};  // Not yet escaped; empty when the winner's seat had none.
  int64_t rewardMoney = 0;
  Node btn = {};  // The menu button that opened the offer.
};

class SlotJackpotRewardCtrl : public Dialog<SlotJackpotRewardView, JackpotOffer> {
 public:
  // The largest jackpot that a video gives; above it the store sells a pack.
  static constexpr int64_t kMaxAdReward = 3'000'000;
  // The buy and watch buttons share one guard.
  static constexpr double kOfferTouchSeconds = 1;
  // The pack's query waits under the busy overlay at most this long.
  static constexpr double kPackQuerySeconds = 5;
  // The type of "Ad.playEnd" for a slot jackpot.
  static constexpr int kSlotJackpotAd = 7;

  SlotJackpotRewardCtrl();

  // A purchase of the pack has been delivered.
  void PaySuccess();

 private:
  void OnCreate() override;
  void AskForPack();
  void ShowPack(const PriceGroup& packs);
  void OnBuy(const PriceGroup& packs, const std::string& price);
  void OnWatch();
  void OnWatched(const Json& answer);

  VideoFlow video_;
  int openings_ = 0;
  // Remembered at the tap, so that a delivery after the close still finds them.
  Node paidButton_;
  Node watchedButton_;
  int64_t watchedMoney_ = 0;
  Scope life_;
};

// Makes the room's help and jackpot offer, and lets a purchase delivered for the offer's payment
// scene reach the offer.
void RegisterRoomDialogs();

}  // namespace meja::slot
