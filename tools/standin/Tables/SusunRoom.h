// The Susun rooms of game 12: four seats, three of them bots' when the player opens the room.
// Each game deals thirteen cards a seat from a shuffled deck of 52; every player arranges them in
// three rows within the countdown, and the server submits the rows of whoever has not by then.
// The rows are scored pair by pair (SusunCards.h) and the points paid in antes.
//
// All gold moves between the players' ledgers, and the price of a prop goes to the room's.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "standin/Tables/SusunCards.h"
#include "standin/Tables/TurnRoom.h"

namespace meja::susun {
class PlayerInfo;
class PokerData;
}  // namespace meja::susun

namespace meja::standin {

inline constexpr int kSusunSeats = 4;
// From the deal to the countdown: the client deals for 1.3 s.
inline constexpr double kSusunDealSeconds = 1.5;
// After the countdown, for a submit that is on its way.
inline constexpr double kSusunGraceSeconds = 1;
// From the last submit to the game over.
inline constexpr double kSusunLastSubmitSeconds = 1;
// The client's show after a game over with no bust, shot or special hand; each adds its own.
inline constexpr double kSusunShowSeconds = 17;
inline constexpr double kSusunBustSeconds = 2.5;
inline constexpr double kSusunShotSeconds = 2;
inline constexpr double kSusunAllShotSeconds = 3.5;
inline constexpr double kSusunSpecialSeconds = 5.2;
// Between the end of the show and the next game.
inline constexpr double kSusunRestSeconds = 2;
inline constexpr int kSusunSuggestions = 5;

// How a test arranges the Susun rooms: `server.State<SusunScript>()`. Seating is read when a room
// opens, the rest whenever it is needed. The bots think over arranging their rows.
struct SusunScript : TurnScript {
  bool botsArrange = true;  // Else they submit their rows as dealt.
  int arrangeSeconds = 40;
};

struct SusunPlace : TurnPlace {
  std::vector<int> hand;
  int special = kNoSpecial;
  bool submitted = false;
  bool usedTips = false;  // The group-tips prop in this game.
  std::vector<std::vector<int>> suggestions;
};

class SusunRoom : public TurnTable<SusunRoom, SusunPlace, kSusunSeats, SusunScript> {
 public:
  enum class Phase { Waiting, Dealing, Arranging, Over };

  SusunRoom(Server& server, RoomSetup setup, int64_t ante);
  ~SusunRoom() override;

  void OnEnter(Account& player, int loginType) override;

  Phase phase() const { return phase_; }
  // The seat's thirteen cards as they are arranged now.
  const std::vector<int>& HandOf(int seat) const { return table_.at(seat).hand; }
  bool IsPlaying(int seat) const { return table_.at(seat).playing; }
  bool HasSubmitted(int seat) const { return table_.at(seat).submitted; }
  int64_t slotMin() const;
  // The seconds from a game over to the next game's start, by what the show has to tell.
  static double ShowSeconds(const std::vector<SusunPlayerOut>& scores);

 private:
  using Place = SusunPlace;

  bool IsInHand() const override;
  bool AreTurnsUnderWay() const override { return false; }
  double ThinkSeconds() override;
  void Sit(int seat, Account& who) override;
  void StandUp(int seat) override { StandUpFor(seat, 0); }
  void PlayFor(int seat) override { Submit(seat); }

  void Listen();
  void TakeSeat(Account& player, int seat);
  void Swap(Account& player, const std::vector<std::array<int, 4>>& swaps);
  void AskTips(Account& player);
  void TakeTip(Account& player, int index);

  void Ready();
  void StartGame();
  void Deal();
  void StartArranging();
  void Submit(int seat);
  void TimeUp();
  void GameOver();

  void FillHand(susun::PokerData& data, int seat, bool isShown) const;
  void Describe(susun::PlayerInfo& info, int seat, const Account& viewer) const;
  int StatusOf(int seat) const;
  void PushSync(const Account& viewer, int loginType) override;

  Phase phase_ = Phase::Waiting;
  Scope bots_{scope()};  // The bots' submits of the game under way.
};

}  // namespace meja::standin
