/*
 * Shows and sells the first pay choice of one scene in the player's own box. Show and Buy each
 * look the offer up afresh, so Buy needs nothing kept from Show.
 */
#include "Controller/Dialog/Room/OwnBoxOffer.h"

#include "Common/Functions.h"
#include "Controller/Dialog/Store/PayOffer.h"
#include "Controller/Dialog/Store/PriceText.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GoodsCatalog.h"

namespace meja::OwnBoxOffer {
namespace {

constexpr PaymentScene kScene = PaymentScene::Fastpay_RoomPlayer;

PayOfferCode FirstCode() {
  const auto gift = Config().GetGiftByPayScene(kScene);
  // Without a gift or a choice in it, the result is a default code, and Show then goes by whether
  // its goodsId finds any goods.
  return gift && !gift->mode_list.empty() ? gift->mode_list.front() : PayOfferCode();
}

}  // namespace

void Show(const OwnOfferView& view) {
  const PayOfferCode code = FirstCode();
  const auto goods = Goods().GetGoodsById(code.goodsId);
  view.root.SetActive(static_cast<bool>(goods));
  if (!goods) return;
  view.lbGold.SetLabel("+" + numberString(code.gold));
  view.btnBuy.SetLabel(PriceText(*goods, PriceForm::CurrencySpaceFull));
  // Comes after the early return, so an offer that stays hidden is not reported as seen.
  ReportPayView(kScene);
}

void Buy() {
  BuyOffer(
      {.payScene = kScene, .goodsName = GoldName(FirstCode().gold), .choices = ChoicesOf(kScene)});
}

}  // namespace meja::OwnBoxOffer
