// The player's own actions at the Gaple table: the pass button when the server offers a pass, the
// tile that the player lays, hosted play, and the card counter.
#pragma once

#include "GameBase/TableControl.h"
#include "GameBase/TurnTable/HostedPlay.h"
#include "GameGaple/CardCounter.h"

namespace meja::gaple {

class OperateControl : public TableControl {
 public:
  // The pass button's plate is as wide as the hand: this much a tile, less the last gap.
  static constexpr double kTileWidth = 68;
  static constexpr double kTileGap = 2;

  OperateControl(TableCtrl& table, Node layer);

  // The player's own turn. During hosted play the server chooses, and no button shows.
  void ShowOwnTurn(const GapleTurn& turn, int tilesInHand);
  // Hides the pass button.
  void Reset();
  void ManagedChange(int status) { hosting_.ManagedChange(status); }
  bool IsHosted() const { return hosting_.IsOn(); }
  // Lays a tile at the head (1) or the tail (2) of the chain.
  void DoFollowCard(int code, int place);

  CardCounter& counter() { return counter_; }

 private:
  void OnPassClick();

  Node btnPass_;
  Node passBack_;
  HostedPlay hosting_;
  CardCounter counter_;
};

}  // namespace meja::gaple
