/*
 * Turns the server's sign-in answer into a SignInWeek and draws it as day cells, a progress bar
 * and chests. The first Show of an opening loads the week; Draw then derives the whole view from
 * it. A tap on today marks the day as claimed before the server answers, while a chest changes
 * only after a good answer. Both kinds of claim count down counter_, which tells the claim flow
 * when the tab's last reward is taken, so everything that makes a reward claimable must count it
 * up once.
 */
#include "Controller/Dialog/FreeGold/SignInCtrl.h"

#include <algorithm>

#include "Common/Functions.h"
#include "Controller/Dialog/Rewards/RewardClaim.h"
#include "Controller/LoadingCtrl.h"
#include "Host/Scene/Markup.h"
#include "Http/Http.h"

namespace meja {
namespace {

constexpr double kTipSeconds = 0.3;
constexpr double kTipWidth = 232;
constexpr double kTipPadding = 24 + 10;
// Indexed by the number of claimed days, 0 to 7. The steps are uneven, so the fill can't be
// computed from the count: three claimed days give 0.302, not 3/7.
constexpr std::array<double, 8> kBarValues{0, 0.04, 0.17, 0.302, 0.511, 0.681, 0.854, 1};

}  // namespace

// Brings the answer into the ranges the rest relies on: amounts are not negative, at most seven
// claimed days are kept, and today lies within 1 to 7, so it can index daily and the day cells.
SignInWeek SignInWeek::Read(const Json& login) {
  SignInWeek week;
  for (std::size_t day = 0; day < kDays; ++day) {
    week.daily[day] = std::max<int64_t>(0, login["daily"].At(day).Int64());
  }
  week.heap = login["heap"];
  for (const Json& day : login["gotdaily"].Items()) {
    if (week.gotDaily.size() < kDays) week.gotDaily.push_back(day.Int());
  }
  for (const Json& key : login["gotsum"].Items()) week.gotSum.push_back(key.Text());
  week.today = std::clamp(login["today"].Int(1), 1, kDays);
  return week;
}

// A claimed day wins over its date. With today = 3 and only day 1 claimed, day 1 is Claimed, day 2
// is Missed, and days 3 to 7 are Open.
SignInWeek::DayState SignInWeek::StateOf(int day) const {
  if (std::ranges::count(gotDaily, day) > 0) return DayState::Claimed;
  return day >= today ? DayState::Open : DayState::Missed;
}

// Depends on how many days were claimed, not on which ones. Four claimed days make chest 0
// (threshold 3) Ready and leave chest 1 (threshold 5) Locked. A key in gotSum comes first, so an
// opened chest never turns Ready again.
SignInWeek::ChestState SignInWeek::StateOf(std::size_t chest) const {
  if (std::ranges::count(gotSum, KeyOf(chest)) > 0) return ChestState::Opened;
  return gotDaily.size() >= Threshold(chest) ? ChestState::Ready : ChestState::Locked;
}

double SignInWeek::BarValue(std::size_t claimed) {
  return kBarValues[std::min(claimed, kBarValues.size() - 1)];
}

std::string SignInWeek::KeyOf(std::size_t chest) { return "t" + std::to_string(Threshold(chest)); }

// The order of the lines follows kKinds, not the answer, and a kind that the chest lacks gives no
// line. The gift names are server text, so they are escaped to keep their characters from being
// read as label markup.
std::string SignInWeek::ChestLines(std::size_t chest) const {
  static constexpr std::pair<const char*, const char*> kKinds[] = {
      {"money", "%s金币"},
      {"horn", "%s个喇叭"},
      {"sortcard", "%s个十三张理牌器"},
      {"remi_note", "%s个Remi记牌器"},
      {"gaple_note", "%s个Gaple记牌器"}};
  const Json& content = heap[KeyOf(chest)];
  std::string lines;
  for (const auto& [kind, line] : kKinds) {
    if (content.Has(kind)) lines += Format(_txt(line), numberFormat(content[kind].Int64())) + "\n";
  }
  for (const Json& gift : content["gifts"].Items()) lines += EscapeMarkup(gift.Text()) + "\n";
  return lines;
}

void SignInCtrl::Show(FreeGoldCentre& centre, Node panel) {
  const bool isFirst = !view_.root;
  centre_ = &centre;
  view_ = SignInView{panel};
  if (isFirst) {
    isClaimable_ = {};
    CloseTips();
  }
  panel.SetActive(true);
  // reqed_ is set only by a good answer, so a failed load is tried again the next time the tab is
  // shown.
  if (!reqed_) Load();
}

void SignInCtrl::Hide() {
  CloseTips();
  view_.root.SetActive(false);
}

void SignInCtrl::Close() {
  Hide();
  reqed_ = false;
  isReceived_ = false;
  centre_ = nullptr;
}

// The chest taps are bound before the answer arrives. OnChestTap reads isClaimable_ at the time of
// the tap, so the handlers need no rebinding when a chest's state changes.
void SignInCtrl::Load() {
  counter_ = 0;
  for (std::size_t chest = 0; chest < SignInWeek::kChests; ++chest) {
    centre_->AddTabClick(view_.Chest(chest + 1).Child("GiftBox"),
                         [this, chest] { OnChestTap(chest); });
  }
  Loading().DoCall([this] {
    Http().GetFreeMoneyInfoLogin(centre_->opening(), [this](const Json& answer) {
      Loading().DoStop();
      if (!IsOk(answer)) return;
      reqed_ = true;
      week_ = SignInWeek::Read(answer["login"]);
      Draw();
    });
  });
}

// Needs week_ to be set. It counts today and, through MakeReady, each ready chest into counter_,
// so the counter must be 0 before a full redraw.
void SignInCtrl::Draw() {
  const SignInWeek& week = *week_;
  view_.bar.SetValue(SignInWeek::BarValue(week.gotDaily.size()));
  isReceived_ = week.IsTodayClaimed();
  if (!isReceived_) ++counter_;
  for (int day = 1; day <= SignInWeek::kDays; ++day) DrawDay(day);
  const Node today = view_.Day(week.today);
  if (!isReceived_) centre_->AddTabClick(today, [this] { OnTodayTap(); });
  view_.highlight.SetParent(today);
  view_.highlight.SetLocalPosition({});
  view_.highlight.SetActive(!isReceived_);
  for (std::size_t chest = 0; chest < SignInWeek::kChests; ++chest) DrawChest(chest);
}

// Today is highlighted while it waits and masked once claimed. Other days are masked when claimed
// or missed, so with today = 3 the cells 4 to 7 stay unmasked.
void SignInCtrl::DrawDay(int day) const {
  using enum SignInWeek::DayState;
  const SignInWeek& week = *week_;
  const Node cell = view_.Day(day);
  const auto state = week.StateOf(day);
  const bool isToday = day == week.today;
  const bool waits = isToday && !isReceived_;
  cell.Child("MoneyLabel").SetLabel(numberFormat(week.daily[day - 1]));
  cell.Child("Received").SetActive(state == Claimed || (isToday && isReceived_));
  cell.Child("Selected").SetActive(waits);
  cell.Child("BlackMask").SetActive(!waits && (state != Open || isToday));
  cell.SetSprite(isToday ? "signin_back" : "today_back");
  cell.Child("Back").SetSprite(waits ? "todaymoney_bg" : "daymoney_bg");
}

void SignInCtrl::DrawChest(std::size_t chest) {
  using enum SignInWeek::ChestState;
  const Node holder = view_.Chest(chest + 1);
  const Node box = holder.Child("GiftBox");
  const Node tip = holder.Child("Instruction");
  const Node lines = tip.Child("Lb2");
  lines.SetLabel(week_->ChestLines(chest));
  tip.SetSize({kTipWidth, kTipPadding + lines.LabelSize().y});
  const std::string sprite = "reward_" + std::to_string(SignInWeek::Threshold(chest));
  // Back to the resting state before the switch, so that a redraw after a refused claim also takes
  // back a chest that was made ready too early.
  isClaimable_[chest] = false;
  holder.Child("EffGiftBox").SetActive(false);
  box.StopAnimation("GiftBoxAnim");
  switch (week_->StateOf(chest)) {
    case Ready:
      MakeReady(chest);
      break;
    case Opened:
      box.SetSprite(sprite + "_open");
      break;
    case Locked:
      box.SetSprite(sprite);
      break;
  }
}

// Counts the chest as a reward to claim, so it may run only once for each time the chest becomes
// ready.
void SignInCtrl::MakeReady(std::size_t chest) {
  const Node holder = view_.Chest(chest + 1);
  const Node box = holder.Child("GiftBox");
  box.SetSprite("reward_" + std::to_string(SignInWeek::Threshold(chest)));
  box.PlayAnimation("GiftBoxAnim");
  holder.Child("EffGiftBox").SetActive(true);
  isClaimable_[chest] = true;
  ++counter_;
}

// Counts down as it answers, so it must be asked once for each reward taken.
bool SignInCtrl::TakesLastReward() { return --counter_ <= 0; }

void SignInCtrl::OnTodayTap() {
  if (!week_ || isReceived_) return;
  // Shown as claimed at once; a refusal puts it all back, and today may be tapped again.
  const auto restore = [this, before = *week_] {
    week_ = before;
    counter_ = 0;
    Draw();
  };
  const bool sent = Claims().Claim(
      claim::kLoginWeek, *this,
      {.isLast =
           [this](const Json& answer) { return answer["reward"].Int64() > 0 && TakesLastReward(); },
       .shown = {centre_->opening(), [this, restore](const Json& answer, RewardItems&) {
                   if (!IsOk(answer)) return restore();
                   if (answer["reward"].Int64() <= 0) return;
                   const Node today = view_.Day(week_->today);
                   view_.highlight.SetActive(false);
                   today.Child("Selected").SetActive(false);
                   today.Child("Received").SetActive(true);
                   today.Child("BlackMask").SetActive(true);
                   today.SetSprite("signin_back");
                   today.Child("Back").SetSprite("daymoney_bg");
                 }}});
  // A claim that was not sent must leave the week and the view as they were.
  if (!sent) return;
  isReceived_ = true;
  week_->gotDaily.push_back(week_->today);
  const std::size_t claimed = week_->gotDaily.size();
  view_.bar.SetValue(SignInWeek::BarValue(claimed));
  // Turns the count back into a chest index: 3, 5 and 7 claimed days give chests 0, 1 and 2. If
  // today was the only reward left and is the third claimed day, the new chest raises counter_
  // from 1 to 2, so today's claim is not the last.
  if (claimed % 2 == 1 && claimed >= 3) MakeReady((claimed - 1) / 2 - 1);
}

void SignInCtrl::OnChestTap(std::size_t chest) {
  if (!isClaimable_[chest]) return ToggleTip(chest);
  Claims().Claim(claim::kLoginWeekSum, *this,
                 {.fields = {.daySum = SignInWeek::KeyOf(chest)},
                  .isLast = [this](const Json&) { return TakesLastReward(); },
                  .shown = {centre_->opening(), [this, chest](const Json& answer, RewardItems&) {
                              if (!IsOk(answer)) return;
                              const Node holder = view_.Chest(chest + 1);
                              const Node box = holder.Child("GiftBox");
                              isClaimable_[chest] = false;
                              // Keeps week_ in step with the view, so a later Draw finds this
                              // chest Opened instead of Ready.
                              week_->gotSum.push_back(SignInWeek::KeyOf(chest));
                              box.SetSprite("reward_" +
                                            std::to_string(SignInWeek::Threshold(chest)) + "_open");
                              box.StopAnimation("GiftBoxAnim");
                              box.PlayAnimation("Idle");
                              holder.Child("EffGiftBox").SetActive(false);
                            }}});
}

// At most one tip is open. A second tap on the same chest closes its tip with an animation, while
// a tap on another chest hides the old tip at once.
void SignInCtrl::ToggleTip(std::size_t chest) {
  const Node tip = view_.Chest(chest + 1).Child("Instruction");
  if (openTip_ == chest) {
    openTip_.reset();
    tip.CloseWindow(kTipSeconds).Then(centre_->opening(), [tip] { tip.SetActive(false); });
    return;
  }
  CloseTips();
  openTip_ = chest;
  tip.SetActive(true);
  tip.ShowWindow(kTipSeconds);
}

void SignInCtrl::CloseTips() {
  openTip_.reset();
  if (!view_.root) return;
  for (int chest = 1; chest <= SignInWeek::kChests; ++chest) {
    view_.Chest(chest).Child("Instruction").SetActive(false);
  }
}

}  // namespace meja
