/*
 * Turns presses on the bet and spin buttons into spin requests and keeps the spin mode with its
 * look. The bet is held as a step in the configured list, counted from 1, with 0 for none.
 * SetSpinView changes the mode at once but the look only after the button has moved; IntoFreeSpin
 * sets the mode itself and shares the same timer scope, look_, so the later of the two cancels the
 * other's pending look.
 */
#include "GameSlotMachines/OperateControl.h"

#include <charconv>
#include <optional>
#include <string>

#include "Common/Functions.h"
#include "Common/PaymentScene.h"
#include "Common/SoundName.h"
#include "GameSlotMachines/BetRules.h"
#include "GameSlotMachines/GameSlotConfig.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"

namespace meja::slot {
namespace {

constexpr TextKey kMaxBet{"最大下注"};
constexpr TextKey kLinesAndBet{"25线 & 下注"};

constexpr const char* ButtonPicture(SpinStatus mode) {
  switch (mode) {
    case SpinStatus::Auto:
      return "btn_autospin";
    case SpinStatus::Free:
      return "btn_freespin";
    case SpinStatus::Normal:
      break;
  }
  return "btn_spin";
}

// The counter's number; nothing when it holds none.
std::optional<int> ReadCount(const std::string& text) {
  int count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  // The number must fill the whole label: "12" gives 12, while "12x" stops at the x and gives
  // nothing.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return count;
}

}  // namespace

OperateControl::OperateControl(TableCtrl& table, Node layer, OperateHooks hooks)
    : TableControl(table),
      hooks_(std::move(hooks)),
      betDown_(layer.Child("BtnDecrease")),
      betUp_(layer.Child("BtnAdd")),
      betLabel_(layer.Child("LbBetMoney")),
      promptBack_(layer.Child("BgBetPrompt")),
      prompt_(layer.Child("LbBetPrompt")),
      button_(layer.Child("Spin/BtnSpin")),
      arrows_(layer.Child("Spin/Arrows")),
      lbSpin_(layer.Child("Spin/LbSpin")),
      lbAuto_(layer.Child("Spin/LbAutoSpin")),
      lbFree_(layer.Child("Spin/LbFreeSpin")),
      effAuto_(layer.Child("EffAuto")),
      effIntoFree1_(layer.Child("EffIntoFree_1")),
      effIntoFree2_(layer.Child("EffIntoFree_2")) {
  AddClick(betDown_, [this] { OnDecreaseBetClick(); });
  AddClick(betUp_, [this] { OnAddBetClick(); });
  button_.AddPress(scope(), [this](bool isDown) { OnSpinPress(isDown); });
  Init();
}

void OperateControl::Init() {
  betStep_ = 0;
  pressTime_ = 0;
  mode_ = SpinStatus::Normal;
  // Taken as the place that every later move returns to, so Init must run while the button is at
  // rest.
  restingAt_ = button_.LocalPosition();
  heldAt_ = restingAt_ - Vec2{0, kHeldDrop};
  SetArrowsActive(true);
  effAuto_.SetActive(false);
  effIntoFree1_.SetActive(false);
  ShowModeLook();
  ShowBet();
}

std::span<const int64_t> OperateControl::Bets() const { return SlotConfig().betValueList; }

void OperateControl::InitBetValue(int step) {
  // Sets a bet only while none is chosen, so a later call does not override the player's own
  // choice.
  if (betStep_ == 0) SetBetValue(step);
}

void OperateControl::SetBetValue(int step) {
  // A step that the list lacks is no choice: a later sync may still recommend one.
  betStep_ = step >= 1 && step <= std::ssize(Bets()) ? step : 0;
  ShowBet();
  if (hooks_.betChanged) hooks_.betChanged(GetBetValue());
}

void OperateControl::ShowBet() {
  betLabel_.SetLabel(numberFormat(GetBetValue()));
  // The test for 0 matters when the list is empty: step 0 would equal its size and show the
  // maximum bet.
  const bool isLast = betStep_ != 0 && betStep_ == std::ssize(Bets());
  prompt_.SetLabel(_txt(isLast ? kMaxBet : kLinesAndBet));
  promptBack_.SetSprite(isLast ? "bg_maxbet" : "bg_bet");
}

int64_t OperateControl::GetBetValue() const { return BetOfStep(Bets(), betStep_); }

void OperateControl::OnBetClick(int by) {
  const int step = StepBy(betStep_, std::ssize(Bets()), by);
  if (step == 0) return;
  SetBetValue(step);
  // A bet changed by hand ends automatic spinning, whereas AutoSpin lowers the bet through
  // SetBetValue and goes on.
  if (mode_ == SpinStatus::Auto) SetSpinView(SpinStatus::Normal);
}

void OperateControl::OnSpinPress(bool isDown) {
  if (isDown) {
    // Only the normal mode times a press; in the others the release alone acts.
    if (mode_ != SpinStatus::Normal) return;
    pressTime_ = 0;
    pressing_.Every(0, [this](double elapsed) { UpdatePressTime(elapsed); });
    return;
  }
  // A negative time marks a press that has already started automatic spinning. Its release is
  // swallowed here, or it would switch the mode straight off again.
  if (pressTime_ < 0) {
    pressTime_ = 0;
    return;
  }
  pressing_.Clear();
  pressTime_ = 0;
  switch (mode_) {
    case SpinStatus::Normal:
      return RequestBetSpin(GetBetValue());
    case SpinStatus::Auto:
      return SetSpinView(SpinStatus::Normal);
    case SpinStatus::Free:
      return hooks_.spin(0, SpinType::Free);
  }
}

void OperateControl::UpdatePressTime(double elapsed) {
  pressTime_ += elapsed;
  if (pressTime_ < kLongPressSeconds) return;
  pressing_.Clear();
  SetSpinView(SpinStatus::Auto);
  AutoSpin();
  // Set even if AutoSpin has fallen back to Normal for want of money, so the release does not ask
  // for a spin.
  pressTime_ = -1;
}

void OperateControl::SetSpinView(SpinStatus mode) {
  if (mode_ == mode) return;
  mode_ = mode;
  hasRunLeft_ = false;
  effAuto_.SetActive(false);
  MoveButton(kButtonMoveSeconds, mode == SpinStatus::Auto ? heldAt_ : restingAt_);
  // Drops the look of an earlier change still waiting, so two quick changes show only the last
  // mode.
  look_.Clear();
  look_.After(kButtonMoveSeconds, [this] { ShowModeLook(); });
}

void OperateControl::ShowModeLook() {
  // Free spins left over keep their counter visible on the ordinary button, in place of the spin
  // label.
  const bool showsRunLeft = mode_ == SpinStatus::Normal && hasRunLeft_;
  button_.SetSprite(ButtonPicture(mode_));
  lbSpin_.SetActive(mode_ == SpinStatus::Normal && !showsRunLeft);
  lbAuto_.SetActive(mode_ == SpinStatus::Auto);
  lbFree_.SetActive(mode_ == SpinStatus::Free || showsRunLeft);
  effAuto_.SetActive(mode_ == SpinStatus::Auto);
  SetArrowsActive(mode_ != SpinStatus::Auto);
}

void OperateControl::MoveButton(double seconds, Vec2 to) {
  button_.KillTweens();
  button_.Move(seconds, to);
}

void OperateControl::ResetSpinView() {
  // The free mode is left alone; only automatic spinning ends.
  if (mode_ == SpinStatus::Auto) SetSpinView(SpinStatus::Normal);
  SetArrowsActive(true);
}

void OperateControl::SetArrowsActive(bool active) { arrows_.SetActive(active); }

void OperateControl::PlaySpinAnim() {
  SetArrowsActive(false);
  soundMgr().PlayEffect(SoundName::SlotStart);
  // In automatic mode the button stays held down, so it has no press to show.
  if (mode_ == SpinStatus::Auto) return;
  MoveButton(kButtonMoveSeconds, heldAt_);
  // Called directly, because MoveButton would kill the move down; the delay lets that one finish
  // first.
  button_.Move(kButtonMoveSeconds, restingAt_).Delay(kButtonMoveSeconds);
}

void OperateControl::AutoSpin() {
  const auto bets = Bets();
  const int64_t bet = GetBetValue();
  const int64_t balance = Player().money;
  if (bet > 0 && bet <= balance) return RequestBetSpin(bet);
  // With a bet of 1000 and a balance of 500, a lower step that the balance covers becomes the new
  // bet and is spun. If there is none, automatic spinning ends, and the payment offer opens only
  // when a bet had been chosen.
  if (const int lower = AffordableStepBelow(bets, betStep_, balance); lower != 0) {
    SetBetValue(lower);
    return RequestBetSpin(GetBetValue());
  }
  SetSpinView(SpinStatus::Normal);
  if (bet > 0) Config().QuickPay(PaymentScene::Fastpay_SlotSpin);
}

void OperateControl::RequestBetSpin(int64_t bet) {
  // No step chosen means a bet of 0, which must not go out as a stake.
  if (bet <= 0) {
    log("slot room: no bet to spin with");
    return;
  }
  hooks_.spin(bet, SpinType::Bet);
}

Task OperateControl::IntoFreeSpin() {
  if (mode_ == SpinStatus::Auto) {
    effAuto_.SetActive(false);
    MoveButton(kLeaveAutoSeconds, restingAt_);
  }
  mode_ = SpinStatus::Free;
  hasRunLeft_ = false;
  // A look still pending from SetSpinView would show the free button before the entry effect is
  // over.
  look_.Clear();
  effIntoFree1_.KillTweens();
  // The effect fades to nothing as it grows, so each entry puts back its scale and alpha.
  effIntoFree1_.SetScale(0);
  effIntoFree1_.SetAlpha(1);
  effIntoFree1_.SetActive(true);
  effIntoFree1_.Scale(kEntryGrowSeconds, kEntryGrowScale);
  effIntoFree1_.Alpha(kEntryGrowSeconds, 0);
  // The entry ends on the control's own timer: a newer result that cuts the room's show short
  // must not leave the free spins under the ordinary button, their counter out of sight.
  look_.After(kIntoFreeSeconds, [this] {
    effIntoFree1_.KillTweens();
    effIntoFree1_.SetActive(false);
    effIntoFree2_.PlayParticle();
    ShowModeLook();
  });
  // As long as the timer above, so the caller goes on when the entry is due to end.
  co_await Seconds(kIntoFreeSeconds);
}

void OperateControl::SetLbFreeSpin(int count) { lbFree_.SetLabel(std::to_string(count)); }

void OperateControl::ShowFreeSpinsLeft(int count) {
  SetLbFreeSpin(count);
  // With 0 left, the normal mode gets its spin label back.
  hasRunLeft_ = count > 0;
  ShowModeLook();
}

void OperateControl::UpdateFreeSpinTimes() {
  // The label itself holds the count: "5" becomes "4", while "0" or text that is no number stays
  // as it is.
  const std::optional<int> count = ReadCount(lbFree_.Label());
  if (count && *count > 0) SetLbFreeSpin(*count - 1);
}

void OperateControl::OnClose() {
  // Both timers stop before the state is reset, so neither a running press nor a delayed look can
  // act on it afterwards.
  pressing_.Clear();
  look_.Clear();
  betStep_ = 0;
  pressTime_ = 0;
  mode_ = SpinStatus::Normal;
  hasRunLeft_ = false;
}

}  // namespace meja::slot
