// The Samgong rooms of game 15: six seats, five of them bots' when the player opens the room, and
// the house hand at seat 9. Each game every seated player bets one of four amounts, is dealt three
// cards, draws more or stands within the countdown, and is settled against the house hand, which
// draws last (SamgongCards.h has the hands' worth).
//
// A bet is taken into the room's ledger when it is made; the house pays from there and collects
// there, and the price of a tip or a prop goes there too.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "standin/Tables/SamgongCards.h"
#include "standin/Tables/TurnRoom.h"

namespace meja::samgong {
class UserInfo;
class PushCardInfo;
}  // namespace meja::samgong

namespace meja::standin {

inline constexpr int kSamgongSeats = 6;
inline constexpr int kSamgongHouseSeat = 9;
inline constexpr int kSamgongHouseId = 1;  // The house dealer, as in the banker halls.
inline constexpr int kSamgongBetChoices = 4;
inline constexpr int kSamgongBetAntes[kSamgongBetChoices] = {1, 2, 5, 10};
inline constexpr double kSamgongReadySeconds = 3;
// The client shows the bet buttons a second after the game start.
inline constexpr double kSamgongStartSeconds = 1;
// After a countdown, for a choice that is on its way.
inline constexpr double kSamgongGraceSeconds = 1;
// From the last bet to the deal, and from the last player's stand to the house's first draw.
inline constexpr double kSamgongPauseSeconds = 1;
inline constexpr double kSamgongHouseDrawSeconds = 0.8;
inline constexpr int kSamgongHouseStandsOn = 23;
// The client clears the table half a second after the show; the next game follows a second later.
inline constexpr double kSamgongClearSeconds = 0.5;
inline constexpr double kSamgongRestSeconds = 1;

// How a test arranges the Samgong rooms: `server.State<SamgongScript>()`. Seating is read when a
// room opens, the rest whenever it is needed. The house's hand is scripted at seat 9, and each
// hand's cards go on with those that it draws; the bots think over each bet and each card.
struct SamgongScript : TurnScript {
  int betSeconds = 8;
  int choiceSeconds = 12;
  int showSeconds = 8;  // The client's show needs 6 at least.
  // Games in a row in which the server bet for the player, after which he is sent out.
  int missedGamesToKick = 3;
};

struct SamgongPlace : TurnPlace {
  std::vector<int> hand;
  std::deque<int> stacked;  // Scripted cards still to come.
  int64_t bet = 0;
  bool stood = false;
  bool betHimself = false;
};

class SamgongRoom : public TurnTable<SamgongRoom, SamgongPlace, kSamgongSeats, SamgongScript> {
 public:
  enum class Phase { Waiting, Ready, Betting, Choosing, HouseTurn, Over };

  SamgongRoom(Server& server, RoomSetup setup, int64_t ante);
  ~SamgongRoom() override;

  void OnEnter(Account& player, int loginType) override;
  void OnLeave(Account& player) override;
  void OnDisconnect(Account& player) override;
  // Sends the player out of the room with the reason; a game that he plays goes on for him.
  void KickOut(Account& player, int reason);

  Phase phase() const { return phase_; }
  const std::vector<int>& HandOf(int seat) const;
  int64_t BetOf(int seat) const { return table_.at(seat).bet; }
  bool IsPlaying(int seat) const { return table_.at(seat).playing; }
  bool HasStood(int seat) const;
  std::vector<int64_t> BetChoices() const;

 private:
  using Place = SamgongPlace;

  bool IsInHand() const override;
  bool AreTurnsUnderWay() const override { return false; }
  double ThinkSeconds() override;
  void Sit(int seat, Account& who) override;
  void StandUp(int seat) override { StandUpFor(seat, 0); }
  void ClearPlace(int seat) override;
  void PlayFor(int seat) override;

  void Listen();
  void TakeSeat(Account& player, int seat);
  void Bet(Account& player, int64_t amount);
  void Choose(Account& player, int operation);
  void PlaceBet(int seat, int64_t amount);
  void PlaySoonFor(int seat);

  void Ready();
  void StartGame();
  void BetTimeUp();
  void Deal();
  void Draw(int seat);
  void Stand(int seat);
  void ChoiceTimeUp();
  void HouseTurn();
  void GameOver();
  // With nobody left to watch, the game under way is played out at once.
  void PlayToTheEnd();
  void KickWhoMissed();

  int DrawCard(Place& place);
  bool AllBet() const;
  bool AllStood() const;
  int StatusOf(int seat) const;
  bool IsShown(int seat, const Account& viewer) const;
  void FillHand(samgong::UserInfo& info, const Place& place, bool isShown) const;
  void FillDealt(samgong::PushCardInfo& entry, int seat, int dealt, const Account& viewer) const;
  void Describe(samgong::UserInfo& info, int seat, const Account& viewer) const;
  void DescribeHouse(samgong::UserInfo& info) const;
  void PushDeal(const std::vector<int>& seats, int dealt, bool withChoiceTime);
  void PushSync(const Account& viewer, int loginType) override;

  std::array<int, kSamgongSeats> missedGames_{};
  Place houseHand_;
  std::vector<int> deck_;
  Phase phase_ = Phase::Waiting;
  Scope bots_{scope()};  // The bots' bets and cards of the game under way.
};

}  // namespace meja::standin
