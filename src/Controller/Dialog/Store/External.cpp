/*
 * Passes orders to a payment page or the device's billing, and passes the results on to the
 * overlay, the receipt deliverers and the event bus. The constructor sets the listeners, so they
 * are in place before `Setup` starts the billing, whose start results arrive by the same path as
 * payments. An order given to the billing is also kept, and a later receipt is compared with it to
 * find the buyer.
 */
#include "Controller/Dialog/Store/External.h"

#include "Common/EventMessage.h"
#include "Common/PartnerLog.h"
#include "Common/Paymode.h"
#include "Controller/Dialog/Store/PayLoadingCtrl.h"
#include "Host/Io/Files.h"
#include "Host/Sdk/PhotoPicker.h"
#include "Host/Sdk/WebView.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Data/GoodsCatalog.h"

namespace meja {
namespace {

// Renames the server's fields to those the billing takes, such as "dealno" to "orderId". It also
// notes who is signed in now, which OnPaid needs later.
Json HostPayOrder(const Json& order) {
  Json hostOrder{{"orderId", order["dealno"]},   {"transactionId", order["transaction_id"]},
                 {"goodsId", order["goods_id"]}, {"paymode", order["mode_id"]},
                 {"price", order["price"]},      {"name", order["name"]},
                 {"pay_url", order["pay_url"]},  {"playerId", Player().playerId}};
  if (!order.Has("attach")) return hostOrder;
  const Json attach = Json::Parse(order["attach"].Text());
  for (const char* key : {"identifier", "currency", "cardNo", "seriaNo"}) {
    hostOrder.Set(key, attach[key].Text());
  }
  return hostOrder;
}

bool IsBareFileName(std::string_view name) {
  // The explicit length keeps the null character in the set; without it the view would end before
  // that character.
  constexpr std::string_view kSeparators("/\\\0", 3);
  // The name is appended to the cache folder's path, so it must not lead elsewhere: "cat.jpg"
  // passes, "../cat.jpg" does not.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(kSeparators) == name.npos;
}

PayLoadingCtrl& Overlay() { return Module<PayLoadingCtrl>(); }

}  // namespace

External::External() {
  Module<Billing>().SetListener(
      {life_, [this](PayChannel channel, const Json& result) { OnPayResult(channel, result); }});
  Module<WebView>().SetListener(
      {life_, [](const Json& message) { Bus().Publish(EventMessage::Web_Message, message); }});
}

void External::Setup() {
  Module<Billing>().Init(PayChannel::GooglePlay);
  Module<Billing>().Init(PayChannel::AppStore);
  google_.DeliverStored();
  apple_.DeliverStored();
}

void External::Destroy() { Module<Billing>().UnInit(PayChannel::GooglePlay); }

void External::CallPay(const Json& order) {
  const std::string dealno = order["dealno"].Text();
  if (const std::string page = order["pay_url"].Text(); !page.empty()) {
    Overlay().PageOpened();
    Module<WebView>().OpenWebView(page, {life_, [] { Overlay().PayFinish(); }});
  } else if (const auto channel = ChannelOf(order["mode_id"].Int())) {
    // Stored before `Pay`, because the result is matched against it.
    lastOrder_ = HostPayOrder(order);
    Module<Billing>().Pay(*channel, lastOrder_);
    Overlay().SetDealno(dealno);
  }
  LogLumioEvent(LumioEvent::PurchaseStart, dealno);
}

void External::OnPayResult(PayChannel channel, const Json& result) {
  // True for every channel except Mimopay, so Google Play counts here as well.
  const bool isAppStore = channel != PayChannel::Mimopay;
  switch (static_cast<PaymentCode>(result["code"].Int(-1))) {
    case PaymentCode::Success:
      // The receipt is taken first; then success falls through to the overlay step that it shares
      // with failure.
      OnPaid(channel, result);
      [[fallthrough]];
    case PaymentCode::Failure:
      Overlay().PayCompleted(result);
      break;
    case PaymentCode::Cancel:
      if (isAppStore) {
        Overlay().PayCancelled();
      } else {
        Overlay().PayFinish();
      }
      break;
    case PaymentCode::InitSuccess:
      // Prices can be asked for only once the channel's billing has started.
      if (isAppStore) Goods().QueryPrices(channel);
      break;
    case PaymentCode::InitFailure:
      break;
  }
}

void External::OnPaid(PayChannel channel, const Json& receipt) {
  // The buyer may have been signed out while the store's sheet was up.
  const bool isLastOrder = receipt["orderId"].Text() == lastOrder_["orderId"].Text();
  // If player 7 orders and player 9 is signed in when the receipt comes, a matching order id
  // credits 7. A receipt from any other order goes to whoever is signed in.
  const int64_t buyerId =
      isLastOrder ? lastOrder_["playerId"].Int64(Player().playerId) : Player().playerId;
  // Returns early, so an App Store purchase is not logged here. Google Play receipts are both
  // taken and logged, and Mimopay has no receipt to take.
  if (channel == PayChannel::AppStore) return apple_.Take(buyerId, receipt);
  if (channel == PayChannel::GooglePlay) google_.Take(buyerId, receipt);
  Module<Analytics>().LogPurchase(lastOrder_["price"].Number(), lastOrder_["currency"].Text());
}

void External::OpenImages() {
  Module<PhotoPicker>().OpenImages(
      {life_, [this](const PickedPhoto& photo) { SelectPhotoResult(photo); }});
}

void External::SelectPhotoResult(const PickedPhoto& photo) {
  // A pick that failed publishes nothing, so listeners hear only of usable pictures.
  if (!photo.ok || !IsBareFileName(photo.name)) return;
  Bus().Publish(EventMessage::Select_Photo, DataPath() + "cache/" + photo.name);
}

}  // namespace meja
