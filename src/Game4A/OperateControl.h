// The player's own choices at the card-compare table: compare, take a card, throw and call, as the
// server offers them on his turn, and hosted play.
#pragma once

#include "GameBase/TableControl.h"
#include "GameBase/TurnTable/HostedPlay.h"
#include "Net/Proto/RoomServer4A.pb.h"

namespace meja::game4a {

class OperateControl : public TableControl {
 public:
  OperateControl(TableCtrl& table, Node layer);

  // A seat's turn; `isSync` for the turn under way that a table sync brings.
  void SetControl(const OperaInfo& turn, bool isSync = false);
  void ManagedChange(int status) { hosting_.ManagedChange(status); }
  bool IsHosted() const { return hosting_.IsOn(); }
  // Hides the choice buttons.
  void Reset();

 private:
  Node layer_;
  HostedPlay hosting_;
};

}  // namespace meja::game4a
