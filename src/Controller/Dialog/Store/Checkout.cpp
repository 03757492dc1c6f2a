/*
 * Takes a purchase from the tap to the payment bridge. A quick purchase passes a tap delay, a
 * question for SMS payments and the payment overlay, and then asks the server for an order, which
 * goes on to `External`. The goods are looked up again by id just before the order. A prepaid card
 * goes straight from the tap delay to the order.
 */
#include "Controller/Dialog/Store/Checkout.h"

#include "Common/Functions.h"
#include "Common/Paymode.h"
#include "Controller/Dialog/Store/External.h"
#include "Controller/Dialog/Store/PayLoadingCtrl.h"
#include "Controller/Dialog/Store/PriceText.h"
#include "Controller/MessageBox.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GoodsCatalog.h"
#include "Http/Http.h"

namespace meja {
namespace {

constexpr double kDebounceSeconds = 2;
// Every card order uses this goods id; the card number and the mode travel in the attachment.
constexpr int kPrepaidCardGoods = 1;

bool AsksBeforeSms() {
  const FlagTable& switches = Config().switches;
  // A missing flag counts as yes: only "payconfirm" present with the value 0 turns the question
  // off.
  return !switches.Has("payconfirm") || switches.Get("payconfirm") != 0;
}

// `External` reads "identifier" and "currency" from an order's attachment, so these keys must keep
// their names. The optional keys are left out when unset.
Json AttachOf(const PurchaseRequest& request, const StoreGoods& goods) {
  Json attach;
  if (request.gift_id) attach.Set("giftId", *request.gift_id);
  if (request.pestaId) attach.Set("pestaId", *request.pestaId);
  if (!request.giftmulti.empty()) attach.Set("giftmulti", request.giftmulti);
  return attach.Set("identifier", goods.identifier).Set("currency", goods.currency);
}

}  // namespace

void Checkout::QuickBuy(const PurchaseRequest& request) {
  if (IsTouchDelay(kDebounceSeconds)) return;
  const auto goods = Goods().GetGoodsById(request.goods_id);
  if (!goods) return;
  if (!IsSmsWay(goods->mode_id) || !AsksBeforeSms()) return QuickPayment(request);
  const std::string question =
      Format(_txt("你确定要花%s购买\n%s吗？"), ListPrice(*goods, PriceForm::ShortCurrency),
             request.goodsName);
  // The callback holds its own copy of the request, because the caller's may be gone by the time
  // the player answers.
  Boxes().CreateMessage2(_txt("温馨提示"), question,
                         {life_, [this, request] { QuickPayment(request); }});
}

void Checkout::QuickPayment(const PurchaseRequest& request) {
  auto& overlay = Module<PayLoadingCtrl>();
  // With "paycancel" on, the overlay receives the order step as a callback and decides when it
  // runs; otherwise the order is requested at once.
  if (Config().switches.IsOn("paycancel")) {
    overlay.New({life_, [this, request] { DoQuickPayment(request); }});
  } else {
    overlay.New();
    DoQuickPayment(request);
  }
}

void Checkout::DoQuickPayment(const PurchaseRequest& request) {
  // A new goods list may have come while the player made up their mind.
  const auto goods = Goods().GetGoodsById(request.goods_id);
  // The overlay is already open here, so every way out that brings no payment has to close it.
  if (!goods) return Module<PayLoadingCtrl>().Close();
  Http().CreateOrder(life_, goods->id, SceneTag(request.payScene), AttachOf(request, *goods).Dump(),
                     [](const Json& answer) {
                       if (!IsOk(answer)) return Module<PayLoadingCtrl>().Close();
                       Module<External>().CallPay(answer);
                     });
}

void Checkout::DoCardHandler(const std::string& cardNo, int mode, PaymentScene scene) {
  if (IsTouchDelay(kDebounceSeconds) || cardNo.empty()) return;
  const Json attach{{"cardNo", cardNo}, {"mode_id", mode}};
  Http().CreateOrder(life_, kPrepaidCardGoods, SceneTag(scene), attach.Dump(),
                     [](const Json& answer) {
                       if (IsOk(answer)) Module<External>().CallPay(answer);
                     });
}

}  // namespace meja
