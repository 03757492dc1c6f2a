// What the card-compare table shows of the room: the kit's room label, banker mark, turn alarm and
// waiting label, and the marks that it plays at a seat.
#pragma once

#include "GameBase/TurnTable/TurnRoomControl.h"
#include "Net/Proto/RoomServer4A.pb.h"

namespace meja::game4a {

// The marks at a seat.
enum class Mark {
  Link = 1,     // A throw that moves money.
  Compare = 2,  // The seat called the comparison.
  Result = 3,   // Its winner or loser mark, by the seat's settlement.
};

class RoomControl : public TurnRoomControl {
 public:
  // `setPokerCount` shows the heap's count of cards.
  RoomControl(TableCtrl& table, Node layer, std::function<SeatControl*()> seats,
              std::function<void(int count)> setPokerCount);

  void SetRoomConfig(const RoomConfig& config);
  // Table state, banker mark, heap count and waiting label.
  void SetRoomInfo(const RoomInfo& info, bool isSync);
  // Nothing for a server seat id that names no seat.
  void ShowEffect(int seatId, Mark kind);

 private:
  std::function<void(int)> setPokerCount_;
};

}  // namespace meja::game4a
