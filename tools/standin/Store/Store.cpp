// The store: the goods list, orders and receipts, the payment page and the purchase record.
#include <fmt/chrono.h>
#include <fmt/format.h>

#include <ranges>

#include "Common/Functions.h"
#include "Host/Sdk/Billing.h"
#include "Http/Data/VipConfig.h"
#include "Net/BroadcastType.h"
#include "standin/Core/Wording.h"
#include "standin/Store/Orders.h"
#include "standin/Store/Shelves.h"

namespace meja::standin {
namespace {

constexpr int kRefused = 1;
// Not a product's id: it asks for gold by prepaid card, and the attach's mode_id says whose card
// it is.
constexpr int kPrepaidCardGoods = 1;
constexpr int kCardWorth = 1;  // Every card buys this level of gold.

// A prop that is just a number on the account. `count` points to the member that holds it, so one
// handler serves them all.
struct Item {
  int type;
  int broadcast;
  const char* key;
  int Account::*count;
};

// The key names the new total in the broadcast, and with "_add" the number just bought: "horn" and
// "horn_add". The three tools share a message type, so the key is what tells them apart.
constexpr Item kItems[] = {
    {goodType::horn, MsgType::GetHorn, "horn", &Account::horns},
    {goodType::susunTool, MsgType::GetTrimTool, "sortcard", &Account::sortCards},
    {goodType::remiTool, MsgType::GetTrimTool, "remi_note", &Account::remiNotes},
    {goodType::gapleTool, MsgType::GetTrimTool, "gaple_note", &Account::gapleNotes},
};

std::string PriceOf(const StoreGoods& goods) {
  return goods.currency + " " + numberFormat(goods.price);
}

// What the order's offer or store row promised, in English.
std::string NameOf(const Server& server, const Order& order) {
  // Gold is named by what the order really brings under its offer, which can differ from the name
  // that the goods carry.
  if (order.goods.type != goodType::gold) return order.goods.name;
  return numberString(ShelfOf(server).GoldOf(order.goods, order.attach)) + " gold";
}

// The store's rows promise a VIP the extra gold of the level, as the VIP centre says; an offer
// promises the amount that it shows.
int64_t GoldWithVipBonus(const Account& buyer, std::string_view scene, int64_t gold) {
  // The scene's first letters decide, so all scenes that begin with "Store" count as store rows.
  // The division drops fractions.
  if (!scene.starts_with("Store")) return gold;
  return gold + gold * VipConfig::GetLevel(buyer.vip).goldPercent / 100;
}

// A recharge restores the highest level reached, and may raise it.
void RaiseVip(Server& server, Account& buyer) {
  // Levels are compared in the buyer's own currency.
  const auto sumOf = [&](int level) { return VipConfig::GetLevel(level).PaySum(buyer.currency); };
  // Starts from the best level ever held, so a lapsed VIP gets it back with any payment. The loop
  // can then pass several levels at once if the sum is enough.
  int level = std::max(buyer.vip, buyer.vipMax);
  while (level < VipConfig::MaxLevel && buyer.paySum >= sumOf(level + 1)) ++level;
  buyer.vipMax = level;
  buyer.payUp = std::max(0.0, sumOf(level + 1) - buyer.paySum);
  // Stores the new level and compares it with the old one in one go; nothing is broadcast when the
  // level stays the same.
  if (std::exchange(buyer.vip, level) != level) {
    server.Broadcast(buyer, MsgType::UpdateVip, buyer.VipInfo());
  }
}

// Only types with a handler can be ordered, so a new product also needs a delivery, either here or
// where its feature is set up.
void AddDeliveries(Server& server, Orders& orders) {
  orders.OnDelivery(goodType::gold, [&server](Account& buyer, const Order& order) {
    const int64_t promised = ShelfOf(server).GoldOf(order.goods, order.attach);
    const int64_t withBonus = GoldWithVipBonus(buyer, order.scene, promised);
    // The extra is asked for only here and is added after the VIP bonus, so it is not multiplied
    // by it. With 8 million promised, a 10 percent level and an extra of 1 million, the buyer gets
    // 9.8 million.
    const int64_t gold = withBonus + server.State<Orders>().ExtraGold(buyer, order);
    // Credited before the broadcast, which reads the balance with the new gold in it.
    buyer.gold.CreditOnce(order.dealno, gold);
    // The reward pop-up shows `realnum`; the message names the bonus that it holds.
    const auto message = withBonus > promised ? "Your {} gold has arrived, VIP bonus included."
                                              : "Your {} gold has arrived.";
    server.Broadcast(buyer, MsgType::UpdateMoney,
                     {{"scene", order.scene},
                      {"money", buyer.gold.balance()},
                      {"msg", fmt::format(fmt::runtime(message), numberString(gold))},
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
  // Hooks run after the delivery, so the payment that lifts a buyer to a new level still gets the
  // bonus of the old one.
  orders.OnPaid([&server](Account& buyer, const Order&) { RaiseVip(server, buyer); });
}

// Only records the order and tells the client how to pay. Nothing is delivered until a receipt or
// the payment page settles it.
Reply CreateOrder(Server& server, Account& buyer, const Json& params) {
  const Json attach = Json::Parse(params["attach"].Text());
  const Shelf& shelf = ShelfOf(server);
  std::optional<StoreGoods> goods = shelf.Find(params["goods_id"].Int());
  if (params["goods_id"].Int() == kPrepaidCardGoods) {
    const int mode = attach["mode_id"].Int();
    // The mode comes from the client, so it must be both a card way and one that this market has.
    if (!IsCardWay(mode) || !std::ranges::count(shelf.modes, mode)) {
      return Reply::Error(kRefused, "Choose your card's issuer first.");
    }
    // The card's own value plays no part: level 1 is the second gold row, 8 million before
    // bonuses.
    goods = shelf.GoodsOf(mode, goodType::gold).at(kCardWorth);
  }
  // Null either for goods that the shelf lacks or for a type that nothing delivers; the buyer gets
  // the same answer to both.
  const Order* order =
      goods ? server.State<Orders>().Create(buyer, *goods, params["scene"].Text(), attach)
            : nullptr;
  if (!order) return Reply::Error(kRefused, "This item is not on sale.");

  const auto channel = ChannelOf(goods->mode_id);
  // A carrier sends no receipt through the client; the simulated one calls this address instead.
  const std::string transaction = channel == PayChannel::Mimopay
                                      ? server.Url("/pay/settle?order=" + order->dealno)
                                      : "T" + order->dealno;
  // A pay mode without a channel is paid on the page, so only then is pay_url filled.
  return Json{{"dealno", order->dealno},
              {"transaction_id", transaction},
              {"goods_id", goods->id},
              {"mode_id", goods->mode_id},
              {"price", goods->price},
              {"name", NameOf(server, *order)},
              {"pay_url", channel ? "" : server.Url("/pay/page?order=" + order->dealno)},
              {"attach", params["attach"]}};
}

// An order settles only for its own buyer and through its own pay mode; otherwise the refusal does
// not say which check failed. A repeated receipt is answered like the first, since Settle passes
// over a paid order.
Reply TakeReceipt(Orders& orders, const Account& buyer, int mode, const Json& params) {
  const Order* order = orders.Find(params["dealno"].Text());
  if (!order || order->buyer != &buyer || order->goods.mode_id != mode) {
    return Reply::Error(kRefused);
  }
  orders.Settle(order->dealno);
  return {};
}

// In the buyer's language. Its texts hold no markup, and names and numbers hold none of "<&".
std::optional<Page> PaymentPage(Server& server, const PageRequest& request) {
  Orders& orders = server.State<Orders>();
  const Order* order = orders.Find(request.query["order"].Text());
  if (!order || IsNativePay(order->goods.mode_id)) return std::nullopt;
  // Settled before the page is written. The pointer is to the stored order itself, so paidAt below
  // is already set and the page says "Paid" in place of the button. Loading it again delivers
  // nothing more.
  if (request.path == "settle") orders.Settle(order->dealno);
  const auto words = [order](std::string_view english) {
    return Reword(english, order->buyer->language);
  };
  // The link is relative: from /pay/page it leads to /pay/settle, which this same function
  // answers.
  const std::string action =
      order->paidAt != 0
          ? words("Paid. You can go back to the game.")
          : fmt::format(R"(<a href="settle?order={}" style="padding:.6em 2em;border-radius:12px;)"
                        R"(background:#2fb36d;color:#fff;text-decoration:none">{}</a>)",
                        order->dealno, words("Pay"));
  return Page{fmt::format(
      R"(<!doctype html><title>{}</title><body style="background:#0b1026;color:#f4f1ea;)"
      R"(font:24px sans-serif;text-align:center;padding-top:15vh"><h1 style="color:#ffd966">{}</h1>)"
      R"(<p>{}</p><p>{}</p><small>{}</small>)",
      words("Meja payment"), words(NameOf(server, *order)), PriceOf(order->goods), action,
      words(fmt::format("Order {}. This page is simulated: no money is charged.", order->dealno)))};
}

// Newest first by creation, not by payment: an old order paid today keeps its old place.
Json PayLog(Server& server, const Account& buyer) {
  Json list = Json::List();
  for (const Order& order : std::views::reverse(server.State<Orders>().all())) {
    if (order.buyer != &buyer || order.paidAt == 0 || !order.isListed) continue;
    // The zone's offset is added first and the sum is then printed as if it were UTC. With an
    // offset of 25'200 seconds, 20:00 UTC shows as 03:00 on the next day.
    const std::time_t local = order.paidAt + server.clock().UtcOffset(order.paidAt);
    list.Push({{"name", NameOf(server, order)},
               {"time", fmt::format("{:%Y-%m-%d %H:%M}", fmt::gmtime(local))},
               {"amount", PriceOf(order.goods)}});
  }
  return {{"list", list}};
}

}  // namespace

void AddStore(Server& server) {
  Orders& orders = server.State<Orders>();
  AddDeliveries(server, orders);
  server.OnMethod("Store.goodsList",
                  [&server](Account&, const Json&) { return ShelfOf(server).GoodsList(); });
  server.OnMethod("Pay.createOrder", [&server](Account& buyer, const Json& params) {
    return CreateOrder(server, buyer, params);
  });
  // The method that is called fixes the mode, so a receipt for one app store cannot settle an
  // order made for the other.
  server.OnMethod("Pay.googlePay", [&orders](Account& buyer, const Json& params) {
    return TakeReceipt(orders, buyer, Paymode::GooglePay, params);
  });
  server.OnMethod("Pay.applePay", [&orders](Account& buyer, const Json& params) {
    return TakeReceipt(orders, buyer, Paymode::ApplePay, params);
  });
  server.Fixture("Pay.sdkCode", "{}");
  server.OnPage("/pay/",
                [&server](const PageRequest& request) { return PaymentPage(server, request); });
  server.OnMethod("Store.paylog",
                  [&server](Account& buyer, const Json&) { return PayLog(server, buyer); });
  // Hides the orders but keeps them: the order numbers count on them, and so does the check for a
  // first purchase. Unpaid ones are left alone and will show up if they are paid later.
  server.OnMethod("Store.DelPaylog", [&orders](Account& buyer, const Json&) {
    for (Order& order : orders.all()) {
      if (order.buyer == &buyer && order.paidAt != 0) order.isListed = false;
    }
    return Json::Object();
  });
}

}  // namespace meja::standin
