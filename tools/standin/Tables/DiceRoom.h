// The dice games: the sic-bo table, whose seven seats the stand-in fills as players enter, and the
// fish-prawn-crab hall, with six seats to take and a crowd without seats. A round shakes the cup,
// takes bets on the areas and throws three dice; each area pays by what the dice show.
//
// All gold moves through ledgers: the players' and the house's. A bet is debited as it is made and
// lies on the table until the round settles.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "standin/Tables/AreaRoom.h"

namespace meja::standin {

using Dice = std::array<int, 3>;  // Each 1 to 6.

// An area of the bet table, and what it pays for each stake on it; 0 loses the stake.
struct DiceArea {
  std::string_view name;
  int (*pays)(const Dice& dice);
};

struct DiceRules {
  GameType game;
  int seats;
  bool seatsWhoEnters;  // Else a player sits down by asking.
  int loginCommand;
  int chips;                        // Chip values that the table sends, of the five.
  std::span<const DiceArea> areas;  // Area 1 first.
};

const DiceRules& SicBoRules();
const DiceRules& FishPrawnCrabRules();

inline constexpr int kNoDiceSeat = kNoAreaSeat;
inline constexpr double kShakeSeconds = 6;
inline constexpr int kDiceShowSeconds = 3;  // Of the result box.
// The cup opens for 5.1 s and the payout's chips fly for about 5 s more; then the box shows.
inline constexpr double kDiceSettleSeconds = 12 + kDiceShowSeconds;
inline constexpr int kDiceHistoryLength = 30;

// How a test arranges the dice games: `server.State<DiceScript>()`. Seating is read when a room
// opens.
struct DiceScript {
  std::deque<Dice> dice;  // Thrown first.
  std::optional<std::vector<int>> botSeats;
  std::optional<int> crowd;  // Bots without a seat, in the hall.
  bool botsBet = true;
  bool botsMove = true;  // Now and then a seated bot leaves and another sits down.
  bool chatter = true;   // Seated bots talk, throw props and tip.
  bool dealing = true;   // No round starts while this is false.
  double betSeconds = 15;
};

class DiceRoom : public AreaRoom {
 public:
  enum class Phase { Stopped, Shaking, Betting, Settling };

  // The dice room at which the player is, if any.
  static DiceRoom* Of(Server& server, const Account& player);

  DiceRoom(Server& server, RoomSetup setup, const DiceRules& rules, int64_t stake);
  ~DiceRoom() override;

  void OnEnter(Account& player, int loginType) override;
  void OnLeave(Account& player) override;
  void OnDisconnect(Account& player) override;

  int Bet(Account& player, int area, int64_t amount) override;
  Phase phase() const { return phase_; }
  const DiceRules& rules() const { return rules_; }
  Ledger& house() { return house_; }

 private:
  struct Payee {
    Account* who;
    int seat;
    int64_t paid;  // The stake back with the winnings.
  };
  struct AreaOutcome {
    int area;
    int multiple;
    int64_t housePays = 0;
    std::vector<Payee> payees;
  };
  struct Outcome {
    std::string gamblingId;
    Dice dice;
    std::vector<AreaOutcome> wins;          // In the order of payout.
    std::map<const Account*, int64_t> net;  // Of those who bet.
    int64_t crowdWins = 0;
  };
  struct HistoryRow {
    Dice dice;
    std::string gamblingId;
  };

  void Listen();
  void Sit(Account& player, int seat);
  void StandUp(int seat);
  // A free seat for one who enters the table; a bot makes room when none is free.
  int MakeRoom();
  void MoveBots();
  bool Charge(Account& player, int64_t price, const char* reason, int refusal);

  bool IsBetting() const override { return phase_ == Phase::Betting; }
  void StartRound();
  void OpenBetting();
  void Settle();
  Outcome Reckon(const Dice& dice);
  Dice Throw();

  void PushSync(const Account& viewer);
  // To all but the one who has the sync.
  void PushSitDown(int seat, const Account* except = nullptr);
  void PushHistory(const Account& viewer);
  void PushCrowdCount();
  void PushSeatedBet(int seat, int area, int64_t amount) override;
  void PushCrowdBets(const std::map<int, int64_t>& byArea, const Account* except) override;
  void PushResult(const Account& viewer, const Outcome& outcome);
  template <class Record>
  void Describe(Record& record, int seat) const;

  const DiceRules& rules_;
  Ledger house_;
  Phase phase_ = Phase::Stopped;
  int round_ = 0;
  std::deque<HistoryRow> history_;
  std::unique_ptr<class AreaTalk> talk_;
};

}  // namespace meja::standin
