// What a turn table shows of the room rather than of one seat: the room label, the banker mark,
// the turn alarm that counts down at the seat whose turn it is, the waiting panel after a sync, the
// between-games countdown, the start and pass effects, and the end-type banner. The turn alarm and
// the between-games countdown share one counter, so only one of them ever runs. Where a player may
// watch, the room also offers a watcher another table; where turns go round, it points at the seat
// whose turn it is and crowns the winner.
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
  // Moves the banker mark, hides the banner and the pass effect, and tells a player who waits for
  // the next game that he does. `isSettling`: the table ends a game or closes.
  void SetRoomInfo(int bankerSeatId, bool isSync, bool isSettling = false);
  // The waiting panel by the seats as they are now; first the room resets.
  void SetWaitGame();
  void SetGameStart();
  void SetGamePass(int seatId);
  // The turn alarm at the seat, for a seat id that names one.
  void SetAlarmClock(int seatId, double seconds);
  // The turn alarm where it stands.
  void StartCountdown(double seconds);
  // The alarm in the middle, counting to the next game.
  void StartReadyCountdown(double seconds);
  // The countdown to the next game; nothing for none.
  void StartGosCountdown(double seconds);
  void StopCountdown();
  // The banner of an end type from 1; none stands for the first. An unknown type shows none.
  void PlayAccountType(std::optional<int> overType);
  void StopAccountType();
  // The pointer turns to the seat; none, or one below 0, hides it.
  void RoundTo(std::optional<int> seatId);
  // The winner's effect in front of a screen place, 0 the player's own.
  void PlayWinEffect(int place);
  void CloseWinEffect();
  // The banner that opens the show of a game's end: shown, it sounds and pulses for 0.5 s times
  // the rate.
  void SetOverGame(bool shown, double rate = 1);
  // Stops the counter. Where the panel goes by the seats, it hides with the button, the winner's
  // effect and the pointer.
  void Reset();

 private:
  enum class Mode { Alarm, BetweenGames };

  SeatControl* seats() const { return seats_ ? seats_() : nullptr; }
  void SetWaitAfterSync(bool isSync);
  void SetWaitOrFull();
  void ShowWaiting(std::string_view text, Vec2 place);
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
  Node rounder_;
  Node winEffect_;
  Node btnTable_;
  Node gameOver_;
  Countdown alarmCount_;
  Countdown gosCount_;
  Mode mode_ = Mode::Alarm;
  int bankerId_ = kNoSeat;
  bool isSettling_ = false;
  std::optional<int> roundId_;
  bool ownTurn_ = false;
  bool shaken_ = false;
  Scope shaking_{scope()};
  Scope effects_{scope()};
};

}  // namespace meja
