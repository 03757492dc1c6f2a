// The button at a table's menu that follows the running room activity (the lucky wheel, the
// scratch cards or the dice board): the games won toward its next free play, and a tap that opens
// it. Won games add to the configuration's own record, so the next table goes on from there.
#pragma once

#include <optional>

#include "Host/Runtime/Json.h"
#include "Host/Scene/Node.h"

namespace meja {

// One of the activities that may run in the rooms.
struct RoomActivity;

class RoomActivityCtrl {
 public:
  // Puts the button under the holder, when an activity runs for this game and has plays left to
  // earn. It lasts until the table closes.
  void ShowRoomActivityBtn(Node holder);
  // The activity's own answers bring its play record {`times`, `num`, `cnt`}. Only a table's
  // button takes it.
  void UpdateRoomActivityProgress(const Json& play);

 private:
  Json* Record() const;
  void DrawProgress() const;
  void Forget();

  const RoomActivity* current_ = nullptr;
  Node button_;
  Node readyMark_;
  Node label_;
  Scope table_;
};

}  // namespace meja
