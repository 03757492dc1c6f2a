/*
 * Shows a scene's gold offer in a dialog whose form_ sets the price format, the switch it depends
 * on and the purchase options. New fetches the offer and keeps it in offer_; SetView draws the
 * level at offer_.shown, and buying uses that same level. Switching only moves the index and draws
 * again, so what is shown and what is bought stay together.
 */
#include "Controller/Dialog/Offers/OfferCtrl.h"

#include "Common/ActionQueue.h"
#include "Common/Destinations/Rewards.h"
#include "Common/Functions.h"
#include "Controller/Dialog/Offers/SceneWord.h"
#include "Http/Data/GameConfig.h"

namespace meja {
namespace {

constexpr TextKey kWinItBack{"您的金币不足，请购买金币，把失去的赢回来！"};
constexpr TextKey kToPlayHere{"您的金币不足，请购买金币，才能在此房间玩！"};
constexpr TextKey kRareChance{"您的金币不足，在此特意为你准备超值礼包，机会难得！"};

// Prompts by scene word; the words must match those of SceneWord exactly. A new scene whose dialog
// gives a reason needs a row here.
constexpr struct {
  std::string_view word;
  TextKey prompt;
} kPromptTexts[] = {
    {"Props", TextKey{"您的金币不足，无法发送互动表情，请购买金币！"}},
    {"Tips", TextKey{"您的金币不足，无法打赏，请购买金币！"}},
    {"Bankrupt", TextKey{"您破产了，请购买金币，把失去的赢回来！"}},
    {"Sit", kToPlayHere},
    {"Sitdown", kToPlayHere},
    {"Quiz", kRareChance},
    {"Gift", kRareChance},
    {"Room", kWinItBack},
    {"Bet", kWinItBack},
    {"Matching", kWinItBack},
    {"Game", kWinItBack},
    {"Spin", kWinItBack},
};

std::string PromptOf(PaymentScene scene) {
  for (const auto& [word, prompt] : kPromptTexts) {
    if (word == SceneWord(scene)) return _txt(prompt);
  }
  // A word without a row is logged and gets the general prompt, so the label is not left empty.
  logError("promptText is nil in QuickPayCtrl.New. Please setting it at a right descript");
  return _txt(kWinItBack);
}

}  // namespace

void OfferCtrl::New(PaymentScene scene) {
  if (IsOpen()) return;
  auto offer = GoldOffer::Of(scene);
  // A form that names no switch is not held back by one.
  const bool isOff = form_.needsSwitch && !Config().switches.IsOn(form_.needsSwitch);
  if (!offer || isOff) return DoAction();
  if (!Open()) return;
  // Both are set before ShowView, because drawing the view reads the scene and the current level.
  scene_ = scene;
  offer_ = std::move(*offer);
  ShowView();
}

void OfferCtrl::OnCreate() {
  AddClick(view_.btnBuy, [this] { OnBuyClick(); });
  AddClick(view_.btnSwitch, [this] { OnSwitchClick(); });
  view_.btnSwitch.SetActive(offer_.isMulti);
  if (view_.reason) view_.reason.SetLabel(PromptOf(scene_));
  view_.titlePicture.SetSprite(Config().languageName + "_title");
  SetView();
  ReportPayView(scene_);
}

void OfferCtrl::DoAction() {
  // The bankruptcy check is queued before the base call. New comes here too when it has nothing to
  // show, so the check does not depend on the dialog having opened.
  if (form_.checksBankruptcy) AddOpenAction(BankruptCheckStep{});
  DialogBase::DoAction();
}

void OfferCtrl::SetView() {
  const auto& [goods, figures, choices] = offer_.levels[offer_.shown];
  const std::string price = PriceText(goods, form_.price);
  // A view without a cost label carries the price on its buy button instead.
  if (view_.cost) {
    view_.cost.SetLabel(Format(_txt("需要花费%s"), price));
  } else {
    view_.btnBuy.SetLabel(price);
  }

  view_.gold.SetLabel(numberString(figures.gold));
  // The old amount and the percent are shown together or not at all; the 0 below only fills a
  // hidden label.
  view_.before.SetActive(figures.percent.has_value());
  view_.before.SetLabel(numberString(goods.num_origin));
  view_.percent.SetActive(figures.percent.has_value());
  view_.percent.SetLabel(Format("%s%%", figures.percent.value_or(0)));

  view_.baseGold.SetLabel(numberFormat(goods.num_origin));
  view_.bonusGold.SetLabel(numberFormat(figures.bonusGold));
  view_.bonusPrompt.SetLabel(Format(
      _txt("[8EABEE]购买任意商品赠送[F9D441]%s%%[-],每人仅有1次机会[-]"), figures.bonusPercent));
}

void OfferCtrl::OnSwitchClick() {
  // Wraps round after the last level: with three levels, 2 goes back to 0. The remainder needs at
  // least one level, which GoldOffer::Of ensures.
  offer_.shown = (offer_.shown + 1) % offer_.levels.size();
  SetView();
}

void OfferCtrl::OnBuyClick() {
  const auto& [goods, figures, choices] = offer_.levels[offer_.shown];
  // The purchase is named by namedGold, which can differ from the gold on the label when the offer
  // has no rate.
  BuyOffer({.payScene = scene_,
            .goodsName = GoldName(figures.namedGold),
            .choices = choices,
            .giftmulti = offer_.giftmulti,
            .goodNum = form_.recommendsAsMuch ? goods.num_origin : 0,
            .isHideGoogle = !form_.recommends});
}

}  // namespace meja
