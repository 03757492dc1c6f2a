/*
 * Builds pay choices from a scene's gift or a price group, and decides whether an offer goes
 * straight to Checkout or through the pay-mode dialog. Both routes make the request with
 * PayOffer::Purchase.
 */
#include "Controller/Dialog/Store/PayOffer.h"

#include "Common/LogEvent.h"
#include "Common/Paymode.h"
#include "Controller/Dialog/Store/PayModeSelectCtrl.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GoodsCatalog.h"
#include "Http/Http.h"

namespace meja {

std::vector<PayChoice> ChoicesOf(PaymentScene scene) {
  std::vector<PayChoice> choices;
  // A scene without a gift gets an empty one, so the loop adds nothing and BuyOffer later returns
  // at once.
  const PaySceneGift gift = Config().GetGiftByPayScene(scene).value_or(PaySceneGift());
  for (const PayOfferCode& code : gift.mode_list) {
    choices.push_back({code.goodsId, code.modeId, code.giftId});
  }
  return choices;
}

std::vector<PayChoice> ChoicesOf(const PriceGroup& group) {
  std::vector<PayChoice> choices;
  for (const StoreGoods& goods : group) choices.push_back({goods.id, goods.mode_id});
  return choices;
}

PurchaseRequest PayOffer::Purchase(const PayChoice& choice) const {
  // The values are positional and must follow the field order of PurchaseRequest. The gift id is
  // the choice's own, not the offer's.
  return {payScene, choice.goods_id, goodsName, choice.gift_id, pestaId, giftmulti};
}

void BuyOffer(const PayOffer& offer) {
  if (offer.choices.empty()) return;
  const PayChoice& first = offer.choices.front();
  if (!Goods().GetGoodsById(first.goods_id)) return;
  // With asksForAppStore set, a default in another native mode still opens the selection; without
  // it, that default is bought at once.
  if (offer.asksForAppStore ? first.mode_id == Paymode::GooglePay : IsNativePay(first.mode_id)) {
    Module<Checkout>().QuickBuy(offer.Purchase(first));
  } else {
    Module<PayModeSelectCtrl>().New(offer);
  }
}

std::string GoldName(const TextValue& amount) {
  return Format(_txt("%s金币"), numberString(amount));
}

void ReportPayView(PaymentScene scene) {
  Http().ReportEvent(LogEvent::Event_PayViewShow, {{"scene", SceneTag(scene)}});
}

}  // namespace meja
