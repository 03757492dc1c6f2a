// The store: the goods list, orders and receipts, the payment page and the purchase record.
#include <fmt/chrono.h>
#include <fmt/format.h>

#include <ranges>

#include "Common/Functions.h"
#include "Host/Sdk/Billing.h"
#include "Http/Data/VipConfig.h"
#include "Net/BroadcastType.h"
#include "standin/Store/Orders.h"
#include "standin/Store/Shelves.h"

namespace meja::standin {
namespace {

constexpr int kRefused = 1;
constexpr int kPrepaidCardGoods = 1;
constexpr int kCardWorth = 1;  // Every card buys this level of gold.

struct Item {
  int type;
  int broadcast;
  const char* key;
  int Account::*count;
};

constexpr Item kItems[] = {
    {goodType::horn, MsgType::GetHorn, "horn", &Account::horns},
    {goodType::susunTool, MsgType::GetTrimTool, "sortcard", &Account::sortCards},
    {goodType::remiTool, MsgType::GetTrimTool, "remi_note", &Account::remiNotes},
    {goodType::gapleTool, MsgType::GetTrimTool, "gaple_note", &Account::gapleNotes},
};

std::string PriceOf(const StoreGoods& goods) {
  return goods.currency + " " + numberFormat(goods.price);
}

// A recharge restores the highest level reached, and may raise it.
void RaiseVip(Server& server, Account& buyer) {
  const auto priceOf = [&](int level) {
    return static_cast<int64_t>(VipConfig::GetLevel(level).PaySum(buyer.currency));
  };
  int level = std::max(buyer.vip, buyer.vipMax);
  while (level < VipConfig::MaxLevel && buyer.paySum >= priceOf(level + 1)) ++level;
  buyer.vipMax = level;
  buyer.payUp = std::max<int64_t>(0, priceOf(level + 1) - buyer.paySum);
  if (std::exchange(buyer.vip, level) != level) {
    server.Broadcast(buyer, MsgType::UpdateVip, buyer.VipInfo());
  }
}

void AddDeliveries(Server& server, Orders& orders) {
  orders.OnDelivery(goodType::gold, [&server](Account& buyer, const Order& order) {
    const int64_t gold = GoldOf(order.goods, order.attach);
    buyer.gold.CreditOnce(order.dealno, gold);
    server.Broadcast(buyer, MsgType::UpdateMoney,
                     {{"scene", order.scene},
                      {"money", buyer.gold.balance()},
                      {"msg", "Thank you for your purchase."},
                      {"realnum", gold}});
  });
  for (const Item& item : kItems) {
    orders.OnDelivery(item.type, [&server, item](Account& buyer, const Order& order) {
      const int added = static_cast<int>(order.goods.num_real);
      buyer.*item.count += added;
      server.Broadcast(buyer, item.broadcast,
                       {{item.key, buyer.*item.count}, {std::string(item.key) + "_add", added}});
    });
  }
  orders.OnPaid([&server](Account& buyer, const Order&) { RaiseVip(server, buyer); });
}

Reply CreateOrder(Server& server, Account& buyer, const Json& params) {
  const Json attach = Json::Parse(params["attach"].Text());
  std::optional<StoreGoods> goods = FindGoods(params["goods_id"].Int());
  if (params["goods_id"].Int() == kPrepaidCardGoods) {
    const int mode = attach["mode_id"].Int();
    if (!IsCardWay(mode)) return Reply::Error(kRefused, "Choose your card's issuer first.");
    goods = GoodsOf(mode, goodType::gold).at(kCardWorth);
  }
  const Order* order =
      goods ? server.State<Orders>().Create(buyer, *goods, params["scene"].Text(), attach)
            : nullptr;
  if (!order) return Reply::Error(kRefused, "This item is not on sale.");

  const auto channel = ChannelOf(goods->mode_id);
  // A carrier sends no receipt through the client; the simulated one calls this address instead.
  const std::string transaction = channel == PayChannel::Mimopay
                                      ? server.Url("/pay/settle?order=" + order->dealno)
                                      : "T" + order->dealno;
  return Json{{"dealno", order->dealno},
              {"transaction_id", transaction},
              {"goods_id", goods->id},
              {"mode_id", goods->mode_id},
              {"price", goods->price},
              {"name", goods->name},
              {"pay_url", channel ? "" : server.Url("/pay/page?order=" + order->dealno)},
              {"attach", params["attach"]}};
}

Reply TakeReceipt(Orders& orders, const Account& buyer, int mode, const Json& params) {
  const Order* order = orders.Find(params["dealno"].Text());
  if (!order || order->buyer != &buyer || order->goods.mode_id != mode) {
    return Reply::Error(kRefused);
  }
  orders.Settle(order->dealno);
  return {};
}

std::optional<Page> PaymentPage(Orders& orders, const PageRequest& request) {
  const Order* order = orders.Find(request.query["order"].Text());
  if (!order || IsNativePay(order->goods.mode_id)) return std::nullopt;
  if (request.path == "settle") orders.Settle(order->dealno);
  const std::string action =
      order->paidAt != 0
          ? "Paid. You can go back to the game."
          : fmt::format(R"(<a href="settle?order={}" style="padding:.6em 2em;border-radius:12px;)"
                        R"(background:#2fb36d;color:#fff;text-decoration:none">Pay</a>)",
                        order->dealno);
  return Page{fmt::format(
      R"(<!doctype html><title>Meja payment</title><body style="background:#0b1026;color:#f4f1ea;)"
      R"(font:24px sans-serif;text-align:center;padding-top:15vh"><h1 style="color:#ffd966">{}</h1>)"
      R"(<p>{}</p><p>{}</p><small>Order {}. This page is simulated: no money is charged.</small>)",
      order->goods.name, PriceOf(order->goods), action, order->dealno)};
}

