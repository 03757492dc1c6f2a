/*
 * Shows one of two panels, the offer or the reward, chosen by request_.giftState once the goods
 * have loaded. Load fills entries_, from which the panels take their texts and Buy its pay
 * choices. A confirmed purchase comes in through OnBuyCompleted, which may find the dialog closed;
 * Welcome then opens it afresh or turns the open offer into the reward panel. Claim credits the
 * gold through CreditThen and ends in Dismiss.
 */
#include "Controller/Dialog/Promotions/NobleGiftCtrl.h"

#include "Common/Amount.h"
#include "Common/Functions.h"
#include "Controller/Dialog/Promotions/GoldClaim.h"
#include "Controller/Dialog/Store/PayOffer.h"
#include "Controller/Dialog/Store/PriceText.h"
#include "Controller/LoadingCtrl.h"
#include "Controller/RewardEffectCtrl.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Http.h"

namespace meja {
namespace {

using enum NobleGiftState;

constexpr auto kBagType = "noble_icon3";
constexpr double kClaimDebounce = 3;
constexpr double kCloseAfterClaim = 1.3;
constexpr double kWelcomeDelay = 2;

}  // namespace

void NobleGiftCtrl::OnCreate() {
  // Load appends, so the entries of an earlier opening must go first, or each pay mode would be
  // offered twice.
  entries_.clear();
  help_.Attach(view_.help);
  AddClick(view_.btnConfirm, [this] { Dismiss(); });
  AddClick(view_.btnBuy, [this] { Buy(); });
  AddClick(view_.btnClaim, [this] { Claim(); });
  AddClick(view_.btnHelp, [this] { help_.Open(); });
  Loading().DoCall([this] { Load(); });
}

// Escape puts the help sheet away first, and reaches the dialog itself only when no sheet was
// open.
bool NobleGiftCtrl::OnEscape() { return !help_.Close() && Dialog::OnEscape(); }

void NobleGiftCtrl::Load() {
  const auto show = [this](const Json& answer) {
    for (const Json& record : answer[kBagType].Items()) {
      entries_.push_back(NobleGoods::Read(record));
    }
    if (request_.giftState == Reward || request_.giftState == Reward_first) {
      ShowRewardPanel();
    } else {
      ShowBuyPanel();
    }
  };
  // Sent on life() so that DoStop runs even if the dialog closes before the answer; show hangs on
  // opening() and is then skipped.
  Http().InitNobleGift(life(), kBagType,
                       [show = Callback<const Json&>(opening(), show)](const Json& answer) {
                         Loading().DoStop();
                         if (IsOk(answer)) show(answer);
                       });
}

void NobleGiftCtrl::ShowBuyPanel() {
  view_.title.SetSprite("title_" + Config().languageName);
  view_.buyPanel.ShowWindow(kWindowSeconds);
  // Of the states that lead to this panel, Purchase alone is reported as a pay view; a Repurchase
  // is not.
  if (request_.giftState == Purchase) {
    ReportPayView(request_.scene);
  }
  if (entries_.empty()) return;

  const NobleGoods& entry = entries_.front();
  const StoreGoods& goods = entry.goods;
  const std::vector<Node> rows = view_.lines.MakeRows(entry.lines.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i].Child("Icon").SetSprite(entry.lines[i].icon);
    rows[i].Child("LbName").SetLabel(entry.lines[i].name);
  }
  view_.lbOffer.SetLabel(
      Format(_txt("仅需[FFAA23]%s[-]即可获得[FFAA23]%s[-]天的贵族礼包,尊享以下特权奖励"),
             PriceText(goods, PriceForm::CurrencyShort), goods.expired_day));
  if (request_.giftState == Repurchase) {
    view_.lbDaysLeft.SetLabel(
        Format(_txt("距礼包结束还有[FFF13C]%s[-]天"), Player().giftnobleDays));
    view_.btnBuy.SetLabel(_txt("续购"));
  }
  // The day of purchase is taken off the daily gold: with an expired_day of 30 the text promises
  // 29 days.
  help_.SetText(Format(_txt("1. 购买即可获得%s金币和道具大礼包\n2. 之后%s天，每天可以领取%s金币\n"
                            "3. 多次购买，奖励领取天数自动累加"),
                       numberFormat(entry.realnum), int64_t{goods.expired_day} - 1,
                       numberFormat(goods.num_daily)));
}

