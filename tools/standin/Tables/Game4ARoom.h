// The card-compare rooms of game 7: five seats, the player's and four bots'. The banker's seat is
// dealt first, five cards a seat from a shuffled deck of 52; the rest is the heap. In turn from the
// banker each player throws one card or several of one rank, or takes a card from the heap and then
// throws, or passes once the heap is empty; from his second turn he may compare instead, which
// opens the hands and ends the game (Game4ACards.h). A throw of the rank that the seat before threw
// last links, and that seat pays the thrower an ante. Whoever throws his last card wins, and so
// does the best hand when a whole round passes with the heap empty.
//
// All gold moves between the players' ledgers, and the price of a prop goes to the room's.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "standin/Tables/Game4ACards.h"
#include "standin/Tables/TurnRoom.h"

namespace meja::game4a {
class PlayerInfo;
class OperaInfo;
}  // namespace meja::game4a

namespace meja::standin {

inline constexpr int k4ASeats = 5;
// From the start until the first turn: the client deals.
inline constexpr double k4ADealSeconds = 5.5;
inline constexpr int k4AShowSeconds = 12;  // Of the result.
inline constexpr int k4ABetweenSeconds =
    k4AShowSeconds + 1;  // From the game over to the next start.

// How a test arranges the card-compare rooms: `server.State<Game4AScript>()`. Seating is read when
// a room opens, the rest whenever it is needed.
struct Game4AScript : TurnScript {
  // For the games to come: the heap's cards from its top; what is left open comes from the
  // shuffled rest.
  std::deque<std::vector<int>> heaps;
  std::optional<int> banker;  // Of the first game; then it moves on a seat each game.
  int turnSeconds = 15;
  // A bot compares from its second turn with a special hand or a point this low; -1: never.
  int botComparesAtMost = 10;
};

struct Game4APlace : TurnPlace {
  std::vector<int> hand;
  std::optional<int> lastRank;  // That the seat threw last in this game.
  int turns = 0;                // Begun in this game.
  int64_t links = 0;            // Won or paid by links in this game.
};

class Game4ARoom : public TurnTable<Game4ARoom, Game4APlace, k4ASeats, Game4AScript> {
 public:
  enum class Phase { Waiting, Dealing, Playing, Over };

  Game4ARoom(Server& server, RoomSetup setup, int64_t ante);
  ~Game4ARoom() override;

  void OnLeave(Account& player) override;
  void OnDisconnect(Account& player) override;

  Phase phase() const { return phase_; }
  const std::vector<int>& HandOf(int seat) const { return table_.at(seat).hand; }
  const std::vector<int>& heap() const { return heap_; }
  bool IsPlaying(int seat) const { return table_.at(seat).playing; }
  int banker() const { return banker_; }
  int64_t slotMin() const { return ante(); }
  // The choices of the turn under way, at most three.
  std::vector<int> Buttons() const;

 private:
  using Place = Game4APlace;

  bool IsInHand() const override { return phase_ == Phase::Dealing || phase_ == Phase::Playing; }
  bool AreTurnsUnderWay() const override { return phase_ == Phase::Playing; }
  double ThinkSeconds() override;
  void Sit(int seat, Account& who) override;
  void StandUp(int seat) override;
  void PlayFor(int seat) override;

  void Listen();
  void StartGame();
  void Deal();
  // A new turn of the seat; `again` for the throw that follows his take in the same turn.
  void BeginTurn(int seat, bool again = false);
  void OnChoice(Account& player, int opera, const std::vector<int>& cards);
  void Take(int seat);
  void Throw(int seat, const std::vector<int>& cards);
  void Pass(int seat);
  void Compare(int caller);
  // Each other player pays the winner; a caller who lost pays twice.
  void GameOver(int winner, int caller);
  void PlayToTheEnd();

  std::optional<int> LinkRankFor(int seat) const;
  std::vector<int> RecommendedFor(int seat) const;
  int PreviousPlaying(int before) const;
  bool MayCompare(int seat) const;

  void FillTurn(game4a::OperaInfo& turn, const Account& viewer) const;
  void PushTurn();
  void PushSync(const Account& viewer, int loginType) override;
  void Describe(game4a::PlayerInfo& info, int seat, const Account& viewer) const;
  int StatusOf(int seat) const;

  std::vector<int> heap_;  // Its top last.
  Phase phase_ = Phase::Waiting;
  int banker_ = kNotSeated;
  bool took_ = false;  // The seat of the turn under way has taken its card: it throws next.
  int passes_ = 0;     // In a row, with the heap empty.
  int firstPasser_ = kNotSeated;
  bool finishing_ = false;  // Played to its end at once, for nobody.
  int games_ = 0;
};

}  // namespace meja::standin
