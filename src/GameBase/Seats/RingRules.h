// What differs between the games whose seats stand on a turning ring.
#pragma once

#include <span>

#include "Common/PaymentScene.h"
#include "GameBase/Seats/SeatRecord.h"
#include "Host/Scene/ResourceManager.h"

namespace meja {

struct RingRules {
  int sitDown;  // The request's command.
  PaymentScene sitDownScene;
  PaymentScene carryScene;
  PaymentScene bankruptScene;

  SeatStateReader readState;
  SeatStates playing;
  SeatStates dimmed;
  SeatStates freeToLeave;
  TextKey foldLabel;

  // The places of the scene that get no seat, at a table with fewer seats than places.
  std::span<const int> idlePlaces = {};
  // Whether the server reports a player's money without what is carried to the table.
  bool moneyExcludesCarry = false;
  // Whether a seated player tells the room of a higher VIP level.
  bool reportsVipRise = false;
  // Where a player takes a seat without carrying gold to it: sends the request for the seat, in
  // place of the carry-in box.
  void (*sendSitDown)(int seatId) = nullptr;
  // Whether the seat shows the player's whole gold rather than what is carried to the table.
  bool showsWholeGold = false;
  // Whether the end of a turn of the ring is told to the other controls.
  bool publishesMoveEnd = true;
};

}  // namespace meja
