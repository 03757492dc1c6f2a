// The noble gift pack, the card-flip lottery and the recharge rebate.
#include <algorithm>
#include <array>
#include <set>

#include "Http/Data/PaySceneGift.h"
#include "Net/BroadcastType.h"
#include "standin/MoneyRewards.h"
#include "standin/Store/Orders.h"
#include "standin/Store/Shelves.h"

namespace meja::standin {
namespace {

// Runs three promotions, each set up by its own Add function and fed by the order ledger.
// Delivering a noble pack or a card flip credits gold under the order's number, while a paid order
// raises the player's rebate total for the day. Standings holds the state by player id: a Day is
// reached through TodayOf, which renews it when the date changes, and a Turn of the flip lasts
// until it is reset or starts over. Daily noble gold and rebate tiers are paid only when the
// player claims them.
constexpr int kRefused = 1;

// The member pointer lets one table serve both the shop record and the delivery, so the two cannot
// drift apart.
struct NobleTool {
  std::string_view key;
  int Account::*count;
  int added;
};

constexpr auto kNobleOffer = "noble_icon3";
constexpr NobleTool kNobleTools[] = {{"horn", &Account::horns, 5},
                                     {"sortcard", &Account::sortCards, 20},
                                     {"remi_note", &Account::remiNotes, 20},
                                     {"gaple_note", &Account::gapleNotes, 20}};

constexpr int kCards = 4;
constexpr int64_t kFlipPrizes[kCards] = {10'000'000, 24'000'000, 8'000'000, 14'000'000};

struct Tier {
  int64_t num;
  int64_t reward;
};

enum TierStatus { kCanPay = 1, kCanGet = 2, kGot = 3 };
// Each num is a day's total, not a single payment, and also identifies the tier in claims. A total
// of 60,000 opens the first two tiers, for 6,000,000 gold together.
constexpr Tier kTiers[] = {{12'000, 1'000'000},
                           {55'000, 5'000'000},
                           {110'000, 12'000'000},
                           {275'000, 35'000'000},
                           {550'000, 80'000'000}};

// What starts afresh at midnight.
struct Day {
  int64_t number = 0;
  bool hasNobleGold = false;
  int64_t recharged = 0;
  std::set<int64_t> claimedTiers = {};
};

// The card at which each prize was drawn, from 1; 0 for one that is still hidden.
using Turn = std::array<int, kCards>;

struct Standings {
  std::map<int, Day> days;
  std::map<int, Turn> turns;
};

// Renews the day on first use after the date changes, so nothing has to run at midnight. Rebate
// tiers left unclaimed go with the old day. A player without an entry gets one here, which is why
// callers need a mutable server.
Day& TodayOf(Server& server, const Account& player) {
  const int64_t today = server.Today();
  Day& day = server.State<Standings>().days[player.id];
  if (day.number != today) day = {today};
  return day;
}

std::vector<PayOfferCode> NobleCodes(const Server& server) {
  return PaySceneGift::Read(ShelfOf(server).GoodsList()["giftlist"][kNobleOffer]).mode_list;
}

int64_t NobleDailyGold(const Server& server) {
  return ShelfOf(server).GoodsOf(Paymode::GooglePay, goodType::nobleGift).front().num_daily;
}

bool IsNobleGoldDue(Server& server, const Account& player) {
  return player.nobleDays > 0 && !TodayOf(server, player).hasNobleGold;
}

Json NobleBag(const Server& server) {
  Json entries;
  for (const PayOfferCode& code : NobleCodes(server)) {
    Json reward{{"realnum", code.gold}};
    for (const NobleTool& tool : kNobleTools) reward.Set(tool.key, tool.added);
    // Each goodsId in the gift list must be on the shelf, since Find's result is dereferenced.
    const StoreGoods goods = *ShelfOf(server).Find(code.goodsId);
    entries.Push(GoodsRecord(goods).Set("gift_id", code.giftId).Set("reward", reward));
  }
  return {{kNobleOffer, entries}};
}

void DeliverNobleGift(Server& server, Account& buyer, const Order& order) {
  const int64_t gold = NobleCodes(server).front().gold;
  buyer.gold.CreditOnce(order.dealno, gold);
  // Days left over are kept: 3 left and a pack of 7 give 10. A negative remainder counts as 0, so
  // it does not eat into the new pack.
  buyer.nobleDays = std::max(buyer.nobleDays, 0) + order.goods.expired_day;
  Json record{
      {"expire_days", buyer.nobleDays}, {"money", buyer.gold.balance()}, {"money_add", gold}};
  for (const NobleTool& tool : kNobleTools) {
    // The sum is the new total, sent beside the amount added: 12 horns become horn 17 and horn_add
    // 5.
    record.Set(tool.key, buyer.*tool.count += tool.added);
    record.Set(std::string(tool.key) + "_add", tool.added);
  }
  server.Broadcast(buyer, MsgType::GetNobleGift, record);
}

void AddNobleGift(Server& server) {
  server.OnMethod("Store.bagInfo", [&server](Account&, const Json&) { return NobleBag(server); });
  server.State<Orders>().OnDelivery(
      goodType::nobleGift,
      [&server](Account& buyer, const Order& order) { DeliverNobleGift(server, buyer, order); });
  server.Extend("User.login", [&server](Account& player) {
    if (!IsNobleGoldDue(server, player)) return Json::Object();
    return Json{
        {"reward_remain_times", {{"giftnoble", 1}, {"noble_daymoney", NobleDailyGold(server)}}}};
  });
  server.State<MoneyRewards>().claimByType["giftnoble"] = [&server](Account& player,
                                                                    const Json&) -> Reply {
    if (!IsNobleGoldDue(server, player)) return Reply::Error(kRefused, "Come back tomorrow.");
    // Marked before paying, so a second claim on the same date is refused.
    TodayOf(server, player).hasNobleGold = true;
    --player.nobleDays;
    player.gold.Credit(NobleDailyGold(server), "giftnoble");
    return Json{{"reward", NobleDailyGold(server)}, {"money", player.gold.balance()}};
  };
}

// A paid flip always wins: one of a card that is open already starts a new turn.
void DeliverFlip(Server& server, Account& buyer, const Order& order) {
  Turn& turn = server.State<Standings>().turns[buyer.id];
  const int card = std::clamp(order.attach["pestaId"].Int(), 1, kCards);
  // This also deals with a full turn. Its four entries hold cards 1 to 4, so whichever card comes
  // is found and the turn is cleared; hidden therefore has at least one prize and the modulus
  // below is never 0.
  if (std::ranges::count(turn, card) > 0) turn = {};
  std::vector<int> hidden;
  for (int prize = 0; prize < kCards; ++prize) {
    if (turn[prize] == 0) hidden.push_back(prize);
  }
  const int prize = hidden[server.random().Next() % hidden.size()];
  // Entries are indexed by prize and hold the card: drawing prize 2 on card 3 makes an empty turn
  // {0, 0, 3, 0}.
  turn[prize] = card;
  buyer.gold.CreditOnce(order.dealno, kFlipPrizes[prize]);
  server.Broadcast(
      buyer, MsgType::GetPesta,
      {{"card_id", card}, {"poker", kFlipPrizes[prize]}, {"money", buyer.gold.balance()}});
}

void AddCardFlip(Server& server) {
  auto& turns = server.State<Standings>().turns;
  server.Extend("User.login", Json{{"switch", {{"paypoker", 1}}}});
  server.OnMethod("PayPoker.index", [&turns](Account& player, const Json&) {
    Json list;
    for (int prize = 0; prize < kCards; ++prize) {
      list.Push({{"money", kFlipPrizes[prize]}, {"pos", turns[player.id][prize]}});
    }
    return Json{{"list", list}};
  });
  server.OnMethod("PayPoker.reset", [&turns](Account& player, const Json&) {
    turns.erase(player.id);
    return Json::Object();
  });
  server.State<Orders>().OnDelivery(kCardFlipType, [&server](Account& buyer, const Order& order) {
    DeliverFlip(server, buyer, order);
  });
}

// Claims are looked up only for a tier the total has reached, and the boundary counts: exactly
// 12,000 opens the first tier.
int StatusOf(const Day& day, const Tier& tier) {
  if (day.recharged < tier.num) return kCanPay;
  return day.claimedTiers.contains(tier.num) ? kGot : kCanGet;
}

void AddRebate(Server& server) {
  server.State<Orders>().OnPaid([&server](Account& buyer, const Order& order) {
    TodayOf(server, buyer).recharged += static_cast<int64_t>(order.goods.price);
  });
  server.OnMethod("PayMoney.index", [&server](Account& player, const Json&) {
    const Day& day = TodayOf(server, player);
    Json list;
    for (const Tier& tier : kTiers) {
      list.Push({{"num", tier.num}, {"reward", tier.reward}, {"sts", StatusOf(day, tier)}});
    }
    return Json{{"start", "01/01"},
                {"end", "31/12"},
                {"total", day.recharged},
                {"unit", "Rp"},
                {"list", list}};
  });
  server.OnMethod("PayMoney.reward", [&server](Account& player, const Json& params) -> Reply {
    Day& day = TodayOf(server, player);
    // The client names a tier by its num; a number that is not in the table gives the end and is
    // refused.
    const Tier* tier = std::ranges::find(kTiers, params["num"].Int64(), &Tier::num);
    if (tier == std::end(kTiers) || StatusOf(day, *tier) != kCanGet) {
      return Reply::Error(kRefused, "This reward cannot be claimed now.");
    }
    // From here StatusOf gives kGot, so the tier pays once a day.
    day.claimedTiers.insert(tier->num);
    player.gold.Credit(tier->reward, "rebate");
    return Json{{"money", player.gold.balance()}, {"reward", tier->reward}};
  });
}

}  // namespace

void AddPromotions(Server& server) {
  AddNobleGift(server);
  AddCardFlip(server);
  AddRebate(server);
}

}  // namespace meja::standin
