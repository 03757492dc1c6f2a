// The Remi rooms of game 13: four seats, three of them bots' when the player opens the room. Each
// hand deals seven cards a seat from a shuffled deck of 52; in turn each draws a card, from the
// draw pile or the top of the discard pile, and throws one. A hand of eight in which two melds
// cover seven cards or all eight may be declared and wins (RemiCards.h); when the draw pile runs
// out the hand ends without a winner.
//
// All gold moves between the players' ledgers, and the price of a prop goes to the room's.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "standin/Tables/RemiCards.h"
#include "standin/Tables/SeatedRoom.h"

namespace meja::remi {
class PlayerInfo;
class PokerData;
}  // namespace meja::remi

namespace meja::standin {

inline constexpr int kRemiSeats = 4;
inline constexpr int kRemiReadySeconds = 3;  // From the ready count to the deal.
// From the deal until the first turn: the client shuffles and deals.
inline constexpr double kRemiShuffleSeconds = 4;
inline constexpr int kRemiShowSeconds = 5;  // Of the result view.
// From the game end to the next ready count: the client opens the hands and flies the chips for
// 10.5 s before the result view shows for `show_time`.
inline constexpr double kRemiResultSeconds = 10.5 + kRemiShowSeconds + 0.5;
inline constexpr double kRemiManagedSeconds = 1;

// How a test arranges the Remi rooms: `server.State<RemiScript>()`. Seating is read when a room
// opens, the rest whenever it is needed.
struct RemiScript {
  // By seat, for the hands to come; what is left open comes from the shuffled rest.
  std::deque<std::map<int, std::vector<int>>> hands;
  // The top of the draw pile first, for the hands to come.
  std::deque<std::vector<int>> drawPiles;
  std::optional<int> playerSeat;
  bool seatsWhoEnters = true;  // Else the player watches until he takes a free seat.
  bool dealing = true;         // No hand starts while this is false.
  bool chatter = true;
  std::optional<double> thinkSeconds;  // Of the bots, for each draw and each throw.
  int turnSeconds = 15;
};

class RemiRoom : public SeatedRoom {
 public:
  enum class Phase { Waiting, Ready, Shuffling, Playing, Over };
  // What the seat whose turn it is does next.
  enum class Step { Draw, Throw, WinOrThrow };

  static RemiRoom* Of(Server& server, const Account& player);

  RemiRoom(Server& server, RoomSetup setup, int64_t ante);
  ~RemiRoom() override;

  void OnEnter(Account& player, int loginType) override;
  void OnLeave(Account& player) override;
  void OnDisconnect(Account& player) override;

  Phase phase() const { return phase_; }
  Step step() const { return step_; }
  const std::vector<int>& HandOf(int seat) const { return table_.at(seat).hand; }
  const std::vector<int>& drawPile() const { return drawPile_; }
  const std::vector<int>& discards() const { return discards_; }
  int turn() const { return turn_; }
  bool IsManaged(int seat) const { return table_.at(seat).managed; }
  bool IsPlaying(int seat) const { return table_.at(seat).playing; }
  int ScoreOf(int seat) const { return table_.at(seat).score; }
  int64_t ante() const { return ante_; }
  int64_t leastMoney() const;
  int64_t slotMin() const;
  int64_t cardToolPrice() const { return ante_; }
  Ledger& house() { return house_; }

 private:
  struct Place {
    std::vector<int> hand;
    RemiOrder order = RemiOrder::BySequence;
    bool playing = false;   // Dealt into the hand under way.
    bool managed = false;   // The server plays for the player.
    bool usedTool = false;  // The card tool in this hand.
    bool left = false;      // The player left during the hand, which plays on for him.
    int score = 0;          // Running, while he keeps the seat.
  };

  void Listen();
  int FreeSeat() const;
  void Sit(int seat, Account& who, bool tellSitter);
  void TakeSeat(Account& player, int seat);
  void StandUp(int seat, int reason = 0);
  // Leaves `kept` empty.
  void FillBotSeats(int kept = kNotSeated);
  bool Charge(Account& player, int64_t price, const char* reason, int refusal);

  void Ready();
  void StartGame();
  void Deal();
  void BeginTurn(int seat);
  void WaitFor(int seat);
  void TimeOut(int seat);
  void PlayFor(int seat);
  void Draw(int seat, int pile);
  void Throw(int seat, int card);
  void GameOver(int overType, int winner);
  void SetManaged(int seat, bool managed);
  void UseCardTool(Account& player);
  void Reorder(Account& player, int changeType);

  int NextPlaying(int after) const;
  int SecondsLeft() const;
  void Next(double seconds, std::function<void()> step);
  // The seat's hand in its order with its meld marks, or hidden from another viewer.
  void FillHand(remi::PokerData& data, int seat, bool isShown) const;

  void PushSync(const Account& viewer, int loginType);
  void PushTurn();
  void Describe(remi::PlayerInfo& info, int seat, const Account& viewer) const;
  int StatusOf(int seat) const;

  Ledger house_;
  int64_t ante_;
  std::array<Place, kRemiSeats> table_;
  std::vector<int> drawPile_;  // Its top last.
  std::vector<int> discards_;  // Of this hand, in order; the pile's top is the last unless taken.
  std::optional<int> pileTop_;
  std::optional<int> takenFromPile_;  // In this turn, from the discard pile.
  Phase phase_ = Phase::Waiting;
  Step step_ = Step::Draw;
  int turn_ = kNotSeated;
  int banker_ = kNotSeated;
  int games_ = 0;
  double deadline_ = 0;
  Scope timer_{scope()};
  std::unique_ptr<class AreaTalk> talk_;
};

}  // namespace meja::standin
