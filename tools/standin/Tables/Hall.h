// The banker halls of QiuQiu and Samgong: a banker at seat 0 against four areas, six seats and a
// crowd without seats. The house deals unless a player or a bot has queued to bank. A round deals
// five hands, takes bets and settles each area against the banker's hand.
//
// All gold moves through ledgers: the players', the house's and the hit pool's. A bet is debited
// as it is made and lies on the table until the round settles.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "standin/Tables/AreaRoom.h"
#include "standin/Tables/HallHands.h"

namespace meja::standin {

inline constexpr int kHallSeats = 7;  // Seat 0 is the banker's.
inline constexpr int kHallAreas = 4;  // From 1.
inline constexpr int kHallHands = 5;  // The banker's first.
inline constexpr int kHouseDealerId = 1;
inline constexpr int kNoHallSeat = kNoAreaSeat;
inline constexpr int kHallShowSeconds = 3;  // Of the result box.
// The client opens the hands for 7 s and moves the chips for up to 5 s more, then shows its box.
inline constexpr int kHallSettleSeconds = 12 + kHallShowSeconds;

// How a test arranges the halls: `server.State<HallScript>()`. Seating is read when a hall opens.
struct HallScript {
  std::deque<std::array<std::vector<int>, kHallHands>> hands;  // Dealt first, in hand order.
  std::optional<std::vector<int>> botSeats;                    // Of seats 1 to 6.
  std::optional<int> crowd;                                    // Bots without a seat.
  bool botsBet = true;
  bool botsBank = true;                // Bots queue to bank now and then.
  std::optional<bool> bankerStandsUp;  // Else drawn: the next banker may just sit down.
  bool dealing = true;                 // No round starts while this is false.
  bool chatter = true;                 // Seated bots talk, throw props and tip.
  double betSeconds = 12;
  int bankerRounds = 5;  // Of one banker's turn.
};

// A player whom the hit pool paid lately.
struct HallPoolWinner {
  const Account* who;
  int64_t amount;
};

class Hall : public AreaRoom {
 public:
  enum class Phase { Stopped, Dealing, Betting, Settling };

  // The hall at which the player is, if any.
  static Hall* Of(Server& server, const Account& player);

  ~Hall() override;

  void OnEnter(Account& player, int loginType) override;
  void OnLeave(Account& player) override;

  int Bet(Account& player, int area, int64_t amount) override;
  Phase phase() const { return phase_; }
  const HallRules& rules() const { return rules_; }
  // Who sits where (seats()): seat 0 is the banker's, and empty while the house banks.
  Account* banker() const { return seats()[0]; }
  const std::deque<Account*>& queue() const { return queue_; }
  Ledger& house() { return house_; }
  Ledger& pool() { return pool_; }
  int64_t leastBank() const { return 2'000 * stake(); }

 protected:
  Hall(Server& server, RoomSetup setup, const HallRules& rules, int64_t stake);

  struct Payee {
    Account* who;  // None for the house.
    int seat;
    int64_t paid;
  };
  struct AreaOutcome {
    int flag = 0;  // 1 won against the banker, 2 lost, 0 a draw.
    int multiple = 1;
    int64_t bankerPays = 0;
    std::vector<Payee> payees;  // Whose bets come back, with the winnings.
  };
  struct PayIn {
    Account* who;
    int seat;
    std::array<int64_t, kHallHands> areas{};  // By area, from 1.
    int64_t moneyAfter = 0;
  };
  struct PotHit {
    int hand;
    int64_t allot = 0;
    int64_t poolAfter = 0;
    std::vector<Payee> winners;
  };
  struct Outcome {
    std::string gamblingId;
    std::array<HallHand, kHallHands> hands;
    std::array<AreaOutcome, kHallHands> areas;  // By area, from 1.
    std::vector<PayIn> payIns;
    std::vector<PotHit> hits;
    std::map<const Account*, int64_t> net;  // Of those who bet, the pool's awards included.
    std::map<const Account*, std::vector<int64_t>> bets;  // By area, from 1.
    int64_t bankerNet = 0;
    int64_t poolShares = 0;
  };
  struct HistoryRow {
    std::array<int, kHallAreas> flags;
    std::string gamblingId;
  };

  // What the two halls send, each in its own messages. `viewer` gets what is the viewer's own.
  virtual void PushSync(const Account& viewer, int loginType) = 0;
  virtual void PushSitDown(int seat, bool isNewBanker) = 0;
  virtual void PushStandUp(const Account& who, int seat) = 0;
  virtual void PushStart(const Account& viewer) = 0;
  virtual void PushBetting() = 0;
  virtual void PushBetAnswer(const Account& player, int area, int64_t amount, int code) = 0;
  virtual void PushCrowdCount() = 0;
  virtual void PushResult(const Account& viewer, const Outcome& outcome) = 0;
  virtual void PushBankerButton(const Account& player) = 0;
  virtual void PushQueued(const Account& player, int ahead) = 0;

  int BankerButton(const Account& player) const;
  int64_t Money(const Account* who) const;  // The house's for none.
  int bankerRoundsDone() const { return bankerRoundsDone_; }
  const std::deque<HistoryRow>& history() const { return history_; }
  const std::deque<HallPoolWinner>& poolWinners() const;
  std::string HouseInfo() const;
  // What the next round deals, shown face down until the result.
  bool HasHands() const { return phase_ != Phase::Stopped; }

  void Sit(Account& player, int seat);
  void StandUp(int seat);
  void Apply(Account& player);
  void Resign(Account& player);
  // A tip or a prop; false, with the refusal pushed, when the player cannot pay.
  bool Charge(Account& player, int64_t price, const char* reason, int refusal);

 private:
  bool IsBetting() const override { return phase_ == Phase::Betting; }
  void StartRound();
  void OpenBetting();
  void Settle();
  void ChangeBanker();
  void BotsQueue();
  Outcome Reckon();
  void Collect(Outcome& outcome, int area);
  void Pay(Outcome& outcome, int area);
  void HitPool(Outcome& outcome, int hand);
  int64_t Exposure() const;
  int64_t BankerCover() const;

  const HallRules& rules_;
  std::deque<Account*> queue_;
  bool bankerResigns_ = false;
  int bankerRoundsDone_ = 0;
  Ledger house_;
  Ledger pool_;

  Phase phase_ = Phase::Stopped;
  int round_ = 0;
  std::array<std::vector<int>, kHallHands> hands_;
  std::deque<HistoryRow> history_;
};

}  // namespace meja::standin
