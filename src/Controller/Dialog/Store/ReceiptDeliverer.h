// Keeps one app store's receipts on the device until the server has confirmed them. Each player has
// a list of their own, which outlasts restarts.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "Host/Runtime/Json.h"
#include "Host/Runtime/Task.h"
#include "Host/Sdk/Billing.h"

namespace meja {

class ReceiptDeliverer {
 public:
  explicit ReceiptDeliverer(PayChannel store) : store_(store) {}

  // Writes the receipt down first, then delivers it, if its buyer is still signed in.
  void Take(int64_t buyerId, const Json& receipt);
  // Starts on the signed-in player's oldest receipt; each success starts the next. One that is
  // still unconfirmed when its retries are over passes on to the receipt behind it.
  void DeliverStored();
  // Oldest first, as the store sent them.
  Json GetOrderCache(int64_t buyerId) const;

 private:
  struct Delivery {
    int64_t buyerId;
    Json receipt;
    bool isConfirmed = false;
    bool passesOn = false;  // One of the stored receipts, taken in turn.
  };

  // The oldest stored receipt that has not been sent since the last success or login.
  void DeliverNext();

  Task Deliver(std::shared_ptr<Delivery> delivery);
  void Send(const std::shared_ptr<Delivery>& delivery);
  void Remove(const Delivery& delivery);
  std::string KeyOf(int64_t buyerId) const;

  PayChannel store_;
  std::set<std::string> sent_;  // Order numbers.
  Scope life_;
};

}  // namespace meja
