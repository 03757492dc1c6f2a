/*
 * Loads the day's tiers, draws a card and a bar mark for each, and claims their rewards. Opening
 * the dialog and a successful claim both end in ReqHttpSetView, whose answer redraws everything
 * through Show, so a claim changes no card by itself. The load and the claim share isBusy_: while
 * one is out, neither starts again.
 */
#include "Controller/Dialog/Promotions/SumRechargeCtrl.h"

#include "Common/Amount.h"
#include "Common/Destinations/Store.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Common/PlayerCache.h"
#include "Controller/Dialog/Promotions/GoldClaim.h"
#include "Controller/RewardEffectCtrl.h"
#include "Http/Data/GameConfig.h"
#include "Http/Http.h"

namespace meja {
namespace {

constexpr auto kHelpDateKey = "SumPay";

std::string HelpText() {
  // clang-format off
  return _txt("1.每天23:59前，当天充值总额达到活动界面5个档次中的任意档次，就能获得相应的金币大礼包。\n\n") +
         _txt("2.活动会在每天24:00进行重置，若未在23:59前领取当天奖励，奖励将作废。\n\n") +
         _txt("3.当天充值总额达到第几档，就能领取几个大礼包。 例如当天充值总额达到第3档, 就能领取前三个礼包。当天充值总额达到第5档，则5个礼包都能领\n\n") +
         _txt("4.温馨提醒：一定要在每天23:59前领取奖励哦，否则奖励会消失的");
  // clang-format on
}

// Empty for a tier without a stamp.
std::string StampOf(TierState state) {
  if (state == TierState::Got) return _txt("Claimed");
  if (state == TierState::End) return _txt("Ended");
  return state == TierState::DNS ? _txt("Not started") : "";
}

void SetRedDot(bool isOn) {
  FlagTable& tips = Config().reddottips;
  // Changes one key in a copy of the group and stores the copy back. The event follows the write,
  // so that listeners read the new flag.
  tips.Set("activity", Json(tips.Group("activity")).Set("pay-reback-money", isOn ? 1 : 0));
  Bus().Publish(EventMessage::Update_Reddot, false);
}

}  // namespace

void SumRechargeCtrl::OnCreate() {
  view_.btnClose.SetButton(false);
  view_.title.SetSprite("title_" + Config().languageName);
  help_.Attach(view_.help);
  help_.SetText(HelpText());
  isHelpDue_ = Cache().GetValue(kHelpDateKey) != Today();
  // Stored at once, so the help opens by itself on one opening a day at most; isHelpDue_ carries
  // the decision on to Show.
  if (isHelpDue_) Cache().SetValue(kHelpDateKey, Today());
  // Has to come before ReqHttpSetView, which returns without loading while this is set.
  isBusy_ = false;
  ReqHttpSetView();
}

void SumRechargeCtrl::OnShown() {
  view_.btnClose.SetButton(true);
  AddClick(view_.btnHelp, [this] { help_.Open(); });
}

// Escape closes an open help sheet first, and reaches the dialog itself only when there was none
// to close.
bool SumRechargeCtrl::OnEscape() { return !help_.Close() && Dialog::OnEscape(); }

void SumRechargeCtrl::SetBusy(bool isBusy) {
  isBusy_ = isBusy;
  view_.loading.SetActive(isBusy);
}

void SumRechargeCtrl::ReqHttpSetView() {
  if (!IsOpen() || isBusy_) return;
  SetBusy(true);
  Http().InitSumRecharge(opening(), [this](const Json& answer) {
    SetBusy(false);
    if (IsOk(answer)) Show(RechargeDay::Read(answer));
  });
}

void SumRechargeCtrl::Show(const RechargeDay& day) {
  const std::size_t sparkling = day.LastClaimableTier();
  SetRedDot(sparkling > 0);
  const std::vector<Node> cards = view_.tiers.MakeRows(day.tiers.size());
  for (std::size_t i = 0; i < cards.size(); ++i) {
    DrawTier(cards[i], day.tiers[i]);
    cards[i].Child("LbAmount").SetLabel(day.unit + numberFormat(day.tiers[i].num.Number()));
    cards[i].Child("Icon").SetSprite(Format("gold_icon%s", i + 2));
    // One card sparkles at most, the highest that can be claimed: with tiers 1 and 2 claimable,
    // sparkling is 2 and the card at index 1 lights up. A 0 matches no card.
    cards[i].Child("Particle").SetActive(i + 1 == sparkling);
  }
  view_.lbPeriod.SetLabel(Format(_txt("活动时间：%s"), day.period));
  DrawProgress(day);
  // The exchange clears the flag, so the redraw after a claim does not open the help again.
  if (std::exchange(isHelpDue_, false)) help_.Open();
}

void SumRechargeCtrl::DrawTier(Node card, const RechargeTier& tier) {
  card.Child("Back").SetSprite(tier.IsReached() ? "back_yellow" : "back_purple");
  card.Child("LbReward").SetLabel(Format(_txt("赠%s金币"), numberFormat(tier.reward)));
  card.Child("Glow").SetActive(tier.sts == TierState::CanGet);
  card.Child("Circle").SetActive(tier.sts == TierState::Got);
  const std::string stamp = StampOf(tier.sts);
  card.Child("Stamp").SetActive(!stamp.empty());
  card.Child("Stamp").SetLabel(stamp);

  const Node claim = card.Child("BtnClaim");
  // A claimed tier keeps its claim button, disabled; a tier not yet reached shows the recharge
  // button in its place.
  claim.SetActive(tier.IsReached());
  claim.SetButton(tier.sts == TierState::CanGet);
  // The total is captured by value, because the RechargeDay that holds the tier is gone once Show
  // returns.
  AddClick(claim, [this, num = tier.num] { GetRechargeReward(num); });
  const Node recharge = card.Child("BtnRecharge");
  recharge.SetActive(!tier.IsReached());
  AddClick(recharge, [this] {
    Dismiss();
    Navigate().Open(StoreScreen{PaymentScene::Store_SumRecharge});
  });
}

void SumRechargeCtrl::DrawProgress(const RechargeDay& day) const {
  view_.lbTotal.SetLabel(Format(_txt("已充值\n%s"), day.unit + numberFormat(day.total)));
  view_.bar.SetValue(day.Progress());
  for (std::size_t tier = 1; tier <= RechargeDay::kTiers; ++tier) {
    const Node mark = view_.bar.Child(Format("Mark_%s", tier));
    mark.SetActive(tier <= day.tiers.size());
    if (tier > day.tiers.size()) continue;
    mark.Set("anchor", ProgressAnchor(tier));
    mark.Set("highlighted", tier == day.ReachedTier());
    mark.SetLabel(day.unit + numberFormat(day.tiers[tier - 1].num.Number()));
  }
}

void SumRechargeCtrl::GetRechargeReward(const Json& num) {
  if (isBusy_) return;
  SetBusy(true);
  const auto show = [this](const Json& answer) {
    // Must precede the reload below, which does nothing while a request runs.
    SetBusy(false);
    if (!IsOk(answer)) return;
    Module<RewardEffectCtrl>().New({.money = ReadAmount(answer["reward"], 1)});
    ReqHttpSetView();
  };
  // The request hangs on life() and only show on opening(), so the credit does not depend on the
  // dialog staying open.
  Http().AwardSumRecharge(life(), num, CreditThen({opening(), show}));
}

}  // namespace meja
