// The Gaple rooms of games 9 and 21: four seats, the player's and three bots'. The banker deals
// seven tiles a seat and lays first, any tile; then each in turn lays a tile that fits an end of
// the chain, or passes when none does and pays an ante to whoever laid last. The first to lay his
// last tile wins; when nobody can lay, the fewest pips win. Each loser pays the winner antes by how
// the game ended (GapleChain.h), twice as many in the multiple Gaple of game 21.
//
// All gold moves between the players' ledgers, and the price of a prop goes to the room's.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "standin/Tables/GapleChain.h"
#include "standin/Tables/TurnRoom.h"

namespace meja::gaple {
class PlayerInfo;
}

namespace meja::standin {

inline constexpr int kGapleSeats = 4;
inline constexpr int kGapleHand = 7;
// From the start until the first turn: the client deals for 4.8 s.
inline constexpr double kGapleDealSeconds = 5.5;
inline constexpr int kGapleShowSeconds = 8;      // Of the result.
inline constexpr int kGapleBetweenSeconds = 10;  // From the game over to the next start.

// How a test arranges the Gaple rooms: `server.State<GapleScript>()`. Seating is read when a room
// opens, the rest whenever it is needed.
struct GapleScript {
  // By seat, for the games to come; what is left open comes from the shuffled rest.
  std::deque<std::map<int, std::vector<int>>> hands;
  std::optional<int> banker;  // Of the first game; then it moves on a seat each game.
  std::optional<int> playerSeat;
  bool dealing = true;  // No game starts while this is false.
  bool chatter = true;
  std::optional<double> thinkSeconds;  // Of the bots.
  // What the server lays next for a bot or a player in hosted play, each when it is that seat's
  // to lay; else it lays the heaviest tile that fits.
  std::deque<GapleLay> lays;
  int turnSeconds = 15;
};

struct GaplePlace : TurnPlace {
  std::vector<int> hand;
  bool countsTiles = false;  // A counter is in use this game.
};

class GapleRoom : public TurnTable<GapleRoom, GaplePlace, kGapleSeats, GapleScript> {
 public:
  enum class Phase { Waiting, Dealing, Playing, Over };

  GapleRoom(Server& server, RoomSetup setup, int64_t ante);
  ~GapleRoom() override;

  Phase phase() const { return phase_; }
  const GapleChain& chain() const { return chain_; }
  const std::vector<int>& HandOf(int seat) const { return table_.at(seat).hand; }
  int banker() const { return banker_; }
  int multiple() const;  // Of the room, on top of the end's.
  int64_t slotMin() const;

 private:
  using Place = GaplePlace;

  bool IsInHand() const override { return phase_ == Phase::Dealing || phase_ == Phase::Playing; }
  bool AreTurnsUnderWay() const override { return phase_ == Phase::Playing; }
  double ThinkSeconds() override;
  void Sit(int seat, Account& who) override;
  void StandUp(int seat) override;
  void PlayFor(int seat) override;

  void Listen();

  void StartGame();
  void Deal();
  void BeginTurn(int seat);
  void OnChoice(Account& player, int opera, int tile, int place);
  void Lay(int seat, int tile, int place);
  void Pass(int seat);
  void NextTurn(int after);
  void GameOver(int end, int winner);
  void UseCounter(Account& player);

  bool AnyoneCanLay() const;
  std::vector<int> Playable(int seat) const;

  void PushSync(const Account& viewer, int loginType) override;
  void PushTurn();
  void PushTurnTo(const Account& viewer);
  void Describe(gaple::PlayerInfo& info, int seat, const Account& viewer) const;
  int StatusOf(int seat) const;

  GapleChain chain_;
  Phase phase_ = Phase::Waiting;
  int banker_ = -1;
  int lastLayer_ = kNotSeated;
  int games_ = 0;
};

}  // namespace meja::standin
