// The jackpots that another seat of a slot room won, offered to each player who watched it: one
// above 3,000,000 through a pack of gold from the store, which brings the jackpot besides, and a
// smaller one through a video. Each is granted once, and only for a jackpot that was won.
#include <algorithm>

#include "standin/MoneyRewards.h"
#include "standin/Store/Orders.h"
#include "standin/Store/Shelves.h"
#include "standin/Tables/SlotRoom.h"

namespace meja::standin {
namespace {

constexpr int kRefused = 1;
constexpr int kAdTypeSlotJackpot = 7;
constexpr int64_t kMostByVideo = 3'000'000;
constexpr char kJackpotScene[] = "FastpaySlotJackpot";
// The pack for a jackpot up to each of these is the store's first, second... gold.
constexpr int64_t kPackSteps[] = {10'000'000, 100'000'000};

// The client sends the reward as an object; a server may also read it from its text.
int64_t JackpotOf(const Json& params) {
  const Json& reward = params["reward"];
  if (!reward["money"].IsAbsent()) return reward["money"].Int64();
  return Json::Parse(reward.Text())["money"].Int64();
}

// Gold in the market's app store, dearer for a larger jackpot.
Json PackFor(const Server& server, int64_t jackpot) {
  const Shelf& shelf = ShelfOf(server);
  const std::vector<StoreGoods> goods = shelf.GoodsOf(shelf.modes.front(), goodType::gold);
  const auto step =
      std::ranges::count_if(kPackSteps, [jackpot](int64_t top) { return jackpot > top; });
  const StoreGoods& pack = goods.at(std::min<std::size_t>(step, goods.size() - 1));
  return Json{{"id", pack.id},
              {"mode_id", pack.mode_id},
              {"identifier", pack.identifier},
              {"currency", pack.currency},
              {"price", pack.price},
              {"num_real", pack.num_real},
              {"num_origin", pack.num_origin}};
}

}  // namespace

void AddSlotOffers(Server& server) {
  server.OnMethod("Store.giftSlot", [&server](Account& player, const Json& params) -> Reply {
    const int64_t jackpot = JackpotOf(params);
    SlotStanding& standing = server.State<SlotStanding>();
    if (jackpot <= kMostByVideo || !standing.HasOffer(player.id, jackpot)) {
      return Reply::Error(kRefused, "This item is not on sale.");
    }
    standing.packs[player.id] = jackpot;
    return Json::List({PackFor(server, jackpot)});
  });
  server.State<Orders>().OnExtraGold(kJackpotScene, [&server](Account& buyer, const Order&) {
    SlotStanding& standing = server.State<SlotStanding>();
    const auto pack = standing.packs.find(buyer.id);
    if (pack == standing.packs.end()) return int64_t{0};
    const int64_t jackpot = pack->second;
    standing.packs.erase(pack);
    return standing.TakeOffer(buyer.id, jackpot) ? jackpot : 0;
  });
  server.State<VideoRewards>().byType[kAdTypeSlotJackpot] = [&server](Account& player,
                                                                      const Json& params) -> Reply {
    const int64_t jackpot = JackpotOf(params);
    if (params["adreqid"].Text().empty() || jackpot > kMostByVideo ||
        !server.State<SlotStanding>().TakeOffer(player.id, jackpot)) {
      return Reply::Error(kRefused, "This reward cannot be claimed now.");
    }
    player.gold.Credit(jackpot, "slot jackpot video");
    return Json{{"money", player.gold.balance()}, {"money_add", jackpot}, {"reward", jackpot}};
  };
}

}  // namespace meja::standin
