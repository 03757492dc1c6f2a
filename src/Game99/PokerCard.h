// One pooled tile of a hand, and its movements. Places in a hand count from 0.
#pragma once

#include "GameBase/TableControl.h"

namespace meja::game99 {

class PokerCard {
 public:
  // Face down at the hand's centre. The player's own tiles are larger, and lie in a row throughout.
  PokerCard(TableControl& owner, Node hand, int place, int code, bool isOwn);

  Node sprite() const { return sprite_; }
  int place() const { return place_; }
  int code() const { return code_; }
  bool IsKnown() const;
  // Owns the task that moves the tile.
  Scope& motion() { return motion_; }

  void Rest() const;
  Task Deal(Vec2 heap);
  Task Open();
  // Slides to another place of the row.
  void MoveTo(int place);
  // Flies to the dealer, and goes back to the pool there.
  void FoldCard(Vec2 dealer);
  void Release();

 private:
  Vec2 RestingPoint() const;
  double RestingAngle() const;
  Vec2 RowPoint() const;

  TableControl& owner_;
  Node sprite_;
  int place_;
  const int code_;
  const bool isOwn_;
  Scope motion_{owner_.scope()};
};

}  // namespace meja::game99
