// What the card-compare table shows of the room: the kit's room label, banker mark, turn alarm and
// waiting label, and the marks that it plays at a seat.
#pragma once

#include "GameBase/TurnTable/TurnRoomControl.h"
#include "Net/Proto/RoomServer4A.pb.h"

namespace meja::game4a {

// The marks at a seat.
enum class SeatMark {
  Link = 1,     // A throw that moves money.
  Compare = 2,  // The seat called the comparison.
  Result = 3,   // Its winner or loser mark, by the seat's settlement.
};

class RoomControl : public TurnRoomControl {
 public:
  RoomControl(TableCtrl& table, Node layer, std::function<SeatControl*()> seats);

  void SetRoomConfig(const RoomConfig& config);
  // Table state, banker mark, heap count and waiting label.
  void SetRoomInfo(const RoomInfo& info, bool isSync);
  // Nothing for a server seat id that names no seat.
  void ShowEffect(int seatId, SeatMark mark);
};

}  // namespace meja::game4a
