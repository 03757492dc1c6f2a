// The list of matches, and the way into one: registering, gathering and withdrawing.
#include "standin/Tables/Matches.h"

#include <map>

#include "Net/GameServerCmd.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "standin/Tables/MatchTable.h"

namespace meja::standin {
namespace {

using namespace GameServerCmd;

constexpr int64_t kFees[] = {10'000,    20'000,    50'000,    100'000,   200'000,    500'000,
                             1'000'000, 2'000'000, 3'000'000, 5'000'000, 10'000'000, 20'000'000};
constexpr int kWinnerPercent = 70;
constexpr int kWinnerPointsALevel = 10;
constexpr int kSecondPointsALevel = 4;
constexpr int kFirstOutPoints = -3;
constexpr int kHoldemMatchSeats = 9;
constexpr int64_t kChips = 50'000'000;
constexpr int64_t kFirstStake = 1'250'000;
constexpr int kRiseSeconds = 45;
constexpr double kFullTableSeconds = 1.5;

// Takes a player from registering to an open table. Register makes an entry, Gather counts it up
// by timer until it is full and enters the room, and Open uses the entry up and takes the fee.
// With entries kept by player id, a player has at most one registration across both games.
class Matching {
 public:
  explicit Matching(Server& server) : server_(server) {}

  void Register(Account& player, const SNGPlayReqMsg& request) {
    // A new request replaces an older one, so the count starts again. The player also has to be
    // out of any room, or Gather would drop the entry at once.
    Forget(player);
    server_.rooms().Leave(player);
    const std::vector<MatchKind> kinds =
        MatchList(ToGameType(request.game_id()), server_.State<TableScript>().holdemSeats);
    // Levels count from 1, so level 3 is index 2, and a level of 0 or below is taken as 1. For a
    // game without matches the list is empty and every index is refused.
    const std::size_t index = std::max(request.game_level(), 1) - 1;
    if (index >= kinds.size()) return server_.PushError(player, ERROR_ROOM_HAS_CLOSE);
    // This only looks at the balance. It can fall while the match gathers, so Open checks again
    // when it debits.
    if (player.gold.balance() < kinds[index].fee) {
      return server_.PushError(player, ERROR_LOGIN_LESS_MONEY);
    }
    entries_[player.id].kind = kinds[index];
    Gather(player);
  }

  void Withdraw(Account& player) {
    const BettingTable* const table = BettingTable::Of(server_, player);
    // At a match table the entry is used up and the fee is paid, so there is nothing left to
    // cancel.
    if (table && table->terms().isMatch) {
      return server_.PushError(player, ERROR_FORBID_CANCLE_IN_MATCH);
    }
    Forget(player);
    server_.Push(player, CancelMatch_Res);
  }

  // Only a full gathering opens a table: a room login cannot bring back a match that is over.
  std::unique_ptr<Room> Open(Account& player, RoomSetup setup) {
    const auto entry = entries_.find(player.id);
    if (entry == entries_.end() || entry->second.gathered < entry->second.kind.players) {
      server_.PushError(player, ERROR_ROOM_HAS_CLOSE);
      return nullptr;
    }
    // Copied, since the entry that holds it is erased next. The entry goes before the debit, so a
    // player who can't pay has to register again.
    const MatchKind kind = entry->second.kind;
    entries_.erase(entry);
    if (!player.gold.Debit(kind.fee, "match fee")) {
      server_.PushError(player, ERROR_LOGIN_LESS_MONEY);
      return nullptr;
    }
    return std::make_unique<MatchTable>(server_, RoomSetup{setup.id, kind.game, kind.level}, kind,
                                        player);
  }

 private:
  struct Entry {
    MatchKind kind;
    // Counts the player too.
    int gathered = 0;
    Scope timer;
  };

  void Gather(Account& player) {
    // Someone who went offline or entered another room in the meantime loses the registration.
    if (!server_.IsOnline(player) || server_.rooms().Of(player)) return Forget(player);
    Entry& entry = entries_.at(player.id);
    const MatchKind& kind = entry.kind;
    if (entry.gathered == kind.players) {
      // Open needs the entry to be there still and erases it, so neither entry nor kind may be
      // used after this call.
      server_.rooms().Enter(player, {0, kind.game, kind.level}, LOGIN_TYPE_JOIN_NEW_ROOM);
      return;
    }
    SngMatchMsg status;
    status.set_match_cnt(++entry.gathered);
    status.set_total_cnt(kind.players);
    // The prizes and the pace of the stakes go out just once, with the first count.
    if (entry.gathered == 1) {
      status.set_up_blind_time(kind.riseSeconds);
      for (const Prize& prize : kind.prizes) {
        SngReward& reward = *status.add_reward_info();
        reward.set_add_chips(prize.gold);
        reward.set_add_score(prize.points);
      }
    }
    server_.Push(player, SngMatchingMsg_Push, status);
    // The first count is sent at once, so nine players take eight steps. The full count then stays
    // up for kFullTableSeconds before the room opens.
    const double pace = server_.State<TableScript>().gatherSeconds / (kind.players - 1);
    server_.After(entry.timer, entry.gathered == kind.players ? kFullTableSeconds : pace,
                  [this, &player] { Gather(player); });
  }

  // Nothing is owed: the fee is taken only as the table opens.
  void Forget(const Account& player) { entries_.erase(player.id); }

  Server& server_;
  std::map<int, Entry> entries_;  // By player.
};

}  // namespace

Prize MatchKind::PrizeFor(int rank) const {
  // Checked before the prizes. In a match of nine, rank 9 costs 3 points, rank 2 gets prizes[1],
  // and rank 5, like the 0 of a seat without a place, gets an empty prize.
  if (rank == players) return {.points = kFirstOutPoints};
  return rank >= 1 && rank <= std::ssize(prizes) ? prizes[rank - 1] : Prize{};
}

std::vector<MatchKind> MatchList(GameType game, std::optional<int> holdemSeats) {
  std::vector<MatchKind> kinds;
  if (game != GameType::Game99Sng && game != GameType::GamePokerSng) return kinds;
  const int players = IsHoldem(game) ? holdemSeats.value_or(kHoldemMatchSeats) : kQiuQiuSeats;
  for (const int64_t fee : kFees) {
    const int level = static_cast<int>(kinds.size()) + 1;
    // At a fee of 10,000 and nine players, the winner gets 63,000 of 90,000. The second gets what
    // remains, 27,000, so that rounding loses no gold.
    const int64_t first = fee * players * kWinnerPercent / 100;
    kinds.push_back({.game = game,
                     .level = level,
                     .players = players,
                     .fee = fee,
                     .prizes = {{first, level * kWinnerPointsALevel},
                                {fee * players - first, level * kSecondPointsALevel}},
                     .chips = kChips,
                     .firstStake = kFirstStake,
                     .riseSeconds = kRiseSeconds});
  }
  return kinds;
}

void AddMatches(Server& server) {
  // The handlers refer to the object kept in the server's state, not to anything local, so they
  // stay valid after this function returns.
  Matching& matching = server.State<Matching>();
  server.OnCommand<SNGPlayReqMsg>(SNG_Play_Req,
                                  [&matching](Account& player, const SNGPlayReqMsg& request) {
                                    matching.Register(player, request);
                                  });
  server.OnCommand(CancelMatch_Req, [&matching](Account& player) { matching.Withdraw(player); });
  for (const GameType game : {GameType::Game99Sng, GameType::GamePokerSng}) {
    server.rooms().OnGame(game, [&matching](Account& player, RoomSetup setup) {
      return matching.Open(player, setup);
    });
  }
}

}  // namespace meja::standin
