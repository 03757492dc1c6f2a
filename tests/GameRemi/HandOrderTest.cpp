// Matching the own hand's card objects to the server's order, and where the cards of each seat lie.
#include "GameRemi/HandOrder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "GameRemi/HandLayout.h"

namespace meja::remi {
namespace {

using Codes = std::vector<int>;

constexpr int kN = kNewCard;
// Cards by their codes: the suit times 256 plus the rank.
constexpr int k2S = 256 + 2;
constexpr int k9H = 512 + 9;
constexpr int kQC = 768 + 12;
constexpr int kAD = 1024 + 14;
constexpr int k5S = 256 + 5;
constexpr int kOutOfRange = 5 * 256 + 3;

struct OrderCase {
  const char* what;
  Codes before;
  Codes after;
  Codes from;
  Codes dropped;
  std::optional<int> newSlot;
  bool relay;
};

const OrderCase kOrders[] = {
    {"kept in a new order", {k2S, k9H, kQC}, {kQC, k2S, k9H}, {2, 0, 1}, {}, {}, false},
    {"one drawn card between", {k2S, k9H, kQC}, {k2S, k9H, kAD, kQC}, {0, 1, kN, 2}, {}, 2, false},
    {"one discarded", {k2S, k9H, kQC}, {k2S, kQC}, {0, 2}, {1}, {}, false},
    {"one drawn, one gone", {k2S, k9H}, {kAD, k9H}, {kN, 1}, {0}, 0, false},
    {"two new cards", {k2S}, {k2S, kAD, kQC}, {0, kN, kN}, {}, {}, true},
    {"all new on an empty hand", {}, {k2S, k9H}, {kN, kN}, {}, {}, true},
    {"a code held twice keeps both objects",
     {k5S, k5S, k9H},
     {k9H, k5S, k5S},
     {2, 0, 1},
     {},
     {},
     false},
    {"a hidden code is matched like any other", {0, k9H}, {k9H, 0}, {1, 0}, {}, {}, false},
    {"two hidden codes where one was", {0}, {0, 0}, {0, kN}, {}, 1, false},
    {"out of range codes match only themselves",
     {kOutOfRange},
     {kOutOfRange, -7},
     {0, kN},
     {},
     1,
     false},
    {"emptied", {k2S, k9H}, {}, {}, {0, 1}, {}, false},
};

TEST(RemiHandOrder, MatchesTheServersOrderToTheCardsOfTheHand) {
  for (const OrderCase& c : kOrders) {
    SCOPED_TRACE(c.what);
    const HandOrder order = ReconcileHand(c.before, c.after);
    EXPECT_EQ(order.from, c.from);
    EXPECT_EQ(order.dropped, c.dropped);
    EXPECT_EQ(order.newSlot, c.newSlot);
    EXPECT_EQ(order.MustRelay(), c.relay);
  }
}

void ExpectNear(Vec2 got, Vec2 want) {
  EXPECT_NEAR(got.x, want.x, 1e-9);
  EXPECT_NEAR(got.y, want.y, 1e-9);
}

TEST(RemiHandLayout, TheOwnRowIsCentredAndTheOthersFanTowardTheMiddle) {
  // Seven cards: a row 56 apart at the bottom, fans 10 degrees apart elsewhere.
  EXPECT_EQ(SlotAt(kBottom, 7, 1), (SlotPose{{-168, 0}, 0}));
  EXPECT_EQ(SlotAt(kBottom, 7, 7), (SlotPose{{168, 0}, 0}));
  const struct {
    int place;
    double first;
    double last;
  } kFans[] = {{kLeft, -60, -120}, {kRight, 60, 120}, {kTop, -150, -210}};
  for (const auto& fan : kFans) {
    SCOPED_TRACE(fan.place);
    EXPECT_DOUBLE_EQ(SlotAt(fan.place, 7, 1).tilt, fan.first);
    EXPECT_DOUBLE_EQ(SlotAt(fan.place, 7, 7).tilt, fan.last);
  }
  // The middle card of each fan points at the table's centre, 100 from the hand's.
  ExpectNear(SlotAt(kLeft, 7, 4).point, {100, 0});
  ExpectNear(SlotAt(kRight, 7, 4).point, {-100, 0});
  ExpectNear(SlotAt(kTop, 7, 4).point, {0, -100});
  // One more card widens the fan by 5 degrees on each side, about the same centre.
  EXPECT_DOUBLE_EQ(SlotAt(kLeft, 8, 1).tilt, -55);
  EXPECT_DOUBLE_EQ(SlotAt(kLeft, 8, 8).tilt, -125);
}

TEST(RemiHandLayout, OpenRowsLieBesideTheirSeats) {
  EXPECT_EQ(RevealStart(kTop), (Vec2{0, -100}));
  EXPECT_EQ(RevealStart(kLeft), (Vec2{}));
  EXPECT_EQ(RevealAt(kLeft, 7, 1), (Vec2{65, 0}));
  EXPECT_EQ(RevealAt(kLeft, 7, 7), (Vec2{245, 0}));
  EXPECT_EQ(RevealAt(kRight, 7, 7), (Vec2{-65, 0}));
  EXPECT_EQ(RevealAt(kRight, 7, 1), (Vec2{-245, 0}));
  EXPECT_EQ(RevealAt(kTop, 7, 1), (Vec2{-90, -100}));
  EXPECT_EQ(RevealAt(kBottom, 8, 1), (Vec2{-210, 0}));
  EXPECT_EQ(RevealAt(kBottom, 8, 8), (Vec2{210, 0}));
}

}  // namespace
}  // namespace meja::remi
