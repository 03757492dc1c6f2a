// The banker's mark of a betting table (prefab RoomPanel), and a tournament's announcements (prefab
// MatchLayer).
#pragma once

#include "GameBase/TableControl.h"

namespace meja {

class RingSeats;

class RoomControl : public TableControl {
 public:
  RoomControl(TableCtrl& table, Node layer, Node matchLayer, const RingSeats& seats);

  // As the server named it, so perhaps no seat.
  int bankerId() const { return bankerId_; }
  // The mark follows its seat when the ring turns.
  void SetBanker(int seatId);
  // Says for a moment that the stakes have risen.
  void ShowRise(std::string_view notice);
  void StartMatch();

 private:
  Task FlashMatchStart();

  const RingSeats& seats_;
  const Node banker_;
  const Node matchStart_;
  const Node glow_;
  const Node notice_;
  int bankerId_ = kNoSeat;
  Scope showingNotice_{scope()};
  Scope flashing_{scope()};
};

}  // namespace meja
