// The timed login reward tab: a wait that the server sets, a claim once it is over that spins
// five digit reels to the gold won, and, in the lobby, a video that shortens the wait.
#pragma once

#include <optional>

#include "Controller/Dialog/FreeGold/DigitReels.h"
#include "Controller/Dialog/FreeGold/FreeGoldTab.h"
#include "Controller/Dialog/Rewards/VideoFlow.h"
#include "Controller/TouchDelay.h"
#include "Host/Runtime/Task.h"
#include "View/Dialog/FreeGold/FreeGoldView.h"

namespace meja {

class LogInRewardCtrl : public FreeGoldTab, protected TouchDelay {
 public:
  LogInRewardCtrl();

  void Show(FreeGoldCentre& centre, Node panel) override;
  // The tab is put away as it is closed: it loads again at every show.
  void Hide() override { Close(); }
  void Close() override;

 private:
  void Load();
  // Seconds to wait; absent keeps what is left.
  void StartCountdown(std::optional<double> seconds);
  void OnTick(double elapsed);
  void EndWait();
  void ShowReady(bool isReady);
  void LayOutShortcut();
  void OnClaim();
  void OnShortcut();
  void OnShortened(const Json& answer);
  Task Spin(int64_t reward, int64_t shown);
  Task RunDown(double from, double to);

  FreeGoldCentre* centre_ = nullptr;
  LogInRewardView view_;
  DigitReels reels_;
  VideoFlow video_;
  double secondsLeft_ = 0;
  bool hasAd_ = false;
  int adMinutes_ = 0;
  Scope countdown_;
  Scope wrap_;
  Scope show_;
};

}  // namespace meja
