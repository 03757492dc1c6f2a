// The beam from the table's centre to the seat whose turn it is. It follows the ring as it turns.
#pragma once

#include "GameBase/TableControl.h"

namespace meja {
class RingSeats;
}

namespace meja::game99 {

class TurnPointer : public TableControl {
 public:
  TurnPointer(TableCtrl& table, Node rounder, const RingSeats& seats);

  // An id that names no seat hides it.
  void RoundTo(int seatId);
  void Reset() { RoundTo(kNoSeat); }

 private:
  const Node rounder_;
  const RingSeats& seats_;
  int roundId_ = kNoSeat;
};

}  // namespace meja::game99
