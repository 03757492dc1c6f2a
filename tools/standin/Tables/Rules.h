// What a game adds to the betting table: its cards, its stages, and its own messages.
#pragma once

#include <memory>
#include <vector>

#include "standin/Tables/Pots.h"
#include "standin/Tables/Seat.h"

namespace meja {
class OperaInfo;
}

namespace meja::standin {

class BettingTable;

// The values in which the games differ. The commands are those whose bodies they share.
struct GameFacts {
  int cardsEach;
  int boardCards;
  int stakesInLeastBet;

  int sit, standUp, turn, choice, autoCarry, leaveReply;
  int chat, tip, tipPush, prop, propPush, dealerProp, dealerPropPush;
  int matchStart, matchRank, matchState, matchOver;
};

class Rules {
 public:
  virtual ~Rules() = default;

  virtual const GameFacts& facts() const = 0;
  virtual std::vector<int> Deck() const = 0;
  // With the cards dealt: takes the forced bets, announces the hand and opens the first round.
  virtual void BeginHand(bool stakeRose) = 0;
  // After a betting round: opens the next one, or settles the hand.
  virtual void NextStage() = 0;
  // With all of the hand's cards.
  virtual int64_t Strength(const Seat& seat) const = 0;
  // From 0 to 1: how good the cards that the seat has seen look to a bot.
  virtual double Promise(const Seat& seat) const = 0;

  virtual int StateCode(SeatState state) const = 0;
  // The six action buttons.
  virtual std::vector<OperaInfo> Slots(const Offer& offer) const = 0;
  virtual void PushSync(const Account& viewer, int loginType) = 0;
  virtual void PushSitDown(const Account& viewer, const Seat& seat) = 0;
  virtual void PushSeatInfo(const Account& viewer, const Seat& seat) = 0;
  virtual void PushStandUp(const Seat& seat, int reason) = 0;
  virtual void PushChoice(const Seat& seat, int64_t putIn) = 0;
  virtual void PushNextStake(int64_t stake) = 0;
  // Answers the seconds that a client takes to show it.
  virtual double PushResult(const std::vector<Pot>& pots) = 0;
  // A seat's `user_money`.
  virtual int64_t UserMoney(const Seat& seat) const = 0;
};

std::unique_ptr<Rules> MakeQiuQiuRules(BettingTable& table);
std::unique_ptr<Rules> MakeHoldemRules(BettingTable& table);

}  // namespace meja::standin
