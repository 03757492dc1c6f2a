// The wheel's fund in IDR: prizes that fill it, its bar's ramp, and the claim of the real prize or
// the gold in its place.
#include "Common/Functions.h"
#include "LuckwheelTest.h"

namespace meja {
namespace {

// Unless a test sets the fund itself, it starts at 60,000 of the 100,000 IDR that a claim needs,
// so the bar opens at 0.6.
class LuckwheelFund : public LuckwheelTest {
 protected:
  static constexpr auto kBar = "LuckwheelView/LotteryProgress";
  static constexpr auto kCard = "LuckwheelView/BtnCard";

  double Bar() { return Widget(kBar).Value(); }
  void OpenPanel() {
    Tap(kCard);
    Advance(500ms);
  }
  // Waits long enough for the claim's answer to arrive, so callers can check its outcome straight
  // away.
  void TapClaim(std::string_view button) {
    Tap(std::string(kPanel) + "/" + std::string(button));
    Advance(1s);
  }
};

TEST_F(LuckwheelFund, AFundPrizeBelowTheMinimumRampsTheBarAtHalfABarASecond) {
  OpenWheel();
  EXPECT_FALSE(IsEnabled(kCard));
  EXPECT_FALSE(IsShown("BtnCard/SpriteLight"));
  TapTurn(2);  // 10,000 IDR: 70,000 of 100,000.
  Advance(std::chrono::duration<double>(kSpinSeconds));
  EXPECT_TRUE(IsShown("LuckwheelView/EffectFly"));
  // The bar keeps its old share while the effect is still flying; the new amount shows only after
  // it has landed.
  EXPECT_DOUBLE_EQ(Bar(), 0.6);
  AdvanceUntil([&] { return !IsShown("LuckwheelView/EffectFly"); }, 3s);
  Frame();
  EXPECT_EQ(Label("LotteryProgress/Label"), Figures("70,000/100,000 IDR"));
  // From 0.6 to 0.7 at 0.5 a second takes 0.2 s. The label above already shows the full 70,000
  // while the bar is still moving.
  const double seconds = SecondsUntil([&] { return Bar() >= 0.7; }, 2);
  EXPECT_NEAR(seconds, 0.2, 0.05);
  EXPECT_DOUBLE_EQ(Bar(), 0.7);
  EXPECT_FALSE(IsEnabled(kCard));
}

TEST_F(LuckwheelFund, AFundPrizeThatFillsItSetsTheBarAtOnceAndOffersTheClaim) {
  OpenWheel();
  TapTurn(6);  // 50,000 IDR: 110,000 of 100,000.
  Advance(std::chrono::duration<double>(kSpinSeconds));
  AdvanceUntil([&] { return !IsShown("LuckwheelView/EffectFly"); }, 3s);
  Frame();
  // The share stops at 1 although 110,000 is more than the minimum. A ramp from 0.6 would need 0.8
  // s, so a full bar after one frame shows that it was set directly.
  EXPECT_DOUBLE_EQ(Bar(), 1);
  EXPECT_TRUE(IsEnabled(kCard));
  EXPECT_TRUE(IsShown("BtnCard/SpriteLight"));
  Shot("Luckwheel-fund-full");
}

TEST_F(LuckwheelFund, AClaimNeedsAPhoneAndPaysTheGoldOrSendsTheRealPrizeOnce) {
  // Enough for two claims at 100,000 each: first the gold, then the real prize.
  standing().fund = 200'000;
  OpenWheel();
  OpenPanel();
  ASSERT_TRUE(IsShown(kPanel));
  EXPECT_EQ(Label("BtnGold/LabelGold"), Figures("3,000,000"));
  EXPECT_TRUE(IsEnabled("GetReward/BtnReward"));
  EXPECT_EQ(Widget("GetReward/BtnReward").Sprite(), "btn_yellow");
  Shot("Luckwheel-claim");
  // Without a number nothing is sent, for either kind.
  TapClaim("BtnGold");
  Advance(2s);
  TapClaim("BtnReward");
  // Covers both taps above: without a phone number neither button reaches the server.
  EXPECT_EQ(server.Calls(kClaim), 0);

  Advance(2s);
  Type("GetReward/InputTelephone", "081234567890");
  const int64_t gold = server.gold();
  // The claim's get_type is 1 for the gold and 0 for the real prize.
  TapClaim("BtnGold");
  EXPECT_EQ(server.LastParams(kClaim)["phone"].Text(), "081234567890");
  EXPECT_EQ(server.LastParams(kClaim)["get_type"].Int(), 1);
  EXPECT_EQ(server.gold(), gold + 3'000'000);
  ExpectGoldIsTheLedgers();
  EXPECT_TRUE(IsShown("RewardEffectView"));
  // The fund is left at its minimum: the panel closes, and the next claim is still offered.
  EXPECT_EQ(Label("LotteryProgress/Label"), Figures("100,000/100,000 IDR"));
  Advance(1s);
  EXPECT_FALSE(IsShown(kPanel));
  EXPECT_TRUE(IsEnabled(kCard));

  Advance(2s);
  OpenPanel();
  // No number is typed again: the one entered before the gold claim still serves after the panel
  // was closed and reopened.
  TapClaim("BtnReward");
  EXPECT_EQ(server.LastParams(kClaim)["get_type"].Int(), 0);
  EXPECT_TRUE(Sees(_txt("您已成功领取奖品，工作人员将会在7个工作日内进行发货，请耐心等候。")));
  Shot("Luckwheel-claimed");
  DismissAlert();
  EXPECT_EQ(standing().realPrizeClaims, 1);
  EXPECT_EQ(Label("LotteryProgress/Label"), Figures("0/100,000 IDR"));
  EXPECT_FALSE(IsShown(kPanel));
  EXPECT_FALSE(IsEnabled(kCard));

  // Once claimed, the real prize is no longer offered.
  CloseWheel();
  // A full fund again, so that the panel can be opened and the grey button is due to the earlier
  // claim, not to a lack of funds. The wheel is reopened to read the new standing.
  standing().fund = 100'000;
  OpenWheel();
  OpenPanel();
  EXPECT_FALSE(IsEnabled("GetReward/BtnReward"));
  EXPECT_EQ(Widget("GetReward/BtnReward").Sprite(), "btn_gray_big");
}

TEST_F(LuckwheelFund, ARefusedOrLostClaimKeepsTheFundAndThePanel) {
  standing().fund = 100'000;
  OpenWheel();
  OpenPanel();
  Type("GetReward/InputTelephone", "0812");
  for (const bool isLost : {false, true}) {
    server.FailOrRefuse(kClaim, isLost, 4, "The fund is not full yet.");
    // Read anew in each pass, just before the tap, so that the comparison covers this claim alone.
    const int64_t gold = server.gold();
    TapClaim("BtnGold");
    DismissAlert();
    EXPECT_EQ(server.gold(), gold) << isLost;
    EXPECT_EQ(Label("LotteryProgress/Label"), Figures("100,000/100,000 IDR")) << isLost;
    EXPECT_TRUE(IsShown(kPanel)) << isLost;
    server.Restore(kClaim);
    Advance(2s);
  }
}

TEST_F(LuckwheelFund, ThePanelsCloseButtonAndTheBackKeyCloseThePanelFirstThenTheWheel) {
  standing().fund = 100'000;
  OpenWheel();
  OpenPanel();
  Tap(std::string(kPanel) + "/BtnClose");
  Advance(500ms);
  EXPECT_FALSE(IsShown(kPanel));
  ASSERT_TRUE(IsShown("LuckwheelView"));
  // Opened a second time for the back key, which must close one layer per press: the panel, then
  // the wheel.
  OpenPanel();
  Back();
  Advance(500ms);
  EXPECT_FALSE(IsShown(kPanel));
  EXPECT_TRUE(IsShown("LuckwheelView"));
  Back();
  Advance(1s);
  EXPECT_FALSE(IsShown("LuckwheelView"));
  ExpectNothingLeft();
}

TEST_F(LuckwheelFund, AWheelWithoutTheFundHidesItsBarAndClaimButStillFliesTheEffect) {
  // Set before the wheel opens, since the opening reads whether there is a fund to show.
  wheel().isFundOffered = false;
  OpenWheel();
  Advance(1s);
  // Kept by value, because the wheel is closed and opened again before the two heights are
  // compared.
  const Vec2 block = Widget("LuckwheelView/BackInside").LocalPosition();
  for (const char* part : {kBar, kCard, "LuckwheelView/LbFund"})
    EXPECT_FALSE(IsShown(part)) << part;
  Shot("Luckwheel-no-fund");
  // Slot 2 holds a fund prize. Its effect still flies, but its landing must not bring back the
  // hidden bar or claim button.
  TapTurn(2);
  Advance(std::chrono::duration<double>(kSpinSeconds));
  EXPECT_TRUE(IsShown("LuckwheelView/EffectFly"));
  AdvanceUntil([&] { return !IsShown("LuckwheelView/EffectFly"); }, 3s);
  EXPECT_FALSE(IsShown(kBar));
  EXPECT_FALSE(IsShown(kCard));
  CloseWheel();
  // With the fund the block stands 38 lower.
  wheel().isFundOffered = true;
  OpenWheel();
  // A greater y is higher up, so the height without the fund minus the height with it gives a
  // positive 38.
  EXPECT_DOUBLE_EQ(block.y - Widget("LuckwheelView/BackInside").LocalPosition().y, 38);
}

}  // namespace
}  // namespace meja
