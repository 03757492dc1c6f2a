// One seat of a turn table: the face, the balance under the name, the money label that rises over
// it when money changes hands, and the winner's effect. The seats never move: the seat set turns
// the server's seat ids at each sync so that the player's own is screen place 0.
#pragma once

#include "GameBase/Seats/SeatFace.h"
#include "GameBase/Seats/SeatRecord.h"
#include "GameBase/TurnTable/TurnHand.h"
#include "View/GameBase/TurnTable/TurnSeatView.h"

namespace meja {

class SeatControl;

class SeatPlace : public SeatFace {
 public:
  SeatPlace(SeatControl& seats, Node widget, int place);
  virtual ~SeatPlace() = default;

  int index() const { return place_; }
  SeatState status() const { return status_; }
  // Also names the state under the seat, where the table's rules name it.
  void SetStatus(SeatState status);
  int vipLv() const { return player_.userInfo.vipLv; }
  int64_t winTimes() const { return winTimes_; }
  int64_t loseTimes() const { return loseTimes_; }
  int64_t curAddMoney() const { return curAddMoney_; }
  int64_t addMoney() const { return addMoney_; }
  TurnHand& handPoker() const { return *hand_; }
  // The running score before and after the game; 0 when there is none.
  int64_t beforeScore() const { return score_.before; }
  int64_t endScore() const { return score_.end; }

  bool IsPlaying() const;
  // In world coordinates, as the prefab placed them.
  Vec2 GetAlarmPosition() const { return alarmPos_; }
  Vec2 GetBankerPosition() const { return bankerPos_; }

  void BindHandPoker(TurnHand& hand);
  // Takes what the record holds and draws the seat; what it lacks stays as it was. The balance
  // under the name waits for the money label where `writesMoney` is false.
  void SetPlayerInfo(const SeatRecord& record, bool writesMoney = true);
  void UpdateMoney();
  void ClearPlayer();
  // Only an empty seat; it is the place to sit.
  void SetVisible(bool visible);
  // The rising gain or loss. Without an amount, the settlement's change, and a gain also plays the
  // winner's effect where the seat has its own; with one, a payment during the game, which also
  // changes the balance.
  void PlayMoneyEffect(std::optional<int64_t> amount = std::nullopt);
  void PlayWinnerEffect();
  // The game over: counts it as won or lost in the player's record.
  void UpdateGameInfo();
  // The start of this seat's turn, and, where turns are timed, its ring for that long.
  void RoundOperate();
  void DoRoundOperate(double seconds);
  // The running score before the game, or after it.
  void UpdateScore(bool isEnd);
  void HideScore();
  // The player's own seat greets him when he has sat down.
  void PlaySitdownAnim();
  // Also what a table's own seat adds.
  virtual void Reset();
  virtual void OnClose();

 protected:
  // Where the money label rises to; a table may move it while the seat shows more.
  void SetMoneyPlace(Vec2 local) { moneyPlace_ = local; }
  Node widget() const { return view_.root; }

 private:
  void OnEmptySeatClick() override;
  void ShowSeat();
  void ShowStateLabel();

  SeatControl& seats_;
  TurnSeatView view_;
  int place_;
  TurnHand defaultHand_;
  TurnHand* hand_ = &defaultHand_;
  SeatState status_ = SeatState::Unknown;
  int64_t winTimes_ = 0;
  int64_t loseTimes_ = 0;
  int64_t curAddMoney_ = 0;
  int64_t addMoney_ = 0;
  RunningScore score_;
  Vec2 alarmPos_;
  Vec2 bankerPos_;
  Vec2 moneyPlace_;
  Scope moneyEffect_{owner_.scope()};
  Scope winnerEffect_{owner_.scope()};
  Scope sitdown_{owner_.scope()};
};

}  // namespace meja