void NobleGiftCtrl::ShowRewardPanel() {
  // Reward offers the claim button; Reward_first is only a welcome, so its button just dismisses.
  const bool isDaily = request_.giftState == Reward;
  view_.btnClaim.SetActive(isDaily);
  view_.btnConfirm.SetActive(!isDaily);
  view_.rewardIcon.SetSprite(isDaily ? "icon_award2" : "icon_award");
  view_.rewardPanel.ShowWindow(kWindowSeconds);
  if (entries_.empty()) return;

  const NobleGoods& entry = entries_.front();
  const int days = Player().giftnobleDays;
  view_.lbReward.SetLabel(
      isDaily
          ? Format(_txt("恭喜获得贵族特权奖励%s金币，您的礼包还有%s天到期，祝您拥有愉快的一天！"),
                   numberFormat(Config().status.noble_daymoney), days)
          : Format(_txt("恭喜您成为贵族用户，立即享有%s金币和道具大礼包。\n"
                        "您的贵族特权还有%s天到期，之后每日登陆赠送%s金币。"),
                   numberFormat(entry.realnum), days, numberFormat(entry.goods.num_daily)));
}

void NobleGiftCtrl::Buy() const {
  if (entries_.empty()) return;
  PayOffer offer{.payScene = request_.scene,
                 .goodsName = _txt("贵族礼包"),
                 .goodPrice = ListPrice(entries_.front().goods, PriceForm::FullSpaceCurrency),
                 .isHideGoogle = true};
  // Every pay mode goes along as a choice, while the price above comes from the first entry alone.
  for (const NobleGoods& entry : entries_) {
    offer.choices.push_back({entry.goods.id, entry.goods.mode_id, entry.gift_id});
  }
  BuyOffer(offer);
}

void NobleGiftCtrl::Claim() {
  if (IsTouchDelay(kClaimDebounce)) return;
  // The gold is credited even if the dialog closes first; only OnClaimed is tied to this opening.
  Http().GetMoneyReward(life(), "giftnoble", {},
                        CreditThen({opening(), [this](const Json& answer) { OnClaimed(answer); }}));
}

void NobleGiftCtrl::OnClaimed(const Json& answer) {
  if (!IsOk(answer)) return Dismiss();
  // Or the pop-ups after a reconnection would offer the same gold again.
  Config().status.giftnoble = 0;
  // An amount that cannot be read counts as 0, and the dialog then closes without the effect.
  const int64_t gold = ReadAmount(answer["reward"], 0);
  if (gold <= 0) return Dismiss();
  Module<RewardEffectCtrl>().New({.money = gold});
  DoLater(kCloseAfterClaim, [this] { Dismiss(); });
}

void NobleGiftCtrl::OnBuyCompleted(const Json& data) {
  // Set before Welcome runs, because the reward text takes the days from Player(). Without
  // expire_days the old count stays.
  Player().giftnobleDays = data["expire_days"].Int(Player().giftnobleDays);
  Module<RewardEffectCtrl>().New(Player().UpdatePlayer(data));
  // Runs on life(), since the dialog may be closed now and Welcome must still be able to open it.
  life().Run(Welcome());
}

Task NobleGiftCtrl::Welcome() {
  // The reward effect started in OnBuyCompleted gets these two seconds; after them the loop looks
  // once a frame until IsFadeOut() is false.
  co_await Seconds(kWelcomeDelay);
  while (IsFadeOut()) co_await NextFrame();
  // The player may have signed out during the wait. When New returns true, the new opening shows
  // the welcome through Load; otherwise the panels are swapped in place below.
  if (!Player().IsSignedIn() || New({Reward_first})) co_return;
  // A dialog still in the Reward state would otherwise show the claim button and the daily text
  // again.
  request_.giftState = Reward_first;
  view_.buyPanel.CloseWindow(kWindowSeconds).Then(opening(), [this] {
    view_.buyPanel.SetActive(false);
    ShowRewardPanel();
  });
}

}  // namespace meja
