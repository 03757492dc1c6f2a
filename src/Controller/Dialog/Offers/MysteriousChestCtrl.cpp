/*
 * Runs the chest dialog from the offer to the result. New gathers the price and the purchase, a
 * tap remembers its chest and starts the payment, and OpenChest applies the delivery that comes
 * back. tapped_ links the two: with it the result is revealed on the chests, without it only the
 * reward pop-up appears. RefreshChest puts the chests back for another round.
 */
#include "Controller/Dialog/Offers/MysteriousChestCtrl.h"

#include "Common/Amount.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Controller/Dialog/Store/PriceText.h"
#include "Controller/RewardEffectCtrl.h"
#include "Host/Io/AppConst.h"
#include "Host/Runtime/EventBus.h"
#include "Host/Scene/Markup.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Data/GoodsCatalog.h"

namespace meja {
namespace {

constexpr double kShakeTurnSeconds = 2;
constexpr double kTapSeconds = 1;
constexpr double kLidSeconds = 0.8;
constexpr Color kMissed{0.5, 0.5, 0.5};

// Without a customer service id the prompt names the price alone. The id is escaped because the
// label reads markup.
std::string PricePrompt(const std::string& price) {
  const std::string lineId = EscapeMarkup(Module<AppConst>().customerServiceLineId);
  if (lineId.empty()) return Format(_txt("需要花费%s"), price);
  return Format(_txt("[FDA0A0]需要花费[FFC600]%s[-]，官方lineID:[-]%s"), price, lineId);
}

void ShowWin(int64_t gold) { Module<RewardEffectCtrl>().New({.money = gold}); }

}  // namespace

ChestDelivery ChestDelivery::Read(const Json& record) {
  return {ReadAmount(record["box1"], 0),
          {ReadAmount(record["box2"], 0), ReadAmount(record["box3"], 0)},
          ReadBalance(record["money"])};
}

void MysteriousChestCtrl::New(PaymentScene scene) {
  if (IsOpen()) return;
  // A scene without a gift is treated as one with an empty list, so both cases reach DoAction
  // below.
  const auto codes = Config().GetGiftByPayScene(scene).value_or(PaySceneGift()).mode_list;
  const auto goods = codes.empty() ? std::nullopt : Goods().GetGoodsById(codes.front().goodsId);
  if (!goods) return DoAction();
  Dialog::New({.price = PriceText(*goods, PriceForm::CurrencyShort),
               .shownGold = codes.front().gold,
               .purchase = {.payScene = scene,
                            .goodsName = _txt("神秘宝箱"),
                            .choices = ChoicesOf(scene),
                            .isHideGoogle = true}});
}

void MysteriousChestCtrl::OnCreate() {
  for (std::size_t i = 0; i < view_.chests.size(); ++i) {
    view_.chests[i].root.AddClick(opening(), [this, i] { OnChestClick(i); });
  }
  AddClick(view_.btnRefresh, [this] {
    RefreshChest();
    shaking_.Restart(Shake());
  });
  view_.pricePrompt.SetLabel(PricePrompt(request_.price));
  view_.amount.SetLabel(numberFormat(request_.shownGold));
  RefreshChest();
  ReportPayView(request_.purchase.payScene);
}

// The shaking invites a tap, so it does not start while a tapped chest waits for its result.
void MysteriousChestCtrl::OnShown() {
  if (!tapped_) shaking_.Restart(Shake());
}

void MysteriousChestCtrl::OnCloseClick() {
  for (const ChestView& chest : view_.chests) chest.effect.SetActive(false);
  Dismiss();
}

// Shakes one chest at a time, in turn and without end; it stops only when its scope is cleared or
// restarted. With three chests the order is 0, 1, 2, 0.
Task MysteriousChestCtrl::Shake() {
  for (std::size_t turn = 0;; turn = (turn + 1) % view_.chests.size()) {
    view_.chests[turn].root.PlayAnimation("shake");
    co_await Seconds(kShakeTurnSeconds);
  }
}

void MysteriousChestCtrl::OnChestClick(std::size_t index) {
  // A second tap within a second is dropped, so a double tap does not start two payments.
  if (!IsActive() || IsTouchDelay(kTapSeconds)) return;
  shaking_.Clear();
  // Set before the purchase starts, since OpenChest reads it to know which chest to open.
  tapped_ = index;
  BuyOffer(request_.purchase);
}

void MysteriousChestCtrl::OpenChest(const ChestDelivery& delivery) {
  Config().StopUnfold(AutoOffer::Mysterious);
  // A delivery without a balance leaves the player's gold as it was.
  Player().money = delivery.money.value_or(Player().money);
  Bus().Publish(EventMessage::Update_Player);

  // Taking the index also empties it, so one tap is revealed once. OnClose empties it too, and a
  // delivery that arrives after that shows its win at once.
  const auto winner = std::exchange(tapped_, std::nullopt);
  if (!winner) return ShowWin(delivery.won);
  Reveal(*winner, delivery);
  // The win is shown even when the dialog goes before the lid is up.
  life().After(kLidSeconds, [won = delivery.won] { ShowWin(won); });
}

// The winner's chest shows the win and the others take the missed amounts in order. With winner 1
// and missed amounts 10 and 20, chest 0 shows 10 and chest 2 shows 20. There are only two missed
// amounts, so this holds for exactly three chests and a winner among them.
void MysteriousChestCtrl::Reveal(std::size_t winner, const ChestDelivery& delivery) {
  auto missed = delivery.missed.begin();
  for (std::size_t i = 0; i < view_.chests.size(); ++i) {
    const ChestView& chest = view_.chests[i];
    chest.root.SetButton(false);
    chest.money.SetActive(true);
    chest.money.SetLabel(numberFormat(i == winner ? delivery.won : *missed++));
    chest.effect.SetActive(i == winner);
    chest.picture.SetColor(i == winner ? Color() : kMissed);
    // The lid takes as long as OpenChest waits before the pop-up, so the win appears once the lid
    // is up.
    chest.picture.Set("seconds", kLidSeconds);
    chest.picture.PlayFrame();
  }
  view_.resultPrompt.SetLabel(Format(_txt("[FDA0A0]恭喜您获得了[FFC600]%s[-]金币，再来一次![-]"),
                                     numberFormat(delivery.won)));
  view_.pricePrompt.SetActive(false);
  view_.resultPrompt.SetActive(true);
  view_.btnRefresh.SetActive(true);
}

// Undoes what Reveal sets, so a change to one needs its match in the other. It also gives a new
// view its starting state.
void MysteriousChestCtrl::RefreshChest() {
  for (const ChestView& chest : view_.chests) {
    chest.root.SetButton(true);
    chest.money.SetActive(false);
    chest.effect.SetActive(false);
    // Stopped before the sprite is set, so that a running lid animation does not draw over the
    // closed chest.
    chest.picture.StopAnimation("frame");
    chest.picture.SetColor({});
    chest.picture.SetSprite("chest_1");
  }
  view_.pricePrompt.SetActive(true);
  view_.resultPrompt.SetActive(false);
  view_.btnRefresh.SetActive(false);
}

}  // namespace meja
