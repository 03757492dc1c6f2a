/*
 * Stores receipts under a key for each buyer and sends them until the server accepts them. A new
 * receipt is delivered on its own, while stored ones are taken one after another. Each delivery
 * sends up to twice, and an accepted answer removes the receipt and restarts the walk through the
 * stored ones. The sent_ set keeps a walk from taking the same order twice.
 */
#include "Controller/Dialog/Store/ReceiptDeliverer.h"

#include "Host/Io/KeyValueStore.h"
#include "Host/Runtime/Client.h"
#include "Host/Sdk/Analytics.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Http.h"

namespace meja {
namespace {

// Sends fall at 0 and 5 seconds. An unconfirmed delivery ends at 15 seconds for Google Play and at
// 10 for the other store.
constexpr double kResendSeconds = 5;
constexpr double kReportSeconds = 10;  // After the second send.

bool IsSignedIn(int64_t playerId) { return Player().IsSignedIn() && Player().playerId == playerId; }

}  // namespace

void ReceiptDeliverer::Take(int64_t buyerId, const Json& receipt) {
  Module<KeyValueStore>().Set(KeyOf(buyerId), GetOrderCache(buyerId).Push(receipt).Dump());
  // Leaves passesOn false, so a new receipt that fails does not start a walk through the stored
  // ones.
  life_.Run(Deliver(std::make_shared<Delivery>(Delivery{buyerId, receipt})));
}

void ReceiptDeliverer::DeliverStored() {
  // Forgetting the sent orders gives receipts that were refused earlier another turn.
  sent_.clear();
  DeliverNext();
}

void ReceiptDeliverer::DeliverNext() {
  const int64_t buyerId = Player().playerId;
  const Json stored = GetOrderCache(buyerId);
  for (const Json& receipt : stored.Items()) {
    // The insert both tests and marks the order: it fails for one already taken, and the loop goes
    // on to the next.
    if (!sent_.insert(receipt["orderId"].Text()).second) continue;
    return life_.Run(Deliver(std::make_shared<Delivery>(Delivery{buyerId, receipt, false, true})));
  }
}

Json ReceiptDeliverer::GetOrderCache(int64_t buyerId) const {
  // Rebuilds a list from whatever was parsed, so Push and Items have one to work on.
  return Json::List(Json::Parse(Module<KeyValueStore>().Get(KeyOf(buyerId))).Items());
}

// The delivery is shared between this task and the answer handlers, so a confirmation that comes
// during a wait is seen when the wait ends.
Task ReceiptDeliverer::Deliver(std::shared_ptr<Delivery> delivery) {
  Send(delivery);
  co_await Seconds(kResendSeconds);
  if (delivery->isConfirmed) co_return;
  Send(delivery);
  // The last answer has time to come before anything follows.
  co_await Seconds(store_ == PayChannel::GooglePlay ? kReportSeconds : kResendSeconds);
  if (delivery->isConfirmed) co_return;
  if (store_ == PayChannel::GooglePlay) Module<Analytics>().ReportError(delivery->receipt.Dump());
  // A receipt that the server keeps refusing, such as one that the app store restored for another
  // account, must not hold back those behind it.
  if (delivery->passesOn && IsSignedIn(delivery->buyerId)) DeliverNext();
}

void ReceiptDeliverer::Send(const std::shared_ptr<Delivery>& delivery) {
  // It would go out in another player's name; it waits for its buyer's next login.
  if (!IsSignedIn(delivery->buyerId)) return;
  const auto done = [this, delivery](const Json& answer) {
    if (!IsOk(answer)) return;
    // Set before the restart below, so the waiting Deliver stops without a resend.
    delivery->isConfirmed = true;
    Remove(*delivery);
    if (IsSignedIn(delivery->buyerId)) DeliverStored();
  };
  const auto field = [&](std::string_view key) { return delivery->receipt[key].Text(); };
  if (store_ == PayChannel::GooglePlay) {
    Http().GooglePay(life_, field("orderId"), field("glOrderId"), field("signedData"),
                     field("signature"), done);
  } else {
    Http().ApplePay(life_, field("orderId"), field("transactionId"), field("transactionReceipt"),
                    done);
  }
}

void ReceiptDeliverer::Remove(const Delivery& delivery) {
  // Reads the store again, since Take may have added receipts after this one was sent. All entries
  // with the same order number go, and nothing is written when none matched.
  std::vector<Json> receipts = GetOrderCache(delivery.buyerId).Items();
  const auto removed = std::erase_if(receipts, [&](const Json& receipt) {
    return receipt["orderId"].Text() == delivery.receipt["orderId"].Text();
  });
  if (removed > 0)
    Module<KeyValueStore>().Set(KeyOf(delivery.buyerId), Json::List(receipts).Dump());
}

// Player 42 on Google Play gets "googlepay_result_42". A changed prefix would lose sight of
// receipts already stored.
std::string ReceiptDeliverer::KeyOf(int64_t buyerId) const {
  const char* prefix = store_ == PayChannel::GooglePlay ? "googlepay_result_" : "applepay_result_";
  return prefix + std::to_string(buyerId);
}

}  // namespace meja
