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
#include "standin/Tables/TurnRoom.h"

namespace meja::remi {
class PlayerInfo;
class PokerData;
class TurnChoicePushMsg;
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

// How a test arranges the Remi rooms: `server.State<RemiScript>()`. Seating is read when a room
// opens, the rest whenever it is needed. The bots think over each draw and each throw.
struct RemiScript : TurnScript {
  // The top of the draw pile first, for the hands to come.
  std::deque<std::vector<int>> drawPiles;
  // Cards of the draw pile that stay in play, from its top; the others are set aside.
  std::optional<int> pileSize;
  std::optional<int> banker;  // Of the first hand, who plays first; then it moves on a seat.
  int turnSeconds = 15;
};

struct RemiPlace : TurnPlace {
  std::vector<int> hand;
  RemiOrder order = RemiOrder::BySequence;
  bool usedTool = false;  // The card tool in this hand.
  int score = 0;          // Running, while he keeps the seat.
};

class RemiRoom : public TurnTable<RemiRoom, RemiPlace, kRemiSeats, RemiScript> {
 public:
  enum class Phase { Waiting, Ready, Shuffling, Playing, Over };
  // What the seat whose turn it is does next.
  enum class Step { Draw, Throw, WinOrThrow };

  RemiRoom(Server& server, RoomSetup setup, int64_t ante);
  ~RemiRoom() override;

  void OnEnter(Account& player, int loginType) override;

  Phase phase() const { return phase_; }
  Step step() const { return step_; }
  const std::vector<int>& HandOf(int seat) const { return table_.at(seat).hand; }
  const std::vector<int>& drawPile() const { return drawPile_; }
  const std::vector<int>& discards() const { return discards_; }
  bool IsPlaying(int seat) const { return table_.at(seat).playing; }
  int ScoreOf(int seat) const { return table_.at(seat).score; }
  int64_t slotMin() const;
  int64_t cardToolPrice() const { return ante(); }

 private:
  using Place = RemiPlace;

  bool IsInHand() const override;
  bool AreTurnsUnderWay() const override { return phase_ == Phase::Playing; }
  double ThinkSeconds() override;
  void Sit(int seat, Account& who) override;
  void StandUp(int seat) override { StandUpFor(seat, 0); }
  void PlayFor(int seat) override;

  void Listen();
  void TakeSeat(Account& player, int seat);

  void Ready();
  void StartGame();
  void Deal();
  void BeginTurn(int seat);
  void Draw(int seat, int pile);
  void Throw(int seat, int card);
  void GameOver(int overType, int winner);
  void UseCardTool(Account& player);
  void Reorder(Account& player, int changeType);

  // The seat's hand in its order with its meld marks, or hidden from another viewer.
  void FillHand(remi::PokerData& data, int seat, bool isShown) const;

  void PushSync(const Account& viewer, int loginType) override;
  void PushTurn();
  remi::TurnChoicePushMsg TurnPush(int button) const;
  void Describe(remi::PlayerInfo& info, int seat, const Account& viewer) const;
  int StatusOf(int seat) const;

  std::vector<int> drawPile_;  // Its top last.
  std::vector<int> discards_;  // Of this hand, in order; the pile's top is the last unless taken.
  std::optional<int> pileTop_;
  std::optional<int> takenFromPile_;  // In this turn, from the discard pile.
  Phase phase_ = Phase::Waiting;
  Step step_ = Step::Draw;
  int banker_ = kNotSeated;
  int games_ = 0;
};

}  // namespace meja::standin
