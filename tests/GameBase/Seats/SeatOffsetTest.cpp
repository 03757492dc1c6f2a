/*
 * Checks the mapping between server seats and places on screen in both directions, for rings of
 * four and seven. A table of cases turns the ring and compares the places of all seats; a second
 * test asks for ids outside the ring.
 */
#include "GameBase/Seats/SeatOffset.h"

#include <gtest/gtest.h>

#include <vector>

namespace meja {
namespace {

std::vector<int> PlacesOf(const SeatOffset& seats) {
  std::vector<int> places;
  for (int seatId = 0; seatId < seats.count(); ++seatId) places.push_back(*seats.PlaceOf(seatId));
  return places;
}

TEST(SeatOffset, PutsThePlayersOwnSeatAtTheBottomAndTheOthersAfterItInTheServersOrder) {
  struct Case {
    int count;
    std::optional<int> ownSeat;
    int offset;
    std::vector<int> places;  // Of server seats 0, 1, ...
  };
  // The offset is the count minus the own seat, and place = (seat + offset) mod count. With four
  // seats and own seat 1 the offset is 3, so seat 0 goes to place 3 and seat 1 to 0. Own seat 0
  // gives the full count, which turns nothing; 0 means no own seat.
  const Case cases[] = {
      {4, 0, 4, {0, 1, 2, 3}},
      {4, 1, 3, {3, 0, 1, 2}},
      {4, 2, 2, {2, 3, 0, 1}},
      {4, 3, 1, {1, 2, 3, 0}},
      {7, 4, 3, {3, 4, 5, 6, 0, 1, 2}},
      {7, 0, 7, {0, 1, 2, 3, 4, 5, 6}},
      {7, std::nullopt, 0, {0, 1, 2, 3, 4, 5, 6}},
      {7, 7, 0, {0, 1, 2, 3, 4, 5, 6}},  // No such seat: as if the player had none.
      {7, -1, 0, {0, 1, 2, 3, 4, 5, 6}},
  };
  for (const Case& c : cases) {
    SeatOffset seats(c.count);
    seats.TurnTo(c.ownSeat);
    EXPECT_EQ(seats.offset(), c.offset) << c.count << " seats, own " << c.ownSeat.value_or(-9);
    EXPECT_EQ(PlacesOf(seats), c.places) << c.count << " seats, own " << c.ownSeat.value_or(-9);
    for (int place = 0; place < c.count; ++place) {
      EXPECT_EQ(seats.PlaceOf(*seats.SeatAt(place)), place) << "the reverse, place " << place;
    }
  }
}

TEST(SeatOffset, AnIdThatNamesNoSeatHasNoPlaceInsteadOfWrappingOntoARealOne) {
  SeatOffset seats(7);
  seats.TurnTo(4);
  // With offset 3, plain modulo would put id 8 on place 4, which belongs to seat 1.
  for (int seatId : {-1, 7, 8, -8, 1'000'000}) {
    EXPECT_EQ(seats.PlaceOf(seatId), std::nullopt) << seatId;
    EXPECT_EQ(seats.SeatAt(seatId), std::nullopt) << seatId;
  }
  seats.Reset();
  EXPECT_EQ(seats.PlaceOf(4), 4);
}

}  // namespace
}  // namespace meja
