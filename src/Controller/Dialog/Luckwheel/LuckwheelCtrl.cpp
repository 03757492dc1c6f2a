/*
 * Runs the wheel dialog: it loads the wheel's state, asks the server for a draw, turns the wheel
 * to the slot the answer names, and shows the prize when the turn ends. Requests remember the
 * opening they were sent from; an answer that comes after the dialog has closed may still credit
 * the player, but draws nothing. Spins, earned progress and fund live in one state record that
 * answers update before the buttons and labels are redrawn from it. The fund's bar keeps its own
 * shown amount, which trails the real one until the fund effect has played.
 */
#include "Controller/Dialog/Luckwheel/LuckwheelCtrl.h"

#include <algorithm>

#include "Common/Destinations/Store.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Controller/Dialog/Rewards/RoomActivityCtrl.h"
#include "Controller/LoadingCtrl.h"
#include "Controller/MessageBox.h"
#include "Controller/PromptBox.h"
#include "Controller/RewardEffectCtrl.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Answer.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Http.h"

namespace meja {
namespace {

constexpr double kLightSeconds = 0.6;
// Ten steps of 36 degrees bring the lights full circle.
constexpr double kLightDegrees = -36;
constexpr double kSpinSeconds = 6.4;
constexpr double kTouchSeconds = 2;
constexpr double kNoSpinToastSeconds = 2;
constexpr double kFlySeconds = 2;
constexpr double kFlyHeight = 99;
constexpr double kPanelSeconds = 0.3;
constexpr double kBackInsideRise = 38;
constexpr double kRampBarsASecond = 0.5;
constexpr auto kRedDot = "luckywheel";
constexpr auto kPictureFolder = "/asia_luckywheel/";
constexpr auto kOutlineYellow = "#a86a00";
constexpr auto kOutlineGrey = "#4a4d63";

void Touch() { soundMgr().PlayEffect(SoundName::Touch); }

void PassPlay(const Json& play) { Module<RoomActivityCtrl>().UpdateRoomActivityProgress(play); }

// A count of zero or less turns the red dot off and tells its listeners; a positive count changes
// nothing, so this never turns the dot on.
void ClearRedDotWhenSpent(int64_t spins) {
  if (spins > 0) return;
  Config().reddottips.Set(kRedDot, 0);
  Bus().Publish(EventMessage::Update_Reddot, false);
}

}  // namespace

void LuckwheelCtrl::OnCreate() {
  // A new number makes IsCurrent refuse answers to requests of earlier openings, even when the
  // dialog is open again.
  ++openings_;
  state_ = {};
  lastSlot_ = 0;
  lightStep_ = 0;
  shownFund_ = 0;
  isPanelOpen_ = false;
  isSpinning_ = false;
  // The rest positions are kept so that ShowState and OnEarn set offsets from them instead of
  // adding to wherever the node stands.
  backInsideAt_ = view_.backInside.LocalPosition();
  flyAt_ = view_.lbFly.LocalPosition();
  Wire(view_.btnTurn, [this] { OnTurn(); });
  Wire(view_.btnThanks, [this] { OnEarn(); });
  Wire(view_.btnStore, [this] { OnStore(); });
  Wire(view_.btnCard, [this] {
    Touch();
    OpenPanel();
  });
  Wire(view_.claim.btnReward, [this] { OnClaim(RealPrize); });
  Wire(view_.claim.btnGold, [this] { OnClaim(GoldInstead); });
  Wire(view_.claim.btnClose, [this] {
    Touch();
    ClosePanel();
  });
  view_.claim.root.SetActive(false);
  // Nothing is offered until the wheel's state has come.
  for (const Node& button : {view_.btnTurn, view_.btnThanks, view_.btnCard}) {
    button.SetButton(false);
  }
  view_.lbTurn.SetLabel("");
  Load();
  StartLights();
}

// Clearing spin_ cuts off a running Spin, whose last step would have told listeners of the new
// gold; the publish here does so in its place.
void LuckwheelCtrl::OnClose() {
  StopLights();
  spin_.Clear();
  ramp_.Clear();
  isSpinning_ = false;
  Bus().Publish(EventMessage::Update_Player);
}

// With the claim panel open, an escape closes just the panel; otherwise it goes to the dialog's
// own handling.
bool LuckwheelCtrl::OnEscape() {
  if (!isPanelOpen_) return DialogBase::OnEscape();
  ClosePanel();
  return false;
}

// Each handler plays the touch sound itself, where the tap does something.
void LuckwheelCtrl::Wire(Node button, std::function<void()> handler) {
  button.AddClick(opening(), [this, handler = std::move(handler)] {
    if (!IsFadeOut()) handler();
  });
}

void LuckwheelCtrl::Load() {
  const int shown = openings_;
  Loading().DoCall([this, shown] {
    Http().GetLuckwheelInfo(life(), [this, shown](const Json& answer) {
      Loading().DoStop();
      if (!IsOk(answer)) return;
      // The table's button follows the wheel, whether the wheel is still open or not.
      PassPlay(answer["play"]);
      if (IsCurrent(shown)) ShowState(answer);
    });
  });
}

void LuckwheelCtrl::ShowState(const Json& answer) {
  state_ = ReadWheelState(answer);
  shownFund_ = static_cast<double>(state_.fund);
  view_.fundBar.SetActive(state_.isFundShown);
  view_.btnCard.SetActive(state_.isFundShown);
  view_.lbFund.SetActive(state_.isFundShown);
  view_.backInside.SetLocalPosition(backInsideAt_ +
                                    Vec2{0, state_.isFundShown ? 0 : kBackInsideRise});
  RefreshAll();
  FillSlots();
  view_.lbTime.SetLabel(_txt("活动时间：") + " " + state_.period);
}

// Every slot is rewritten, and slots beyond the prize list are blanked. A picture comes from the
// atlas if it has one by that name, otherwise by download, and the texture stays hidden until the
// download arrives.
void LuckwheelCtrl::FillSlots() {
  // A picture of an older table, still on its way, must not land over this table's prize.
  pictures_.Clear();
  for (int k = 1; k <= kWheelSlots; ++k) {
    const LuckwheelSlotView slot = view_.Slot(k);
    const bool hasPrize = k <= static_cast<int>(state_.prizes.size());
    const WheelPrize prize = hasPrize ? state_.prizes[k - 1] : WheelPrize{};
    slot.name.SetLabel(prize.name);
    const std::string sprite = prize.Sprite();
    const bool hasSprite = !sprite.empty() && slot.icon.TrySetSprite(sprite);
    slot.icon.SetActive(hasSprite);
    slot.texture.SetActive(false);
    if (hasSprite || prize.icon.empty()) continue;
    slot.texture.LoadPicture(Config().GetImgRootUrl(kPictureFolder + prize.icon),
                             {pictures_, [slot](bool arrived) {
                                slot.texture.SetActive(arrived);
                                slot.icon.SetActive(false);
                              }});
  }
}

void LuckwheelCtrl::RefreshAll() {
  RefreshButtons();
  RefreshLabels();
  CheckDailyLimit();
}

void LuckwheelCtrl::RefreshButtons() {
  DrawTurnButton();
  // Locked by the spin alone, not by an empty count: a tap with no spins left must reach OnTurn,
  // which explains why with a toast.
  view_.btnTurn.SetButton(!isSpinning_);
  const bool canEarn = state_.CanEarn();
  view_.btnThanks.SetButton(canEarn);
  view_.thanksMask.SetActive(!canEarn);
  const bool canClaim = state_.CanClaim();
  view_.btnCard.SetButton(canClaim);
  view_.cardLight.SetActive(canClaim);
  view_.claim.lbGold.SetLabel(numberFormat(state_.goldOffer));
  const bool isRealOpen = state_.isRealPrizeOpen;
  view_.claim.btnReward.SetButton(isRealOpen);
  view_.claim.btnReward.SetSprite(isRealOpen ? "btn_yellow" : "btn_gray_big");
  view_.claim.lbReward.Set("styleColor", isRealOpen ? kOutlineYellow : kOutlineGrey);
}

void LuckwheelCtrl::DrawTurnButton() {
  view_.lbTurn.SetLabel(Format(_txt("Spins: %s"), state_.spins));
  view_.btnTurn.SetSprite(state_.spins > 0 ? "btn_start" : "btn_start_gray");
}

void LuckwheelCtrl::RefreshLabels() {
  view_.lbPlay.SetLabel(Format(_txt("贏牌%s局"), state_.winsNeeded));
  view_.lbProgress.SetLabel(Format("[FFDE00]%s[-]/%s", state_.wins, state_.winsNeeded));
  if (!state_.isFundShown) return;
  view_.lbFundBar.SetLabel(
      Format("[FFDE00]%s[-]/%s IDR", numberFormat(state_.fund), numberFormat(state_.fundMinimum)));
  view_.fundBar.SetValue(state_.FundShare(static_cast<double>(state_.fund)));
}

void LuckwheelCtrl::CheckDailyLimit() {
  if (state_.chancesToday != kEarnedSpinsADay) return;
  for (const Node& part : {view_.btnThanks, view_.lbPlay, view_.lbProgress}) part.SetActive(false);
  view_.hint.SetActive(true);
  view_.lbDay.SetActive(true);
}

void LuckwheelCtrl::DrawFundBar(double shown) {
  if (state_.isFundShown) view_.fundBar.SetValue(state_.FundShare(shown));
}

void LuckwheelCtrl::StartLights() {
  lights_.Clear();
  const auto step = [this] {
    ++lightStep_;
    view_.light.SetRotation(kLightDegrees * lightStep_);
  };
  step();
  lights_.Every(kLightSeconds, [step](double) { step(); });
}

void LuckwheelCtrl::StopLights() { lights_.Clear(); }

void LuckwheelCtrl::OnTurn() {
  if (state_.spins <= 0) {
    Toasts().CreateDropDown(_txt("你当前抽奖次数为[FFDE00]0[-]，玩牌或充值可获得抽奖次数!"),
                            kNoSpinToastSeconds);
    return;
  }
  Touch();
  // Set before the request goes out, so a RefreshButtons caused by another answer keeps the button
  // locked until the draw ends.
  isSpinning_ = true;
  view_.btnTurn.SetButton(false);
  const int shown = openings_;
  const Json version = state_.version;
  Loading().DoCall([this, shown, version] {
    Http().DrawLuckwheel(life(), version,
                         [this, shown](const Json& answer) { OnDrawn(answer, shown); });
  });
}

// Handles the draw in order: an answer for a closed dialog, a refusal or changed table, then a
// win. Every path past the first releases isSpinning_, here or at the end of Spin, or the button
// would stay locked.
void LuckwheelCtrl::OnDrawn(const Json& answer, int shown) {
  Loading().DoStop();
  const WheelDraw draw = ReadWheelDraw(answer);
  if (!IsCurrent(shown)) {
    // The gold and items won are the player's, though the wheel no longer shows them.
    if (IsOk(answer) && !draw.isUpdate) {
      Player().UpdatePlayer(answer);
      // Closed but not reopened, state_ still holds the count from before this draw; a spin back
      // leaves that count as it was.
      if (shown == openings_ && draw.type != WheelDraw::SpinBack) {
        ClearRedDotWhenSpent(state_.spins - 1);
      }
    }
    return;
  }
  StopLights();
  if (!IsOk(answer) || draw.isUpdate) {
    isSpinning_ = false;
    StartLights();
    if (IsOk(answer)) return Load();
    return RefreshButtons();
  }
  --state_.spins;
  if (draw.type == WheelDraw::Fund) state_.fund = SaturatingAdd(state_.fund, draw.amount);
  if (draw.type == WheelDraw::SpinBack) ++state_.spins;
  ClearRedDotWhenSpent(state_.spins);
  RewardItems reward = Player().UpdatePlayer(answer, true);
  // A prize that is no gold or item, such as a spin back or IDR for the fund, shows itself.
  const bool isEmpty = !reward.horn && !reward.money && !reward.sortcard && !reward.remi_note &&
                       !reward.gaple_note && !reward.extend && reward.gifts.empty();
  if (isEmpty && draw.slot > 0 && draw.slot <= static_cast<int>(state_.prizes.size())) {
    const WheelPrize& prize = state_.prizes[draw.slot - 1];
    reward.extend = RewardItem{prize.Sprite(), prize.name};
  }
  const bool isFund = draw.type == WheelDraw::Fund;
  if (draw.slot == 0) {
    // No slot of the wheel to turn to: the spin ends with the answer.
    isSpinning_ = false;
    StartLights();
    RefreshButtons();
    Module<RewardEffectCtrl>().New(reward);
    if (isFund) PlayFundEffect();
    Bus().Publish(EventMessage::Update_Player);
    return;
  }
  // Measured from the slot of the last draw, 0 on opening. Slot 4 first turns (40 + 3 - 0) * 36 =
  // 1548 degrees: four turns and 108 more.
  const double degrees = WheelTurn(lastSlot_, draw.slot - 1);
  lastSlot_ = draw.slot - 1;
  spin_.Restart(Spin(degrees, std::move(reward), isFund));
}

// Turns on from the wheel's present angle, then releases the button before the prize and the fund
// effect show. Update_Player is published last, after the turn rather than with the answer.
Task LuckwheelCtrl::Spin(double degrees, RewardItems reward, bool isFund) {
  const double from = view_.turntable.Rotation();
  co_await view_.turntable.Rotation(kSpinSeconds, from + degrees).Ease(Easing::InOutQuad);
  isSpinning_ = false;
  StartLights();
  DrawTurnButton();
  view_.btnTurn.SetButton(true);
  Module<RewardEffectCtrl>().New(reward);
  if (isFund) PlayFundEffect();
  Bus().Publish(EventMessage::Update_Player);
}

// The bar is updated when the flying effect ends. It climbs only when the fund is below the
// minimum and above the shown amount; otherwise it jumps, as with a fund that reaches the minimum.
void LuckwheelCtrl::PlayFundEffect() {
  view_.effectFly.PlayTween().Then(opening(), [this] {
    const double fund = static_cast<double>(state_.fund);
    if (state_.isFundShown) {
      RefreshLabels();
      if (fund < static_cast<double>(state_.fundMinimum) && shownFund_ < fund) {
        // RefreshLabels has just drawn the full fund; the ramp has to begin at the old amount.
        DrawFundBar(shownFund_);
        RampFund();
      } else {
        shownFund_ = fund;
        DrawFundBar(shownFund_);
      }
    }
    RefreshButtons();
  });
  view_.particle.PlayParticle();
}

void LuckwheelCtrl::RampFund() {
  ramp_.Clear();
  ramp_.Every(0, [this](double elapsed) {
    const double fund = static_cast<double>(state_.fund);
    shownFund_ += elapsed * static_cast<double>(state_.fundMinimum) * kRampBarsASecond;
    if (shownFund_ >= fund) {
      ramp_.Clear();
      shownFund_ = fund;
    }
    DrawFundBar(shownFund_);
  });
}

void LuckwheelCtrl::OnEarn() {
  if (IsTouchDelay(kTouchSeconds)) return;
  Touch();
  const int shown = openings_;
  Loading().DoCall([this, shown] {
    Http().GetPlayChange(life(), [this, shown](const Json& answer) {
      Loading().DoStop();
      if (!IsOk(answer)) return;
      // This answer is itself the progress record, which the index answer carries under `play`.
      PassPlay(answer);
      if (!IsCurrent(shown)) return;
      state_.ReadPlay(answer);
      // A negative `add` counts as 0, so a bad answer cannot take spins away.
      state_.spins = SaturatingAdd(state_.spins, std::max<int64_t>(0, answer["add"].Int64()));
      view_.lbFly.SetActive(true);
      view_.lbFly.Move(kFlySeconds, {flyAt_.x, kFlyHeight}).Then(opening(), [this] {
        view_.lbFly.SetLocalPosition(flyAt_);
        view_.lbFly.SetActive(false);
      });
      RefreshAll();
    });
  });
}

void LuckwheelCtrl::OnStore() {
  if (IsTouchDelay(kTouchSeconds)) return;
  Touch();
  Close();
  Navigate().Open(StoreScreen{PaymentScene::Store_Luckwheel});
}

void LuckwheelCtrl::OpenPanel() {
  view_.claim.root.ShowWindow(kPanelSeconds);
  RefreshButtons();
  isPanelOpen_ = true;
}

void LuckwheelCtrl::ClosePanel() {
  // Cleared before the closing animation, so an escape during it goes to the dialog; the panel is
  // hidden once the animation ends.
  isPanelOpen_ = false;
  const Node panel = view_.claim.root;
  panel.CloseWindow(kPanelSeconds).Then(opening(), [panel] { panel.SetActive(false); });
}

void LuckwheelCtrl::OnClaim(ClaimKind kind) {
  if (IsTouchDelay(kTouchSeconds)) return;
  const std::string phone = view_.claim.input.Input();
  if (phone.empty()) return;
  Touch();
  const int shown = openings_;
  Loading().DoCall([this, shown, kind, phone] {
    Http().GetAward(life(), phone, kind,
                    [this, shown, kind](const Json& answer) { OnClaimed(answer, kind, shown); });
  });
}

// The prize message or the gold comes first, whether or not the dialog is still open, since the
// claim has already gone through; the wheel's own fund is touched only for the current opening.
void LuckwheelCtrl::OnClaimed(const Json& answer, ClaimKind kind, int shown) {
  Loading().DoStop();
  if (!IsOk(answer)) return;
  if (kind == RealPrize) {
    Boxes().CreateMessage2(
        _txt("领取成功"),
        _txt("您已成功领取奖品，工作人员将会在7个工作日内进行发货，请耐心等候。"));
  } else {
    Player().UpdateMoney(answer["money"]);
    Bus().Publish(EventMessage::Update_Player);
    Module<RewardEffectCtrl>().New({.money = std::max<int64_t>(0, answer["add"].Int64())});
  }
  if (!IsCurrent(shown)) return;
  // A claim uses up one minimum: 25,000 with a minimum of 10,000 leaves 15,000.
  state_.fund = std::max<int64_t>(0, state_.fund - state_.fundMinimum);
  shownFund_ = static_cast<double>(state_.fund);
  ramp_.Clear();
  RefreshLabels();
  RefreshButtons();
  if (state_.fund <= state_.fundMinimum) ClosePanel();
}

}  // namespace meja
