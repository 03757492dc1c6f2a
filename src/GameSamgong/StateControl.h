// What the Samgong table tells the player between the choices: the countdown of the current table
// state, and the boxes of a seated player who waits for the next game and of a spectator.
#pragma once

#include <functional>

#include "GameBase/Countdown.h"
#include "GameBase/TableControl.h"

namespace meja::samgong {

// How the player sits at the table.
enum class OwnSeat {
  None,   // Watches.
  Waits,  // Seated for the next game (USER_STATE_WAIT).
  Other,  // Seated in any other state.
};

class StateControl : public TableControl {
 public:
  // The waiting box that shows.
  enum class Waiting { Default = 0, WaitGame = 1, WaitTable = 3 };

  StateControl(TableCtrl& table, Node layer, std::function<OwnSeat()> ownSeat);

  // An ETableState. Shows nothing by itself.
  void SetRoomState(int state) { roomState_ = state; }
  int roomState() const { return roomState_; }
  // The countdown of the current table state, in whole seconds: rounded down while the players
  // bet or choose, rounded up before the next game. Nothing shows for 0 seconds or in a state
  // without a countdown.
  void StartCountdown(double seconds);
  void StopCountdown();
  // Chooses the waiting box from the table state and the player's seat.
  void UpdateState();
  Waiting waiting() const { return waiting_; }

 private:
  void OnClose() override { StopCountdown(); }
  // The countdown box of the current table state; none for most states.
  Node CountdownBox() const;
  void OnSecond(int second);

  std::function<OwnSeat()> ownSeat_;
  const Node waitGame_;
  const Node waitTable_;
  const Node waitStart_;
  const Node waitOperate_;
  const Node countDownBg_;
  Countdown startCount_;
  Countdown operateCount_;
  Countdown* running_ = nullptr;
  int roomState_ = 0;
  int lastShown_ = 0;
  Waiting waiting_ = Waiting::Default;
};

}  // namespace meja::samgong
