// The play gift tab: today's gift for the hands played yesterday, taken free, for a video or with
// an offer, and the progress toward tomorrow's.
#pragma once

#include "Controller/Dialog/FreeGold/FreeGoldTab.h"
#include "Controller/Dialog/Rewards/VideoFlow.h"
#include "Controller/TouchDelay.h"
#include "View/Dialog/FreeGold/FreeGoldView.h"

namespace meja {

class PlayGiftCtrl : public FreeGoldTab, protected TouchDelay {
 public:
  enum Status { NotEarned = 0, ToTake = 1, Taken = 2 };

  PlayGiftCtrl();

  void Show(FreeGoldCentre& centre, Node panel) override;
  void Hide() override;
  void Close() override;
  // A purchase of the offer was delivered.
  void PaySuccess();

 private:
  void Load();
  void DrawProgress(int64_t played);
  void DrawStatus(int status, int64_t packs);
  void OnBuy();
  void OnWatch();
  void OnReceive();

  FreeGoldCentre* centre_ = nullptr;
  PlayGiftView view_;
  VideoFlow video_;
  bool isShowed_ = false;
  int64_t needed_ = 0;
  int64_t packs_ = 0;
};

}  // namespace meja
