// Spinning the lucky wheel: from the lobby's button to the prize, the turn to the slot won, the
// player update held until the wheel stops, and draws that are refused, outdated or late.
#include "Common/Destinations/Store.h"
#include "Common/Functions.h"
#include "LuckwheelTest.h"
#include "Support/HeardSounds.h"

namespace meja {
namespace {

class LuckwheelSpin : public LuckwheelTest {};

TEST_F(LuckwheelSpin, TheLobbyButtonOpensTheWheelAndASpinPaysThePrizeItLandsOn) {
  OpenWheel();
  ASSERT_TRUE(IsShown("LuckwheelView"));
  EXPECT_EQ(Label("Award_1/Name"), Served("500K gold"));
  EXPECT_EQ(Label("Award_4/Name"), Served("Spin again"));
  EXPECT_EQ(Widget("Award_3/Icon").Sprite(), "horn");
  // The jackpot's picture is not in the atlas: it is downloaded in its place.
  AdvanceUntil([&] { return IsShown("Award_10/Texture"); }, 5s);
  EXPECT_FALSE(IsShown("Award_10/Icon"));
  EXPECT_EQ(Label("BtnTurn/Label"), Spins(3));
  EXPECT_EQ(Widget(kTurn).Sprite(), "btn_start");
  EXPECT_EQ(Label("LotteryProgress/Label"), Figures("60,000/100,000 IDR"));
  EXPECT_DOUBLE_EQ(Widget("LuckwheelView/LotteryProgress").Value(), 0.6);
  EXPECT_EQ(Label("LuckwheelView/LbTime"), _txt("活动时间：") + " 2024-05-01 – 2024-06-30");
  Shot("Luckwheel-open");

  const int64_t gold = server.gold();
  SpinTo(1);
  EXPECT_DOUBLE_EQ(Angle(), 1440);
  EXPECT_EQ(server.gold(), gold + 500'000);
  ExpectGoldIsTheLedgers();
  EXPECT_EQ(Label("PlayerView/LbMoney"), numberFormat(server.gold()));
  EXPECT_EQ(Label("BtnTurn/Label"), Spins(2));
  // The same slot again is four whole turns; the next one is the way on from there.
  SpinTo(1);
  EXPECT_DOUBLE_EQ(Angle(), 2880);
  TapTurn(5);
  Advance(3s);
  Shot("Luckwheel-spinning");
  AdvanceUntil([&] { return IsShown("RewardEffectView"); });
  EXPECT_DOUBLE_EQ(Angle(), 2880 + 1440 + 4 * 36);
  Advance(800ms);
  Shot("Luckwheel-prize");
  EXPECT_EQ(server.gold(), gold + 3'000'000);
  ExpectGoldIsTheLedgers();
  EXPECT_EQ(server.LastParams(kDraw)["ver"].Int(), 7);
  AdvanceUntil([&] { return !IsShown("RewardEffectView"); });
  CloseWheel();
  EXPECT_FALSE(IsShown("LuckwheelView"));
  ExpectNothingLeft();
}

TEST_F(LuckwheelSpin, TheWheelHoldsThePlayerUpdateAndThePrizeUntilItStops) {
  OpenWheel();
  const int updates = playerUpdates;
  const double light = LightAngle();
  TapTurn(7);
  EXPECT_FALSE(IsEnabled(kTurn));
  Advance(3s);
  // The record holds the gold won, but nobody has been told yet, and the lights stand still.
  ExpectGoldIsTheLedgers();
  EXPECT_EQ(playerUpdates, updates);
  EXPECT_FALSE(IsShown("RewardEffectView"));
  EXPECT_DOUBLE_EQ(LightAngle(), light);
  EXPECT_FALSE(IsEnabled(kTurn));
  EXPECT_FALSE(TryTap(Widget(kTurn)));
  Advance(std::chrono::duration<double>(kSpinSeconds - 3));
  EXPECT_EQ(playerUpdates, updates + 1);
  EXPECT_TRUE(IsShown("RewardEffectView"));
  EXPECT_TRUE(IsEnabled(kTurn));
  EXPECT_EQ(server.Calls(kDraw), 1);
  // The lights step on at once, and then every 0.6 s.
  EXPECT_DOUBLE_EQ(LightAngle(), light - 36);
  Advance(600ms);
  EXPECT_DOUBLE_EQ(LightAngle(), light - 72);
}

TEST_F(LuckwheelSpin, WithNoSpinLeftTheButtonIsGreyAndATapOnlySaysHowToGetOne) {
  standing().spins = 1;
  OpenWheel();
  SpinTo(1);
  EXPECT_EQ(Widget(kTurn).Sprite(), "btn_start_gray");
  EXPECT_EQ(Label("BtnTurn/Label"), Spins(0));
  // The last spin puts out the lobby's dot.
  EXPECT_EQ(Config().reddottips.Get("luckywheel"), 0);
  EXPECT_GE(dotUpdates, 1);
  const auto heard = HeardSounds::Listen();
  Tap(kTurn);
  Advance(100ms);
  EXPECT_TRUE(Sees(_txt("你当前抽奖次数为[FFDE00]0[-]，玩牌或充值可获得抽奖次数!")));
  EXPECT_TRUE(heard->effects.empty());
  Advance(500ms);
  Shot("Luckwheel-no-spin");
  Advance(3s);
  EXPECT_EQ(server.Calls(kDraw), 1);
}

TEST_F(LuckwheelSpin, ASpinBackKeepsTheCountAndTheDot) {
  standing().spins = 1;
  Config().reddottips.Set("luckywheel", 1);
  OpenWheel();
  SpinTo(4);
  EXPECT_EQ(Label("BtnTurn/Label"), Spins(1));
  EXPECT_EQ(Widget(kTurn).Sprite(), "btn_start");
  EXPECT_EQ(Config().reddottips.Get("luckywheel"), 1);
  EXPECT_EQ(standing().spins, 1);
}

TEST_F(LuckwheelSpin, ADrawAgainstAnOldPrizeTableReloadsTheWheelAndWinsNothing) {
  OpenWheel();
  const int64_t gold = server.gold();
  wheel().version = 8;
  TapTurn(1);
  Advance(1s);
  EXPECT_EQ(server.Calls(kIndex), 2);
  EXPECT_EQ(server.gold(), gold);
  EXPECT_DOUBLE_EQ(Angle(), 0);
  EXPECT_EQ(Label("BtnTurn/Label"), Spins(3));
  EXPECT_TRUE(IsEnabled(kTurn));
  const double light = LightAngle();
  Advance(700ms);
  EXPECT_NE(LightAngle(), light);
  // The reload brought the new table's version, which the next draw sends.
  SpinTo(1);
  EXPECT_EQ(server.LastParams(kDraw)["ver"].Int(), 8);
  EXPECT_EQ(server.gold(), gold + 500'000);
}

TEST_F(LuckwheelSpin, AnOldPrizesPictureLandingAfterTheNewTableLeavesTheNewPrizeShown) {
  server.DelayGets(3s);
  OpenWheel();
  EXPECT_FALSE(IsShown("Award_10/Texture"));
  // The new table puts a prize of the client's own pictures where the jackpot was.
  Json prizes = Json::List();
  for (int slot = 1; slot <= standin::Luckwheel::kSlots; ++slot) {
    prizes.Push({{"icon", slot == 10 ? "horn.png" : "gold_small.png"}, {"name", "Prize"}});
  }
  server.Extend(kIndex, Json{{"reward", prizes}});
  wheel().version = 8;
  TapTurn(1);
  Advance(4s);
  EXPECT_EQ(server.Calls(kIndex), 2);
  EXPECT_TRUE(IsShown("Award_10/Icon"));
  EXPECT_EQ(Widget("Award_10/Icon").Sprite(), "horn");
  EXPECT_FALSE(IsShown("Award_10/Texture"));
}

TEST_F(LuckwheelSpin, ARefusedOrLostDrawMovesNothingAndTheButtonComesBack) {
  OpenWheel();
  for (const bool isLost : {false, true}) {
    server.FailOrRefuse(kDraw, isLost, 1, "You have no spins left.");
    const int64_t gold = server.gold();
    TapTurn(1);
    Advance(1s);
    DismissAlert();
    EXPECT_EQ(server.gold(), gold) << isLost;
    EXPECT_DOUBLE_EQ(Angle(), 0) << isLost;
    EXPECT_EQ(Label("BtnTurn/Label"), Spins(3)) << isLost;
    EXPECT_TRUE(IsEnabled(kTurn)) << isLost;
    const double light = LightAngle();
    Advance(700ms);
    EXPECT_NE(LightAngle(), light) << isLost;
    server.Restore(kDraw);
  }
  SpinTo(1);
  EXPECT_DOUBLE_EQ(Angle(), 1440);
}

TEST_F(LuckwheelSpin, APrizeAnsweredAfterTheCloseIsStillCredited) {
  OpenWheel();
  const int64_t gold = server.gold();
  server.Delay(kDraw, 2s);
  TapTurn(5);
  CloseWheel();
  Advance(3s);
  EXPECT_EQ(server.gold(), gold + 2'000'000);
  ExpectGoldIsTheLedgers();
  EXPECT_EQ(Label("PlayerView/LbMoney"), numberFormat(server.gold()));
  EXPECT_FALSE(IsShown("RewardEffectView"));
  ExpectNothingLeft();
}

TEST_F(LuckwheelSpin, ClosingDuringTheSpinDropsThePrizeButTellsOfTheGold) {
  OpenWheel();
  TapTurn(1);
  Advance(2s);
  const int updates = playerUpdates;
  Back();
  Advance(1s);
  EXPECT_FALSE(IsShown("LuckwheelView"));
  EXPECT_EQ(playerUpdates, updates + 1);
  ExpectGoldIsTheLedgers();
  Advance(8s);
  EXPECT_FALSE(IsShown("RewardEffectView"));
  ExpectNothingLeft();
}

TEST_F(LuckwheelSpin, TopUpClosesTheWheelForTheStoresWheelOffer) {
  const auto stores = Watch<StoreScreen>();
  OpenWheel();
  Tap("BackInside/BtnStore");
  Advance(1s);
  EXPECT_FALSE(IsShown("LuckwheelView"));
  ASSERT_EQ(stores->size(), 1u);
  EXPECT_EQ(stores->at(0).scene, PaymentScene::Store_Luckwheel);
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
