// What a turn table shows of the room rather than of one seat: the room label, the banker mark,
// the turn alarm that counts down at the seat whose turn it is, the waiting panel after a sync, the
// between-games countdown, the start and pass effects, and the end-type banner. The turn alarm and
// the between-games countdown share one counter, so only one of them ever runs.
//
// The layer is a TurnRoomLayer.
#pragma once

#include <functional>
#include <optional>

#include "GameBase/Countdown.h"
#include "GameBase/TableControl.h"
#include "GameBase/TurnTable/TurnRules.h"

namespace meja {

class SeatControl;

class TurnRoomControl : public TableControl {
 public:
  // The seats are built after the room control; `seats` answers null until then.
  TurnRoomControl(TableCtrl& table, Node layer, TurnRoomRules rules,
                  std::function<SeatControl*()> seats);

  // The server seat of the banker; -1 for none.
  int bankerId() const { return bankerId_; }
  bool IsCounting() const { return alarmCount_.IsRunning() || gosCount_.IsRunning(); }

  void SetRoomConfig(int roomId, int64_t ante);
  // Moves the banker mark, hides the banner and the pass effect, and after a sync tells a player
  // who waits for the next game that he does.
  void SetRoomInfo(int bankerSeatId, bool isSync);
  void SetGameStart();
  void SetGamePass(int seatId);
  // The turn alarm at the seat, for a seat id that names one.
  void SetAlarmClock(int seatId, double seconds);
  // The turn alarm where it stands.
  void StartCountdown(double seconds);
  // The countdown to the next game; nothing for none.
  void StartGosCountdown(double seconds);
  void StopCountdown();
  // The banner of an end type from 1; none stands for the first. An unknown type shows none.
  void PlayAccountType(std::optional<int> overType);
  void StopAccountType();
  void Reset();

 private:
  enum class Mode { Alarm, BetweenGames };

  SeatControl* seats() const { return seats_ ? seats_() : nullptr; }
  void SetWaitGame(bool isSync);
  void OnAlarmSecond(int second);
  void OnClose() override;

  Node layer_;
  TurnRoomRules rules_;
  std::function<SeatControl*()> seats_;
  Node tableInfo_;
  Node banker_;
  Node alarm_;
  Node waitGame_;
  Node waitLabel_;
  Node gameStart_;
  Node gamePass_;
  Node passEffect_;
  Node gameLewat_;
  Node accountType_;
  Node accountSprite_;
  Node waitStart_;
  Countdown alarmCount_;
  Countdown gosCount_;
  Mode mode_ = Mode::Alarm;
  int bankerId_ = kNoSeat;
  std::optional<int> roundId_;
  bool ownTurn_ = false;
  bool shaken_ = false;
  Scope shaking_{scope()};
  Scope effects_{scope()};
};

}  // namespace meja
