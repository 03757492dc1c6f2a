/*
 * Keeps orders from creation to payment. Create stores an unpaid one under a fresh number, and
 * Settle stamps it paid, raises the buyer's recharge sum, then runs the delivery handler and after
 * it the paid hooks.
 */
#include "standin/Store/Orders.h"

#include "standin/Store/Shelves.h"

#include <algorithm>

namespace meja::standin {
namespace {

constexpr std::size_t kFirstDealno = 880'001;

}  // namespace

const Order* Orders::Create(Account& buyer, StoreGoods goods, std::string scene, Json attach) {
  if (!deliveries_.contains(goods.type)) return nullptr;
  // Numbers follow the count of orders: the first is 880001, the third 880003. Erasing an order
  // would make a number repeat.
  orders_.push_back({std::to_string(kFirstDealno + orders_.size()), &buyer, std::move(goods),
                     std::move(scene), std::move(attach)});
  // A deque keeps its elements in place when it grows at the end, so this pointer outlasts later
  // orders.
  return &orders_.back();
}

const Order* Orders::Find(std::string_view dealno) const {
  const auto found = std::ranges::find(orders_, dealno, &Order::dealno);
  return found == orders_.end() ? nullptr : &*found;
}

void Orders::Settle(std::string_view dealno) {
  const auto order = std::ranges::find(orders_, dealno, &Order::dealno);
  if (order == orders_.end() || order->paidAt != 0) return;
  order->paidAt = server_.clock().UnixSeconds();
  Account& buyer = *order->buyer;
  buyer.paySum += ShelfOf(server_).VipWorth(order->goods.price);
  // Create refused types without a handler, so the lookup finds one.
  deliveries_.at(order->goods.type)(buyer, *order);
  for (const Handler& hook : paidHooks_) hook(buyer, *order);
}

}  // namespace meja::standin
