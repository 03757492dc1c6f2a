/*
 * Loads the remaining wait, counts it down on the client and swaps the countdown for the claim
 * button at its end. A successful claim starts the next wait at once while the reels spin to the
 * reward. A video answer instead runs the label down quickly to the shorter wait. Separate scopes
 * hold the ticking, the strip wrapping and the running animation, so that each can be stopped
 * alone; Close clears all three.
 */
#include "Controller/Dialog/FreeGold/LogInRewardCtrl.h"

#include "Common/Amount.h"
#include "Common/Functions.h"
#include "Common/Whereabouts.h"
#include "Controller/Dialog/Rewards/RewardClaim.h"
#include "Controller/LoadingCtrl.h"
#include "Controller/RewardEffectCtrl.h"
#include "Http/Data/GameConfig.h"
#include "Http/Http.h"

namespace meja {
namespace {

constexpr double kLastSecond = 1;
constexpr double kOneSpin = 2;
constexpr double kTurnOnAt = 3;
constexpr double kAfterTurnOn = 1;
constexpr int kRunDownSteps = 10;
constexpr double kRunDownStep = 0.01;
constexpr int64_t kThousand = 1000;

}  // namespace

LogInRewardCtrl::LogInRewardCtrl()
    : video_({.send = [](Scope& scope, const std::string& source,
                         auto done) { Http().GetHeavenGiftTime(scope, source, done); },
              .answerStopsBusy = false}) {}

void LogInRewardCtrl::Show(FreeGoldCentre& centre, Node panel) {
  const bool isFirst = !view_.root;
  centre_ = &centre;
  view_ = LogInRewardView{panel};
  // Attach must see the reels before any spin has moved them, so it runs only for the first panel.
  if (isFirst) {
    reels_.Attach(view_);
    view_.countdown.SetActive(false);
    view_.btnAds.SetActive(false);
    view_.btnGet.SetActive(false);
  }
  // Clicks last for one opening of the centre, so they are wired again here.
  centre.AddTabClick(view_.btnGet, [this] { OnClaim(); });
  centre.AddTabClick(view_.btnAds, [this] { OnShortcut(); });
  panel.SetActive(true);
  Load();
}

void LogInRewardCtrl::Close() {
  countdown_.Clear();
  wrap_.Clear();
  show_.Clear();
  hasAd_ = false;
  adMinutes_ = 0;
  // The centre closes every tab, including this one before its first show, when there is no view
  // to reset.
  if (!view_.root) return;
  reels_.Rest();
  view_.btnGet.SetActive(false);
  view_.countdown.SetActive(false);
  view_.root.SetActive(false);
}

void LogInRewardCtrl::Load() {
  Loading().DoCall([this] {
    Http().GetHeavenGiftTime(centre_->opening(), "", [this](const Json& answer) {
      Loading().DoStop();
      if (!IsOk(answer)) return;
      hasAd_ = answer["ad"].Int() == 1;
      adMinutes_ = answer["ad_mins"].Int();
      // A negative interval becomes exactly 0, which makes the comparison below reliable.
      const double interval = std::max(0.0, answer["interval"].Number());
      StartCountdown(interval);
      ShowReady(interval == 0);
      LayOutShortcut();
    });
  });
}

void LogInRewardCtrl::StartCountdown(std::optional<double> seconds) {
  if (seconds) secondsLeft_ = *seconds;
  // Stops the old ticking even when no new wait follows.
  countdown_.Clear();
  if (secondsLeft_ <= 0) return;
  view_.countdownLabel.SetLabel(getHMSTime(secondsLeft_));
  countdown_.Every(0, [this](double elapsed) { OnTick(elapsed); });
}

void LogInRewardCtrl::OnTick(double elapsed) {
  secondsLeft_ -= elapsed;
  // The wait ends with up to a second left, and the label then goes straight to zero.
  if (secondsLeft_ <= kLastSecond) return EndWait();
  view_.countdownLabel.SetLabel(getHMSTime(secondsLeft_));
}

// Leaves the animation scope alone, because RunDown may call this while running in it.
void LogInRewardCtrl::EndWait() {
  secondsLeft_ = 0;
  countdown_.Clear();
  wrap_.Clear();
  view_.countdownLabel.SetLabel(getHMSTime(0));
  ShowReady(true);
  LayOutShortcut();
  reels_.Rest();
}

void LogInRewardCtrl::ShowReady(bool isReady) {
  view_.btnGet.SetActive(isReady);
  view_.countdown.SetActive(!isReady);
}

void LogInRewardCtrl::LayOutShortcut() {
  const bool shows = Config().switches.IsOn("ad") && Where().InLobby() && hasAd_;
  view_.btnAds.SetActive(shows);
  view_.lbAds.SetLabel(Format("-%smin", adMinutes_));
}

void LogInRewardCtrl::OnClaim() {
  Claims().Claim(claim::kWelfare, *this,
                 {.applied = [this](const Json& answer) { hasAd_ = answer["ad"].Int() == 1; },
                  .shown = {centre_->opening(), [this](const Json& answer, RewardItems&) {
                              if (!IsOk(answer)) return;
                              StartCountdown(std::max(0.0, answer["interval"].Number()));
                              ShowReady(false);
                              LayOutShortcut();
                              // Spin measures its fall from the rest position, so leftovers of an
                              // earlier spin must go first.
                              reels_.Rest();
                              wrap_.Every(0, [this](double) { reels_.Wrap(); });
                              show_.Restart(Spin(ReadAmount(answer["reward"], 0),
                                                 answer["randmoney"].Int64()));
                            }}});
}

Task LogInRewardCtrl::Spin(int64_t reward, int64_t shown) {
  reels_.Spin(DigitReels::DigitsOf(shown));
  // The reels count in thousands. With a reward of 25000 and 25 shown, one spin is enough. With 31
  // shown, the reels stop there and then turn on to 25: the units fall 4 cells and the tens 9. The
  // second movement waits until the slowest reel, at 2.2 seconds, has stopped.
  if (reward / kThousand == shown) {
    co_await Seconds(kOneSpin);
  } else {
    co_await Seconds(kTurnOnAt);
    reels_.TurnOn(DigitReels::DigitsOf(reward / kThousand));
    co_await Seconds(kAfterTurnOn);
  }
  Module<RewardEffectCtrl>().New({.money = reward});
}

void LogInRewardCtrl::OnShortcut() {
  video_.Start([this](const Json& answer) {
    // Only what the view shows changes; the server keeps the wait.
    if (IsOk(answer) && centre_ && view_.root.IsShown()) OnShortened(answer);
  });
}

void LogInRewardCtrl::OnShortened(const Json& answer) {
  hasAd_ = answer["ad"].Int() == 1;
  adMinutes_ = answer["ad_mins"].Int();
  // Otherwise the ticking would write to the same label as the run-down.
  countdown_.Clear();
  show_.Restart(RunDown(secondsLeft_, std::max(0.0, answer["interval"].Number())));
}

Task LogInRewardCtrl::RunDown(double from, double to) {
  for (int step = 1; step <= kRunDownSteps; ++step) {
    co_await Seconds(kRunDownStep);
    // From 600 to 300 seconds the first step shows 570 and the tenth 300, all within about a tenth
    // of a second.
    view_.countdownLabel.SetLabel(getHMSTime(from + (to - from) * step / kRunDownSteps));
  }
  secondsLeft_ = to;
  if (to <= 0) {
    EndWait();
  } else {
    ShowReady(false);
    LayOutShortcut();
    StartCountdown(to);
  }
}

}  // namespace meja
