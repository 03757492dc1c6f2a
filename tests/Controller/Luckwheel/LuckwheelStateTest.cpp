// The wheel's records as read from the server, and the turn of a spin.
#include <gtest/gtest.h>

#include <cmath>

#include "Controller/Dialog/Luckwheel/LuckwheelState.h"

namespace meja {
namespace {

TEST(LuckwheelState, ATurnIsFourWholeTurnsAndTheWayFromTheLastSlotToTheSlotWon) {
  const struct {
    int from, to;
    double degrees;
  } cases[] = {{0, 0, 1440}, {0, 9, 1764}, {4, 4, 1440}, {9, 0, 1116}, {3, 1, 1368}};
  for (const auto& [from, to, degrees] : cases) {
    EXPECT_DOUBLE_EQ(WheelTurn(from, to), degrees) << from << " to " << to;
    // Wherever it starts, the wheel rests with the slot won under the pointer.
    EXPECT_DOUBLE_EQ(std::fmod(36 * from + WheelTurn(from, to), 360), 36 * to);
  }
}

TEST(LuckwheelState, OddAnswersReadAsNothingToIndexOrOverflow) {
  const WheelState state = ReadWheelState(Json::Parse(R"({
      "avail": -2, "fee": {"get": "5000", "min": 0}, "play": {"times": "6", "num": "x", "cnt": 3},
      "chips": 9e40, "getReal": "1", "closeReal": 1, "ver": "v2",
      "reward": [{"icon": "a.png", "name": "A"}, {"icon": "png"}, {}, {}, {}, {}, {}, {}, {}, {},
                 {"icon": "eleventh.png"}]})"));
  EXPECT_EQ(state.spins, 0);
  EXPECT_EQ(state.fund, 5000);
  EXPECT_EQ(state.chancesToday, 6);
  EXPECT_EQ(state.wins, 0);
  EXPECT_LE(state.goldOffer, int64_t{1} << 62);
  EXPECT_TRUE(state.isRealPrizeOpen);  // Numeric text counts as its number.
  EXPECT_FALSE(state.isFundShown);
  EXPECT_EQ(state.version.Text(), "v2");
  ASSERT_EQ(state.prizes.size(), 10u);
  EXPECT_EQ(state.prizes[0].Sprite(), "a");
  EXPECT_EQ(state.prizes[1].Sprite(), "");
  // No minimum: the bar is full and the claim is offered, and nothing divides by it.
  EXPECT_DOUBLE_EQ(state.FundShare(5000), 1);
  EXPECT_TRUE(state.CanClaim());
  EXPECT_FALSE(state.CanEarn());

  for (const char* id : {R"({"id": 0})", R"({"id": 11})", R"({"id": "x"})", R"({})"}) {
    EXPECT_EQ(ReadWheelDraw(Json::Parse(id)).slot, 0) << id;
  }
  const WheelDraw draw = ReadWheelDraw(Json::Parse(R"({"id": "10", "type": 4, "num": -5})"));
  EXPECT_EQ(draw.slot, 10);
  EXPECT_EQ(draw.amount, 0);
  EXPECT_FALSE(draw.isUpdate);
}

}  // namespace
}  // namespace meja
