// The offers with a side of their own: the first purchase, which is had once, and the mystery
// chest.
#include <algorithm>

#include "Net/BroadcastType.h"
#include "standin/Store/Orders.h"
#include "standin/Store/Shelves.h"

namespace meja::standin {
namespace {

constexpr int64_t kChestStep = 100'000;

bool HadFirstPay(Orders& orders, const Account& player) {
  return std::ranges::any_of(orders.all(), [&player](const Order& order) {
    return order.buyer == &player && order.paidAt != 0 && order.scene.starts_with("Firstpay");
  });
}

// A chest holds at least the goods' own gold, and at most what the offer shows.
void OpenChests(Server& server, Account& buyer, const Order& order) {
  const int64_t least = order.goods.num_real;
  const int steps =
      static_cast<int>((ShelfOf(server).GoldOf(order.goods, order.attach) - least) / kChestStep);
  const auto draw = [&] { return least + server.random().Int(0, steps) * kChestStep; };
  const int64_t won = draw();
  buyer.gold.CreditOnce(order.dealno, won);
  server.Broadcast(
      buyer, MsgType::GetChest,
      {{"box1", won}, {"box2", draw()}, {"box3", draw()}, {"money", buyer.gold.balance()}});
}

}  // namespace

void AddOffers(Server& server) {
  Orders& orders = server.State<Orders>();
  server.Extend("User.login", [&orders](Account& player) {
    return Json{{"switch", Json{{"firstpay", HadFirstPay(orders, player) ? 0 : 1}}}};
  });
  orders.OnDelivery(goodType::mysterious, [&server](Account& buyer, const Order& order) {
    OpenChests(server, buyer, order);
  });
}

}  // namespace meja::standin
