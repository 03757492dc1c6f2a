// The slot rooms of game 22: five seats, the player's and bots' who come and go and spin every few
// seconds. A spin draws fifteen cells with weights and pays the pay lines that win
// (SlotReels.h); a bet of a million or more may win the monster jackpot, the pool that a share of
// every bet feeds. Three gold coins or jackpot symbols start a run of free spins, in which the
// coins stick to their cells; its last spin collects them. When another seat wins a mini or mega
// jackpot, each player in the room is offered it once, through a pack or a video (SlotOffers.cpp).
//
// Every amount moves between ledgers: the players', the room's and the monster pool's.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "standin/Tables/AreaTalk.h"
#include "standin/Tables/SeatedRoom.h"
#include "standin/Tables/SlotReels.h"

namespace meja::slot {
class UserInfo;
class LoginRoomSuccessRepMsg;
}  // namespace meja::slot

namespace meja::standin {

inline constexpr int kSlotSeats = 5;
// The bet steps, smallest first. Each is a whole number of stakes of a line.
inline constexpr std::array<int64_t, 9> kSlotBets{10'000,  20'000,    50'000,    100'000,  200'000,
                                                  500'000, 1'000'000, 2'000'000, 5'000'000};
// The monster pool counts only for a bet of this much or more.
inline constexpr int64_t kSlotMonsterLeastBet = 1'000'000;
inline constexpr int64_t kSlotMonsterSeed = 50'000'000;  // The pool after it was won.
inline constexpr int kSlotFreeSpins = 5;                 // In a run.
inline constexpr int64_t kSlotPropPrice = 10'000;

enum class SlotJackpot { None, Mini, Mega, Monster };

// A bot's spin that a test asks for: at this bet, winning this jackpot.
struct SlotBotSpin {
  SlotJackpot jackpot = SlotJackpot::None;
  int64_t bet = kSlotBets[0];
};

// How a test arranges the slot rooms: `server.State<SlotScript>()`. Seating is read when a room
// opens, the rest whenever it is needed.
struct SlotScript {
  std::optional<int> playerSeat;
  std::optional<int> bots;  // Seated at the opening; else two or three.
  bool botsSpin = true;
  bool botsComeAndGo = true;
  bool chatter = true;
  std::optional<double> botSpinSeconds;  // Between two spins of the room's bots.
  // The player's next spins: the fifteen symbols in cell order. The coins' values follow the bet.
  std::deque<std::vector<int>> cells;
  // Whether the player's next bet spin of a million or more wins the monster jackpot.
  std::deque<bool> monster;
  std::deque<SlotBotSpin> botSpins;  // The bots' next spins.
};

// What the slot rooms keep of a player between visits: `server.State<SlotStanding>()`.
struct SlotStanding {
  struct Run {
    int left = 0;
    int64_t bet = 0;                // Of the spin that started it; the coins' values follow it.
    std::map<int, SlotCell> stuck;  // By cell index.
  };
  // Free spins left, by player id.
  std::map<int, Run> runs;
  // Jackpots that other seats won while the player watched, by player id, the newest last. Each is
  // granted once.
  std::map<int, std::deque<int64_t>> offers;
  // The jackpot whose pack the player asked for last, by player id.
  std::map<int, int64_t> packs;
  // Takes the offer of this amount; false when there is none.
  bool TakeOffer(int playerId, int64_t amount);
  bool HasOffer(int playerId, int64_t amount) const;
};

class SlotRoom : public SeatedRoom {
 public:
  static SlotRoom* Of(Server& server, const Account& player);

  SlotRoom(Server& server, RoomSetup setup);
  ~SlotRoom() override;

  void OnEnter(Account& player, int loginType) override;
  void OnLeave(Account& player) override;

  int64_t monsterPot() const { return pool_.balance(); }
  Ledger& house() { return house_; }
  Ledger& pool() { return pool_; }
  // The bet step that the login answer recommends, from 1.
  static int RecommendedBetLevel(int64_t balance);

 private:
  void Listen();
  void OpenTable();
  void Sit(int seat, Account& who);
  int FreeSeat() const;

  void Spin(Account& player, int64_t stake, int type);
  std::vector<SlotCell> DrawFor(int64_t bet);
  // Takes a share of the bet into the pool, and tells those who did not spin.
  void FeedPool(int64_t bet, const Account* spinner);
  // Pays the pool and the multiple of the bet, and seeds the pool again.
  int64_t PayMonster(Account& winner, int64_t bet);
  void PushPool(const Account* except);
  void TellTheOthers(const Account& spinner, std::optional<int64_t> monster);

  void BotsSpinLater();
  void BotSpins();
  void BotsComeAndGoLater();
  void BotComesOrGoes();
  std::vector<Account*> IdleBots() const;

  void Describe(slot::UserInfo& info, int seat) const;
  void PushSync(const Account& viewer, int loginType);

  Ledger house_;
  Ledger pool_;
  std::unique_ptr<AreaTalk> talk_;
};

}  // namespace meja::standin
