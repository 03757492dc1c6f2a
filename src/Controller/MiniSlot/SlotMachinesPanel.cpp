/*
 * Runs the slot as a cycle of states: StartSpin asks the server, OnAnswer passes the awaited
 * result to Run, Step keeps the reels scrolling, and StopSequence brings them to rest on that
 * result, plays the win and returns to Idle. With automatic spins on, the end of StopSequence
 * starts the next spin. Timers, clicks and tasks live in scopes under opening_, so Close ends them
 * together; answers are heard in a scope that outlives it. Init must run before the panel's
 * controls are used, while the bar can be set up earlier.
 */
#include "Controller/MiniSlot/SlotMachinesPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Common/Amount.h"
#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Controller/CurrentGame.h"
#include "Controller/GameCtrl.h"
#include "Controller/PromptBox.h"
#include "Host/Runtime/Random.h"
#include "Host/Scene/DrawLine.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Answer.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Http.h"

namespace meja {
namespace {

using enum SlotMachinesStatus;

constexpr int kLineChoices[] = {1, 3, 5, 8};
constexpr int kFirstLineChoice = 2;  // Five lines.
constexpr int kFirstBetStep = 1;     // The second multiplier.
constexpr double kPatternOffset = 73;
constexpr int kMaxPattern = 5;  // Symbols a reel moves on at each step.
// 73 × 5 = 365 layout units. Targets grow in whole steps from 0, so they are multiples of 73 and
// StopSequence can divide one into an exact row index.
constexpr double kReelStep = kPatternOffset * kMaxPattern;
// Rows enough for the longest spin: about thirty steps of five, from the top at every start.
constexpr std::size_t kReelRows = 240;
constexpr double kSpinSeconds = 3;
constexpr double kStepSeconds = 0.15;
constexpr double kStepScrollSeconds = 0.15;
constexpr double kStopScrollSeconds = 0.45;
constexpr double kReelStopGap = 0.8;
constexpr double kSettleSeconds = 1.5;
constexpr double kFruitPlateSeconds = 1.5;
constexpr double kLineDrawSeconds = 0.3;
constexpr double kGlowSeconds = 0.7;
constexpr double kGlowScale = 1.3;
constexpr double kCountStepSeconds = 0.01;
constexpr double kAutoGapSeconds = 1;
constexpr double kPreviewSeconds = 1;
constexpr double kRequestTimeout = 10;
constexpr double kBigSumRate = 10;
constexpr double kToastSeconds = 2;
constexpr double kBarSlideSeconds = 0.25;
constexpr double kBarAsideWhileShown = -57;
constexpr double kBarOutWhileAuto = 69;
constexpr Color kPreviewColor = Color::Hex(0x2fb36d);
constexpr Color kWinColor = Color::Hex(0xd64550);
constexpr TextKey kNoMoney{"您的金币不足，请先补充金币"};

std::string Pattern(int symbol) { return Format("pattern_%s", symbol); }

}  // namespace

void SlotMachinesPanel::InitBtnBar(SlotMachinesBarView bar) {
  bar_ = bar;
  bar_.time.SetLabel(std::to_string(spins_));
  bar_.won.SetLabel(numberString(total_));
}

// Closing first drops the clicks, timers and tasks of an earlier view. The bar survives Close,
// which is why it can be labelled again below once the counters are zero.
void SlotMachinesPanel::Init(SlotMachinesView view) {
  Close();
  view_ = view;
  bets_.clear();
  const int64_t least = Config().slotMinMoney;
  for (const Json& rate : Config().slotFruit["betRate"].Items()) {
    const double multiplier = rate.Number();
    // A rate that is no number, or none that a bet could be, is left out.
    if (!(multiplier > 0) || multiplier > static_cast<double>(kMostGold)) continue;
    // A rate of 2.5 on a least stake of 1000 gives a bet of 2500. The product is compared with the
    // limit while still a double, since casting one too large for int64_t would be undefined.
    const double bet = std::round(multiplier * static_cast<double>(least));
    bets_.push_back(
        Amount(bet >= static_cast<double>(kMostGold) ? kMostGold : static_cast<int64_t>(bet)));
  }
  // Without rates the panel bets the room's least stake.
  if (bets_.empty()) bets_.push_back(least);
  // The vector holds at least one bet here. With a single bet the index falls back to 0.
  betIndex_ = std::min(kFirstBetStep, static_cast<int>(bets_.size()) - 1);
  lineIndex_ = kFirstLineChoice;
  isAuto_ = false;
  spins_ = 0;
  total_ = 0;
  spin_ = {};
  hits_.clear();
  spinLeft_ = kSpinSeconds;
  stepTime_ = 0;

  Random& random = Module<Random>();
  for (int reel = 0; reel < kFruitReels; ++reel) {
    reels_[reel] = {};
    // FillItem reads these for the three rows at the top, so they are chosen before the list gets
    // its rows.
    for (int& icon : reels_[reel].icons) icon = random.Int(1, kFruitSymbols);
    view_.Reel(reel + 1).SetRows(
        opening_, kReelRows, [this, reel](Node item, int index) { FillItem(reel, item, index); });
  }
  HideLines();
  HideGlows();
  for (const Node& effect : {view_.effectBack, view_.sumEffect, view_.fruitPlateEffect}) {
    effect.SetActive(false);
  }
  view_.labelSum.SetLabel("0");
  view_.btnAuto.SetSprite("auto_off");
  InitBtnBar(bar_);
  ShowBet();
  ShowLines();

  view_.btnBetSub.AddClick(opening_, [this] { StepBet(-1); });
  view_.btnBetAdd.AddClick(opening_, [this] { StepBet(1); });
  view_.btnLineSub.AddClick(opening_, [this] { StepLines(-1); });
  view_.btnLineAdd.AddClick(opening_, [this] { StepLines(1); });
  view_.btnAuto.AddClick(opening_, [this] { SwitchAuto(); });
  view_.btnSwitch.AddClick(opening_, [this] { OnSwitch(); });
  view_.startBar.AddPress(opening_, [this](bool isDown) {
    if (isDown && state_ == Idle) StartSpin(true);
  });
  SetNowState(Idle);
}

// Clearing barSlide_ drops the `done` of a slide that is cut short, so a quick open and close does
// not run both callbacks. The x offset is -57 while the panel is out, 69 when it is in and
// automatic spins are on, and 0 otherwise.
void SlotMachinesPanel::SetBtnBarActive(bool panelShown, std::function<void()> done) {
  barSlide_.Clear();
  bar_.root.KillTweens();
  const double x = panelShown ? kBarAsideWhileShown : isAuto_ ? kBarOutWhileAuto : 0;
  bar_.root.Move(kBarSlideSeconds, {x, 0}).Then(barSlide_, [done = std::move(done)] {
    if (done) done();
  });
}

void SlotMachinesPanel::Close() {
  // This leaves a request under way in answers_. With awaited_ at 0, which no request number
  // equals because they start at 1, its answer can still update the money but cannot start the
  // reels.
  opening_.Clear();
  awaited_ = 0;
  state_ = Idle;
  isAuto_ = false;
  for (int reel = 1; reel <= kFruitReels; ++reel) view_.Reel(reel).ClearRows();
  view_ = {};
}

int64_t SlotMachinesPanel::Bet() const { return bets_.empty() ? 0 : bets_[betIndex_]; }

int SlotMachinesPanel::Lines() const { return kLineChoices[lineIndex_]; }

void SlotMachinesPanel::ShowBet() const {
  view_.labelBet.SetLabel(Format(_txt("BET %s"), numberFormat(Bet())));
}

void SlotMachinesPanel::ShowLines() const {
  view_.labelLine.SetLabel(Format(_txt("Line %s"), Lines()));
}

// Even when enabled, a button at the end of its range stays off: at betIndex_ 0 the bet can only
// go up, and with a single bet neither bet button works.
void SlotMachinesPanel::EnableSteps(bool enabled) const {
  const auto enable = [](Node button, bool on, const char* onSprite, const char* offSprite) {
    button.SetButton(on);
    button.SetSprite(on ? onSprite : offSprite);
  };
  const int lastBet = static_cast<int>(bets_.size()) - 1;
  const int lastLine = static_cast<int>(std::size(kLineChoices)) - 1;
  enable(view_.btnBetSub, enabled && betIndex_ > 0, "btn_sub_on", "btn_sub_off");
  enable(view_.btnBetAdd, enabled && betIndex_ < lastBet, "btn_add_on", "btn_add_off");
  enable(view_.btnLineSub, enabled && lineIndex_ > 0, "btn_sub_on", "btn_sub_off");
  enable(view_.btnLineAdd, enabled && lineIndex_ < lastLine, "btn_add_on", "btn_add_off");
}

void SlotMachinesPanel::SetNowState(SlotMachinesStatus state) {
  state_ = state;
  view_.btnSwitch.SetSprite(state == Running ? "btn_stop" : "btn_spin");
  // The other states leave the step buttons alone; StartSpin switches them off before it sets
  // ReqData.
  if (state == Idle) EnableSteps(true);
  view_.startBar.SetButton(state == Idle);
}

void SlotMachinesPanel::StepBet(int by) {
  const int next = betIndex_ + by;
  if (state_ != Idle || next < 0 || next >= static_cast<int>(bets_.size())) return;
  soundMgr().PlayEffect(SoundName::SlotClick);
  betIndex_ = next;
  ShowBet();
  EnableSteps(true);
}

void SlotMachinesPanel::StepLines(int by) {
  const int next = lineIndex_ + by;
  if (state_ != Idle || next < 0 || next >= static_cast<int>(std::size(kLineChoices))) return;
  soundMgr().PlayEffect(SoundName::SlotClick);
  lineIndex_ = next;
  ShowLines();
  EnableSteps(true);
  PreviewLines();
}

// Flips the flag without starting or stopping a spin. StopSequence reads it at the end, so
// switching on takes effect after the next spin the player starts, and switching off lets the
// current spin finish.
void SlotMachinesPanel::SwitchAuto() {
  soundMgr().PlayEffect(SoundName::Touch);
  isAuto_ = !isAuto_;
  view_.btnAuto.SetSprite(isAuto_ ? "auto_on" : "auto_off");
  if (state_ == Idle) EnableSteps(!isAuto_);
}

// One button both starts and stops. While an answer is awaited or the reels are stopping, a tap
// only makes its sound.
void SlotMachinesPanel::OnSwitch() {
  soundMgr().PlayEffect(SoundName::Touch);
  if (state_ == Idle)
    StartSpin(false);
  else if (state_ == Running)
    StopReels();
}

void SlotMachinesPanel::PreviewLines() {
  preview_.Clear();
  HideLines();
  for (int line = 1; line <= Lines(); ++line) {
    const Node widget = view_.Line(line);
    widget.SetColor(kPreviewColor);
    widget.Set("progress", 1);
    widget.SetActive(true);
  }
  preview_.After(kPreviewSeconds, [this] { HideLines(); });
}

void SlotMachinesPanel::HideLines() const {
  for (int line = 1; line <= kFruitLines; ++line) {
    view_.Line(line).KillTweens();
    view_.Line(line).SetActive(false);
  }
}

void SlotMachinesPanel::HideGlows() const {
  for (int row = 1; row <= kFruitRows; ++row) {
    for (int reel = 1; reel <= kFruitReels; ++reel) {
      view_.Glow(row, reel).KillTweens();
      view_.Glow(row, reel).SetActive(false);
    }
  }
}

// For example, with a least stake of 1000, a seated player who has 5000 and carries 4500 is
// refused, as only 500 stays off the table. A carryMoney of 0 skips that test and leaves the plain
// balance check.
bool SlotMachinesPanel::HasMoneyToSpin() const {
  const int64_t least = Config().slotMinMoney;
  // At a table where money is carried to the seat, only what stays off the table may be staked.
  if (const TableSeat* seat = Games().GetMySeat()) {
    const SeatPlayer& player = seat->player();
    if (player.carryMoney > 0 && player.playerMoney - player.carryMoney < least) return false;
  }
  return Player().money >= least;
}

void SlotMachinesPanel::StartSpin(bool byLever) {
  if (!HasMoneyToSpin()) {
    Toasts().CreateDropDown(_txt(kNoMoney), kToastSeconds);
    // Ends the chain of automatic spins, which would otherwise go on from the next spin the player
    // starts.
    isAuto_ = false;
    view_.btnAuto.SetSprite("auto_off");
    EnableSteps(true);
    return;
  }
  EnableSteps(false);
  SetNowState(ReqData);
  byLever_ = byLever;
  const int64_t request = ++sent_;
  awaited_ = request;
  // Giving up also clears awaited_, so an answer that comes after the ten seconds no longer starts
  // the reels.
  timeout_.After(kRequestTimeout, [this] {
    if (state_ != ReqData) return;
    awaited_ = 0;
    SetNowState(Idle);
  });
  Http().BeginSlotMachines(answers_, Bet(), Lines(),
                           [this, request](const Json& answer) { OnAnswer(request, answer); });
}

// If request 7 times out and 8 is answered first, a late 7 is not awaited, and being below
// answered_ it leaves the money from 8 in place.
void SlotMachinesPanel::OnAnswer(int64_t request, const Json& answer) {
  const bool isAwaited = request == awaited_ && state_ == ReqData;
  if (isAwaited) {
    awaited_ = 0;
    timeout_.Clear();
  }
  if (!IsOk(answer)) {
    // The HTTP client has shown why.
    if (isAwaited) SetNowState(Idle);
    return;
  }
  FruitSpin spin = FruitSpin::From(answer);
  // The settlement is the server's. A late answer's money is still the latest the client has,
  // unless a later spin has already been answered.
  if (request > answered_) {
    answered_ = request;
    if (spin.money) Player().UpdateMoney(*spin.money);
  }
  if (isAwaited) Run(std::move(spin));
}

void SlotMachinesPanel::Run(FruitSpin spin) {
  preview_.Clear();
  view_.labelSum.SetLabel("0");
  HideLines();
  HideGlows();
  spin_ = std::move(spin);
  hits_ = spin_.HitCells();
  SetNowState(Running);
  soundMgr().PlayEffect(SoundName::SlotStart);
  // The flag tells whether the player pulled the lever; for any other start its animation is
  // played here.
  if (!byLever_) view_.startBar.PlayFrame();
  if (isAuto_) bar_.root.PlayFrame();
  // Each spin starts from the top of the reels, on the symbols that rest there.
  for (int reel = 0; reel < kFruitReels; ++reel) {
    Reel& state = reels_[reel];
    // The icons are kept while the position goes back to 0. If the reel rested with row 105 on
    // top, rows 0 to 2 now show the symbols that rows 105 to 107 showed, which hides the jump.
    state.target = 0;
    state.top = 0;
    state.stopped = false;
    const Node list = view_.Reel(reel + 1);
    list.KillTweens();
    list.SetScrollOffset({0, 0});
  }
  spinLeft_ = kSpinSeconds;
  stepTime_ = 0;
  reelStep_.Every(0, [this](double elapsed) { Step(elapsed); });
}

// With top at 105, index 106 is row 1 and shows icons[1]. Rows outside the resting three, and
// resting cells at 0, get a random symbol whenever they are filled.
void SlotMachinesPanel::FillItem(int reel, Node item, int index) const {
  const Reel& state = reels_[reel];
  const int row = index - state.top;
  const bool rests = row >= 0 && row < kFruitRows && state.icons[row] > 0;
  item.Child("Pattern").SetSprite(
      Pattern(rests ? state.icons[row] : Module<Random>().Int(1, kFruitSymbols)));
}

void SlotMachinesPanel::Step(double elapsed) {
  spinLeft_ -= elapsed;
  stepTime_ += elapsed;
  // Step goes on running while the reels stop one after another, so the state is checked to keep
  // StopReels from being called again once the time is up.
  if (spinLeft_ <= 0 && state_ == Running) return StopReels();
  if (stepTime_ < kStepSeconds) return;
  stepTime_ = 0;
  for (int reel = 0; reel < kFruitReels; ++reel) {
    if (reels_[reel].stopped) continue;
    reels_[reel].target += static_cast<int64_t>(kReelStep);
    soundMgr().PlayEffect(SoundName::SlotMove);
    ScrollReel(reel, kStepScrollSeconds);
  }
}

// The target is an absolute offset, so cutting a running scroll short loses no distance: the new
// one starts where the list is and covers the rest.
void SlotMachinesPanel::ScrollReel(int reel, double seconds) const {
  const Node list = view_.Reel(reel + 1);
  list.KillTweens();
  list.ScrollTo(seconds, {0, static_cast<double>(reels_[reel].target)}).Ease(Easing::OutQuad);
}

void SlotMachinesPanel::StopReels() {
  // Set before the sequence runs, so that neither another tap nor Step can start a second one.
  SetNowState(Stopping);
  stopping_.Run(StopSequence());
}

// The reels stop from left to right, 0.8 seconds apart. With the settling time, 3 × 0.8 + 1.5 =
// 3.9 seconds pass before any win is shown.
Task SlotMachinesPanel::StopSequence() {
  for (int reel = 0; reel < kFruitReels; ++reel) {
    Reel& state = reels_[reel];
    // One more step leaves room to bring the answer into view. After 20 steps the target becomes
    // 21 × 365 = 7665, and 7665 / 73 gives row 105 as the new top. Both top and icons are set
    // before the scroll, because FillItem reads them as the rows appear.
    state.target += static_cast<int64_t>(kReelStep);
    state.top = static_cast<int>(state.target / static_cast<int64_t>(kPatternOffset));
    for (int row = 0; row < kFruitRows; ++row) {
      const int symbol = spin_.icons[FruitCell{row + 1, reel + 1}.Index()];
      // A cell that the answer leaves out keeps whatever comes to rest there.
      state.icons[row] = symbol;
    }
    ScrollReel(reel, kStopScrollSeconds);
    // From here Step passes this reel over; another step would carry it beyond the answer's
    // symbols.
    state.stopped = true;
    co_await Seconds(kReelStopGap);
    soundMgr().PlayEffect(SoundName::SlotStop);
  }
  co_await Seconds(kSettleSeconds);
  // Nothing is awaited between here and the clearing of reelStep_, so Step cannot move the
  // released reels.
  for (Reel& state : reels_) state.stopped = false;
  spinLeft_ = kSpinSeconds;
  stepTime_ = 0;
  reelStep_.Clear();

  // The fruit plate takes the place of drawing the lines, but both cases go on to the glows and
  // the count-up. A spin with neither ends in the last branch, where an automatic spin follows
  // without the extra pause.
  if (spin_.isFruit) {
    view_.fruitPlateEffect.PlayParticle();
    co_await Seconds(kFruitPlateSeconds);
    view_.fruitPlateEffect.SetActive(false);
  } else if (!spin_.lines.empty()) {
    for (const int line : spin_.lines) {
      DrawLine(view_.Line(line), kLineDrawSeconds, kWinColor);
    }
    co_await Seconds(kLineDrawSeconds);
  } else {
    // Idle has to come before StartSpin, which sets ReqData; the other way round would make the
    // new answer look unawaited.
    SetNowState(Idle);
    AddSpinCount();
    if (isAuto_) StartSpin(false);
    co_return;
  }

  for (const FruitCell& cell : hits_) {
    const int symbol = spin_.icons[cell.Index()];
    // The answer named no symbol for this cell, so there is no glow picture to choose.
    if (symbol == 0) continue;
    const Node glow = view_.Glow(cell.row, cell.reel);
    glow.SetSprite(Format("patterneff_%s", symbol));
    // The previous glow ended at alpha 0 and scale 1.3, so both are restored before the next one.
    glow.SetAlpha(1);
    glow.SetScale(1);
    glow.SetActive(true);
    glow.Alpha(kGlowSeconds, 0);
    glow.Scale(kGlowSeconds, kGlowScale);
  }
  co_await Seconds(kGlowSeconds);
  HideGlows();

  co_await CountUp(spin_.reward);
  HideLines();
  hits_.clear();
  SetNowState(Idle);
  if (!isAuto_) co_return;
  co_await Seconds(kAutoGapSeconds);
  // The player may have started a spin, or stopped the automatic ones, meanwhile.
  if (state_ == Idle && isAuto_) StartSpin(false);
}

// The panel's sum counts from 0 to this reward while the bar counts on from the earlier total. A
// reward of 0 skips the loop but still counts the spin.
Task SlotMachinesPanel::CountUp(int64_t reward) {
  soundMgr().PlayEffect(SoundName::SlotNumChange);
  AddSpinCount();
  view_.effectBack.SetActive(true);
  if (spin_.sumRate >= kBigSumRate) view_.sumEffect.PlayParticle();
  const int64_t from = total_;
  total_ = SaturatingAdd(total_, reward);
  // Each tick adds a random amount from 1 to about a tenth of the reward: 1000 gives steps of 1 to
  // 100, so at least ten ticks, while 3 counts up one by one. The floor of 1 keeps the modulo
  // below from dividing by zero.
  const auto most = static_cast<uint64_t>(std::max<int64_t>(1, (reward + 9) / 10));
  Random& random = Module<Random>();
  for (int64_t counted = from; counted < total_;) {
    co_await Seconds(kCountStepSeconds);
    const auto advance = static_cast<int64_t>(random.Next() % most) + 1;
    counted = std::min(total_, SaturatingAdd(counted, advance));
    view_.labelSum.SetLabel(std::to_string(counted - from));
    bar_.won.SetLabel(numberString(counted));
  }
  view_.effectBack.SetActive(false);
}

// Called once for each spin that runs to its end, by CountUp after a win and by StopSequence
// otherwise; a failed or timed-out request is not counted.
void SlotMachinesPanel::AddSpinCount() {
  ++spins_;
  bar_.time.SetLabel(std::to_string(spins_));
}

}  // namespace meja
