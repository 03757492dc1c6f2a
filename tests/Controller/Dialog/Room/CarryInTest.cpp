/*
 * Checks the box that asks how much gold to take to a seat. The slider's position is turned into
 * an amount bounded by the room's limits and the player's gold, and sitting down sends that amount
 * to the fake table, whose log the tests compare.
 */
#include "Controller/Dialog/Room/BuyingControl.h"
#include "FakeTableTest.h"

namespace meja {
namespace {

class CarryInBox : public FakeTableTest {
 protected:
  // The limits must be set before the box is made. The default of 205,500 suits a rich player and
  // is out of reach for a poor one.
  void Open(int64_t money) {
    Config().minCarry = 40'000;
    Config().defCarry = 205'500;
    Config().maxCarry = 400'000;
    Player().money = money;
    Module<BuyingControl>().New({4, PaymentScene::Fastpay_PokerCarryGold});
    Settle();
  }
  void SitDown() {
    Tap("BtnSitdown");
    // The second tap falls while the box is closing; the log must still show one line for each
    // visit.
    TryTap(Widget("BtnSitdown"));
    Settle();
  }
};

TEST(CarryRange, GivesRoundAmountsWithinTheRoomsLimitsAndThePlayersGold) {
  const CarryRange range(40'500, 400'000, 300'123);
  EXPECT_EQ(range.AmountAt(0), 40'500);
  EXPECT_EQ(range.AmountAt(0.001), 40'500);
  // Halfway is 40,500 + 179,750 = 220,250, rounded to 220,000. At 0.9 it would be 364,050, but the
  // player's 300,123 is the limit and is given unrounded.
  EXPECT_EQ(range.AmountAt(0.5), 220'000);
  EXPECT_EQ(range.AmountAt(0.9), 300'123);
  // With limits the wrong way round and no gold, the lower limit wins and the range shrinks to a
  // single amount.
  const CarryRange backwards(500, 100, 0);
  EXPECT_EQ(backwards.AmountAt(0.5), 500);
  EXPECT_EQ(backwards.PositionOf(500), 1);
}

TEST_F(CarryInBox, SitsDownWithTheDefaultOrTheChosenAmountButNeverMoreThanThePlayerHas) {
  Open(12'480'000);
  Shot("room-carry-in");
  SitDown();
  Open(12'480'000);
  Drag("CarrySlider", {400, 0});
  SitDown();
  Open(90'001);
  EXPECT_EQ(Label("LbCarry"), Figures("90,001"));
  Drag("CarrySlider", {400, 0});
  // The knob springs back to what the player can pay: (90,001 - 40,000) / 360,000 is about 0.14.
  EXPECT_LT(Widget("CarrySlider").Value(), 0.2);
  SitDown();
  EXPECT_EQ(table.sent,
            (Sent{"sit at 4 with 205500", "sit at 4 with 400000", "sit at 4 with 90001"}));
}

TEST_F(CarryInBox, KeepsTheAutoBuyingChoiceAndLeadsToTheScenesOffer) {
  Open(100'000);
  EXPECT_TRUE(Widget("AutoBuying").Get("selected").Bool());
  Tap("AutoBuying");
  EXPECT_FALSE(Config().GetAutoBuying());
  Tap("BtnPay");
  Settle();
  EXPECT_EQ(cheapPays, Scenes{PaymentScene::Fastpay_PokerCarryGold});
  EXPECT_FALSE(IsShown("BuyingView"));
  Open(100'000);
  EXPECT_FALSE(Widget("AutoBuying").Get("selected").Bool());
}

}  // namespace
}  // namespace meja