Json PayLog(Server& server, const Account& buyer) {
  Json list = Json::List();
  for (const Order& order : std::views::reverse(server.State<Orders>().all())) {
    if (order.buyer != &buyer || order.paidAt == 0 || !order.isListed) continue;
    const std::time_t local = order.paidAt + server.clock().UtcOffset(order.paidAt);
    list.Push({{"name", order.goods.name},
               {"time", fmt::format("{:%Y-%m-%d %H:%M}", fmt::gmtime(local))},
               {"amount", PriceOf(order.goods)}});
  }
  return {{"list", list}};
}

}  // namespace

void AddStore(Server& server) {
  Orders& orders = server.State<Orders>();
  AddDeliveries(server, orders);
  server.OnMethod("Store.goodsList", [](Account&, const Json&) { return GoodsList(); });
  server.OnMethod("Pay.createOrder", [&server](Account& buyer, const Json& params) {
    return CreateOrder(server, buyer, params);
  });
  server.OnMethod("Pay.googlePay", [&orders](Account& buyer, const Json& params) {
    return TakeReceipt(orders, buyer, Paymode::GooglePay, params);
  });
  server.OnMethod("Pay.applePay", [&orders](Account& buyer, const Json& params) {
    return TakeReceipt(orders, buyer, Paymode::ApplePay, params);
  });
  server.Fixture("Pay.sdkCode", "{}");
  server.OnPage("/pay/",
                [&orders](const PageRequest& request) { return PaymentPage(orders, request); });
  server.OnMethod("Store.paylog",
                  [&server](Account& buyer, const Json&) { return PayLog(server, buyer); });
  server.OnMethod("Store.DelPaylog", [&orders](Account& buyer, const Json&) {
    for (Order& order : orders.all()) {
      if (order.buyer == &buyer && order.paidAt != 0) order.isListed = false;
    }
    return Json::Object();
  });
}

}  // namespace meja::standin
