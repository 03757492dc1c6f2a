// How a table with fixed seats turns them towards the player: the server numbers the seats 0 to
// count - 1, and the screen shows the player's own at place 0, the bottom, with the others after it
// in the server's order. The offset is set by a table sync alone; the pushes between two syncs use
// that of the last.
#pragma once

#include <optional>

namespace meja {

class SeatOffset {
 public:
  explicit constexpr SeatOffset(int count) : count_(count) {}

  constexpr int count() const { return count_; }
  // From 1 to the count while the player sits, else 0.
  constexpr int offset() const { return offset_; }

  // The table sync: the player's own server seat, or nothing when he has none (screen places are
  // then the server's seats). A seat id out of range counts as none.
  constexpr void TurnTo(std::optional<int> ownSeat) {
    offset_ = ownSeat && Names(*ownSeat) ? count_ - *ownSeat : 0;
  }
  constexpr void Reset() { offset_ = 0; }

  // The screen place of a server seat. An id out of range, such as -1 for no seat, has none: it
  // must not wrap onto a real seat.
  constexpr std::optional<int> PlaceOf(int seatId) const {
    if (!Names(seatId)) return std::nullopt;
    return (seatId + offset_) % count_;
  }
  // The server seat shown at a screen place, for a table on which the player picks his seat.
  constexpr std::optional<int> SeatAt(int place) const {
    if (!Names(place)) return std::nullopt;
    return (place - offset_ % count_ + count_) % count_;
  }

 private:
  constexpr bool Names(int id) const { return id >= 0 && id < count_; }

  int count_;
  int offset_ = 0;
};

}  // namespace meja
