// The stand-in's orders, `server.State<Orders>()`. Each is delivered once, however often it is
// paid.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "Http/Data/StoreGoods.h"
#include "standin/Core/Server.h"

namespace meja::standin {

struct Order {
  std::string dealno;
  Account* buyer = nullptr;
  StoreGoods goods;
  std::string scene;
  Json attach;           // giftId, pestaId, giftmulti, cardNo...
  int64_t paidAt = 0;    // Unix seconds; 0 until it is paid.
  bool isListed = true;  // In the buyer's purchase record.
};

class Orders {
 public:
  using Handler = std::function<void(Account& buyer, const Order& order)>;

  explicit Orders(Server& server) : server_(server) {}

  // What goods of a type bring: the handler credits the buyer and broadcasts the delivery. A type
  // without one cannot be ordered.
  void OnDelivery(int goodsType, Handler deliver) { deliveries_[goodsType] = std::move(deliver); }
  // Runs after every delivery, with the buyer's `paySum` already raised.
  void OnPaid(Handler hook) { paidHooks_.push_back(std::move(hook)); }
  // Gold that an order of the scene brings beside its goods' own, such as the jackpot that a pack
  // buys. It is asked once, as the order is delivered.
  using Extra = std::function<int64_t(Account& buyer, const Order& order)>;
  void OnExtraGold(std::string scene, Extra extra) { extras_[std::move(scene)] = std::move(extra); }
  int64_t ExtraGold(Account& buyer, const Order& order) const {
    const auto found = extras_.find(order.scene);
    return found == extras_.end() ? 0 : found->second(buyer, order);
  }

  // None for goods that nothing delivers.
  const Order* Create(Account& buyer, StoreGoods goods, std::string scene, Json attach);
  const Order* Find(std::string_view dealno) const;
  // The money has come. Does nothing for an unknown order or one that is paid already.
  void Settle(std::string_view dealno);

  std::deque<Order>& all() { return orders_; }

 private:
  Server& server_;
  std::deque<Order> orders_;
  std::map<int, Handler> deliveries_;
  std::vector<Handler> paidHooks_;
  std::map<std::string, Extra, std::less<>> extras_;
};

}  // namespace meja::standin
