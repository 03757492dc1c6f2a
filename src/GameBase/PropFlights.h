// What flies from seat to seat over a table: props, and friend requests. Positions are in world
// coordinates.
#pragma once

#include "GameBase/TableControl.h"

namespace meja {

class PropFlights : public TableControl {
 public:
  PropFlights(TableCtrl& table, Node layer);

  // Throws the prop `count` times, but never more often than a player can ask for. An id that is no
  // prop shows nothing.
  void StartPlayProp(int propId, Vec2 from, Vec2 to, int count);
  void ShowAddFriendAnim(Vec2 from, Vec2 to);

 private:
  Task Fly(int propId, Vec2 from, Vec2 to);

  Node layer_;
};

}  // namespace meja
