// The table that QiuQiu and hold'em share: seats, turns, bets and pots. The game is its `Rules`;
// a ring room and a sit-and-go derive from it and say how players come by their chips.
//
// At a ring table the ledger stays the player's whole gold, as the HTTP methods report it. The
// carry only marks how much of it may be bet: a bet is debited as it is made, a win credited.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "standin/Core/Server.h"
#include "standin/Tables/Rules.h"
#include "standin/Tables/TableScript.h"
#include "standin/Tables/TableTalk.h"

namespace meja {
class TurnChoicePushMsg;
class UserChoiceReqMsg;
}  // namespace meja

namespace meja::standin {

inline constexpr int kQiuQiuSeats = 7;
inline constexpr int kExpForAHand = 2;

constexpr bool IsHoldem(GameType game) {
  return game == GameType::GamePoker || game == GameType::GamePokerSng;
}
constexpr int SeatCount(GameType game, int level) {
  return !IsHoldem(game) ? kQiuQiuSeats : level % 2 == 1 ? 9 : 6;
}

struct Terms {
  int64_t defaultCarry() const { return maxCarry / 2; }

  int seats = 0;
  int64_t stake = 0;  // The ante, or the small blind.
  int64_t minCarry = 0;
  int64_t maxCarry = 0;
  int64_t tip = 0;
  int64_t propPrice = 0;
  int tier = 0;
  bool isMatch = false;  // Its chips are not gold.
};

class BettingTable : public Room {
 public:
  // The table at which the player is, if it is a betting table.
  static BettingTable* Of(Server& server, const Account& player);
  // Also for a player whose table has closed meanwhile.
  static void AnswerLeave(Server& server, Account& player);

  void OnLeave(Account& player) override;
  void OnDisconnect(Account& player) override;

  // Seats. A test may call these too.
  std::vector<Seat>& seats() { return seats_; }
  Seat* SeatOf(const Account& player);
  // Seats one of the bots who have this much gold; false when none of them is free.
  bool SeatBot(Seat& seat, int64_t chips, int64_t leastGold);
  // What the seat has bet in a running hand stays in the pot. The reason is an ERRORCODE.
  void StandUp(Seat& seat, int reason = 0);
  // With an EKICKOUTREASON.
  void KickOut(Account& player, int reason);
  TableTalk& talk() { return talk_; }

  // The hand, for the rules.
  bool isPlaying() const { return isPlaying_; }
  int button() const { return button_; }
  const std::vector<int>& board() const { return board_; }
  // Clockwise, from the seat after this one.
  std::vector<Seat*> InHand(int after);
  std::vector<Seat*> InHand() { return InHand(button_); }
  int64_t Total() const;
  // Without the bets of the running round.
  std::vector<Pot> Pots();
  // As much of the amount as the seat has.
  void PutIn(Seat& seat, int64_t amount);
  void OpenRound(int afterSeat, double pause);
  void Settle();
  // The table's next step; it replaces the one that was due.
  void Next(double seconds, std::function<void()> step);
  int SecondsLeft() const;
  // The running turn as this player sees it; its seat is negative when there is none.
  TurnChoicePushMsg TurnFor(const Account& viewer);

  // A bot's or a managed player's time to decide.
  double ThinkSeconds(const Seat& seat);
  // Gold may be spent elsewhere while it is carried: this cuts the carry to what is left.
  void CoverCarry(Seat& seat) const;
  // The place in a match, by the chips while the seat is still in it.
  int RankOf(const Seat& seat) const;
  // Those who are out of a match and look on.
  std::vector<const Account*> Audience() const;

  const Terms& terms() const { return terms_; }
  int64_t leastBet() const { return terms_.stake * facts().stakesInLeastBet; }
  const GameFacts& facts() const { return rules_->facts(); }
  Rules& rules() { return *rules_; }
  TableScript& script() const { return server().State<TableScript>(); }

 protected:
  BettingTable(Server& server, RoomSetup setup, Terms terms);

  // Between hands: whoever has chips afterwards is dealt in. It may close the room.
  virtual void PrepareHand() = 0;
  virtual void OnMissedTurn(Seat&) {}
  // The pots are paid, and the seats still hold what they staked.
  virtual void OnSettled() {}
  virtual void OnStandUp(Seat&) {}

  void Sit(Seat& seat, Account& who, int64_t chips, bool autoBuy);
  // Tells all but the one who is about to get the whole table.
  void AnnounceSitDown(const Seat& seat, const Account* except = nullptr);
  // The scripted chips of a seat, else these.
  int64_t ChipsOnArrival(const Seat& seat, int64_t chips) const;
  void SetNextStake(int64_t stake) { nextStake_ = stake; }
  int64_t nextStake() const { return nextStake_; }

 private:
  void StartHand();
  void Deal(const std::vector<Seat*>& playing);
  void Proceed(int afterSeat);
  void BeginTurn(Seat& seat);
  void OnChoice(Account& player, const UserChoiceReqMsg& choice);
  Move BotMove(Seat& seat);
  void Play(Seat& seat, Move move);
  Offer OfferTo(Seat& seat);
  int64_t HighestBet() const;
  void Pay(const std::vector<Pot>& pots);

  Terms terms_;
  int64_t nextStake_;
  std::vector<Seat> seats_;
  std::unique_ptr<Rules> rules_;
  TableTalk talk_;

  bool isPlaying_ = false;
  int button_ = 0;
  int turn_ = kNoSeat;
  int64_t lastRaise_ = 0;
  std::vector<int> board_;
  std::vector<int64_t> leftBehind_;  // The stakes of those who stood up in this hand.
  double deadline_ = 0;
  Scope step_{scope()};
};

}  // namespace meja::standin
