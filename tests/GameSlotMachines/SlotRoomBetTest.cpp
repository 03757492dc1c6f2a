// The slot room's bet row and spin button: stepping the bet, a tap and a long press, automatic
// spinning with its lowered bet and its end, and the free spins' counter.
#include <gtest/gtest.h>

#include "Common/Destinations/Store.h"
#include "GameSlotMachines/BetRules.h"
#include "GameSlotMachines/OperateControl.h"
#include "GameSlotMachines/SlotRoomSpins.h"

namespace meja {
namespace {

using slot::SpinStatus;

constexpr const char* kBet = "OperateLayer/LbBetMoney";
// The prompt tells whether the chosen step is the last one: the maximum text and "bg_maxbet" go
// with the last step, the plain text and "bg_bet" with a step below it.
constexpr const char* kPrompt = "OperateLayer/LbBetPrompt";

// Steps count from 1, and 0 means that there is none. A step outside the list still lands inside
// it: from 0 of 3, up gives 1 and down gives 3, and from 7 of 3, up gives 1. With an empty list
// the answer stays 0.
TEST(SlotRoomBetSteps, WrapAtBothEndsAndFallToTheHighestAffordable) {
  using slot::AffordableStepBelow;
  using slot::StepBy;
  struct Case {
    int step, count, by, expected;
  };
  for (const Case& c : {Case{3, 3, 1, 1}, Case{1, 3, -1, 3}, Case{2, 3, 1, 3}, Case{2, 3, -1, 1},
                        Case{1, 1, 1, 1}, Case{1, 1, -1, 1}, Case{0, 3, 1, 1}, Case{0, 3, -1, 3},
                        Case{7, 3, 1, 1}, Case{0, 0, 1, 0}}) {
    EXPECT_EQ(StepBy(c.step, c.count, c.by), c.expected)
        << c.step << " of " << c.count << " by " << c.by;
  }
  const std::vector<int64_t> bets = {1'000, 10'000, 50'000};
  // Only steps strictly below the given one are candidates, and a bet equal to the balance counts
  // as affordable. From step 3, a balance of 5,000 covers only the 1,000 of step 1, while 10,000
  // exactly covers step 2. The answer 0 means that no lower step will do.
  EXPECT_EQ(AffordableStepBelow(bets, 3, 5'000), 1);
  EXPECT_EQ(AffordableStepBelow(bets, 3, 10'000), 2);
  EXPECT_EQ(AffordableStepBelow(bets, 3, 999), 0);
  EXPECT_EQ(AffordableStepBelow(bets, 1, 1'000'000), 0) << "nothing lies below the first step";
  EXPECT_EQ(AffordableStepBelow({}, 0, 1'000'000), 0);
}

class SlotRoomBet : public SlotRoomSpins {
 protected:
  slot::OperateControl& operate() { return game().operate(); }

  // The button's look once its move has ended.
  std::string ButtonLook() {
    // This moves the whole table's clock on by half a second, so a show or an automatic spin under
    // way advances too.
    Advance(0.5s);
    return Widget("OperateLayer/Spin/BtnSpin").Sprite();
  }

  // Free spins begin with an answer that grants them; the show ends in mode Free.
  void StartFreeSpins(int64_t bet, int count) {
    // Needs an idle table where nothing has been spun yet. The paid spin that earns the free ones
    // is counted, so a test goes on from Spins() == 1.
    TapSpin();
    ASSERT_EQ(Spins(), 1);
    Answers(Result(bet, std::nullopt, count));
    AwaitIdle();
    ASSERT_TRUE(operate().IsFreeSpin());
  }
};

// With one step, up and down both wrap onto it, and being the last step it is also the maximum.
TEST_F(SlotRoomBet, ASingleStepStaysPutAndIsTheMaximum) {
  Join(RoomWith({5'000}));
  EXPECT_EQ(Label(kBet), Figures("5,000"));
  for (const char* button : {"OperateLayer/BtnAdd", "OperateLayer/BtnDecrease"}) {
    Tap(button);
    EXPECT_EQ(Label(kBet), Figures("5,000")) << button;
    EXPECT_EQ(Label(kPrompt), _txt("最大下注"));
    EXPECT_EQ(Widget("OperateLayer/BgBetPrompt").Sprite(), "bg_maxbet");
  }
}

TEST_F(SlotRoomBet, StepsWrapFromTheLastToTheFirstAndBack) {
  Join(RoomWith({1'000, 10'000, 50'000}, 3));
  Advance(3.1s);
  EXPECT_EQ(Label(kBet), Figures("50,000"));
  EXPECT_EQ(Label(kPrompt), _txt("最大下注"));
  Shot("SlotRoom-bet-max");

  Tap("OperateLayer/BtnAdd");
  EXPECT_EQ(Label(kBet), Figures("1,000")) << "up from the last step is the smallest bet";
  EXPECT_EQ(Label(kPrompt), _txt("25线 & 下注"));
  EXPECT_EQ(Widget("OperateLayer/BgBetPrompt").Sprite(), "bg_bet");
  Tap("OperateLayer/BtnDecrease");
  EXPECT_EQ(Label(kBet), Figures("50,000")) << "down from the first step is the largest bet";
  Tap("OperateLayer/BtnDecrease");
  EXPECT_EQ(Label(kBet), Figures("10,000"));
  EXPECT_EQ(Spins(), 0) << "stepping the bet sends nothing";
}

// The login message is heard a second time while the player is in the room, now recommending step
// 1. The chosen step 3 must win over it, or a sync would change the stake unasked.
TEST_F(SlotRoomBet, TheRecommendedStepCountsOnlyUntilThePlayerChooses) {
  Join(RoomWith({1'000, 10'000, 50'000}, 2));
  EXPECT_EQ(Label(kBet), Figures("10,000"));
  Tap("OperateLayer/BtnAdd");
  Hear(slot::SERVER_SLOT_LOGINROOM_SUCCESS, RoomWith({1'000, 10'000, 50'000}, 1));
  EXPECT_EQ(Label(kBet), Figures("50,000")) << "a sync keeps the chosen bet";
}

TEST_F(SlotRoomBet, ATapSpinsAtReleaseAndAHoldOfASecondSpinsAutomatically) {
  // Me() copies Player().money into the seat's record when it is called, so the balance is set
  // before the room message is built.
  Player().money = 1'000'000;
  Join(RoomWith({1'000, 10'000, 50'000}, 2));
  // A press of 0.8 seconds is still short of the long press, so it counts as a tap and sends one
  // paid spin.
  TapSpin(0.8s);
  ASSERT_EQ(Spins(), 1);
  EXPECT_EQ(LastSpin().opera_money(), 10'000);
  EXPECT_EQ(LastSpin().opera_type(), 1);
  EXPECT_FALSE(operate().IsAutoSpinState());
  Answers(Result(10'000));
  AwaitIdle();
  ASSERT_EQ(Spins(), 1) << "a plain spin does not go on by itself";

  PressSpin();
  // Just past the one-second mark with the finger still down. The release that follows must not
  // count as a tap, since a tap would end the automatic spinning that has just begun.
  Advance(1.05s);
  EXPECT_EQ(Spins(), 2) << "automatic spinning starts while the finger is still down";
  EXPECT_TRUE(operate().IsAutoSpinState());
  Release();
  Frame();
  EXPECT_EQ(Spins(), 2) << "the release after a long press does nothing";
  EXPECT_EQ(ButtonLook(), "btn_autospin");
  EXPECT_TRUE(IsShown("OperateLayer/LbAutoSpin"));
  EXPECT_TRUE(IsShown("OperateLayer/EffAuto"));
  EXPECT_FALSE(IsShown("OperateLayer/Arrows"));
  Shot("SlotRoom-auto-spin");

  Answers(Result(10'000));
  AdvanceUntil([this] { return Spins() == 3; });
  EXPECT_EQ(LastSpin().opera_money(), 10'000) << "the next automatic spin at the end of the show";

  // The third spin is still unanswered here. The tap only switches automatic spinning off: it
  // sends no request and does not cancel the one under way.
  TapSpin();
  EXPECT_FALSE(operate().IsAutoSpinState()) << "a tap ends automatic spinning";
  EXPECT_EQ(Spins(), 3);
  EXPECT_EQ(ButtonLook(), "btn_spin");
  Answers(Result(10'000));
  AwaitIdle();
  Advance(2s);
  EXPECT_EQ(Spins(), 3) << "the spin under way was the last";
}

// The recommended 50,000 is beyond a balance of 5,000, and so is 10,000, so the hold falls two
// steps to 1,000 and spins at once with that.
TEST_F(SlotRoomBet, AutomaticSpinningFallsToTheBetThatTheBalanceCovers) {
  Player().money = 5'000;
  Join(RoomWith({1'000, 10'000, 50'000}, 3));
  HoldSpin();
  ASSERT_EQ(Spins(), 1);
  EXPECT_EQ(LastSpin().opera_money(), 1'000);
  EXPECT_EQ(Label(kBet), Figures("1,000")) << "the bet stays lowered";
  EXPECT_TRUE(operate().IsAutoSpinState());
}

TEST_F(SlotRoomBet, AutomaticSpinningWithNoAffordableStepEndsWithQuickPay) {
  // The watch is set up before the hold, so that it records the offer the hold brings up.
  const auto offers = Watch<QuickPayScreen>();
  // Less than the smallest bet of 1,000, so there is no step to fall to.
  Player().money = 500;
  Join(RoomWith({1'000, 10'000, 50'000}, 2));
  HoldSpin();
  EXPECT_EQ(Spins(), 0);
  EXPECT_FALSE(operate().IsAutoSpinState());
  ASSERT_FALSE(offers->empty());
  EXPECT_EQ(offers->back().scene, PaymentScene::Fastpay_SlotSpin);
  EXPECT_EQ(Label(kBet), Figures("10,000")) << "the chosen bet stays";
  EXPECT_EQ(ButtonLook(), "btn_spin");
}

TEST_F(SlotRoomBet, ABetChangeEndsAutomaticSpinningAfterTheSpinUnderWay) {
  Player().money = 1'000'000;
  Join(RoomWith({1'000, 10'000, 50'000}, 1));
  HoldSpin();
  ASSERT_EQ(Spins(), 1);
  // The request under way keeps its stake of 1,000. The step moves from 1 to 2, which the next
  // request shows as 10,000.
  Tap("OperateLayer/BtnAdd");
  EXPECT_FALSE(operate().IsAutoSpinState());
  Answers(Result(1'000));
  AwaitIdle();
  Advance(2s);
  EXPECT_EQ(Spins(), 1);
  TapSpin();
  EXPECT_EQ(LastSpin().opera_money(), 10'000) << "the changed bet applies to the next request";
}

TEST_F(SlotRoomBet, FreeSpinsAskForStakeZeroAndAHoldStartsNothing) {
  Player().money = 1'000'000;
  Join(RoomWith({1'000, 10'000, 50'000}, 2));
  StartFreeSpins(10'000, 5);
  EXPECT_EQ(ButtonLook(), "btn_freespin");
  EXPECT_TRUE(IsShown("OperateLayer/LbFreeSpin"));
  EXPECT_FALSE(IsShown("OperateLayer/LbSpin"));
  EXPECT_EQ(Label("OperateLayer/LbFreeSpin"), "5");
  Shot("SlotRoom-free-spins");

  // Unlike in paid spinning, the long press is not used up here: its release still acts as a tap
  // and sends one free spin, with stake 0 and type 2 instead of type 1.
  PressSpin();
  Advance(1.5s);
  EXPECT_EQ(Spins(), 1) << "a long press in free spins starts no automatic spinning";
  Release();
  Frame();
  ASSERT_EQ(Spins(), 2);
  EXPECT_EQ(LastSpin().opera_money(), 0);
  EXPECT_EQ(LastSpin().opera_type(), 2);
  EXPECT_FALSE(operate().IsAutoSpinState());

  Tap("OperateLayer/BtnAdd");
  EXPECT_EQ(Label(kBet), Figures("50,000")) << "the bet may change while free spins run";
  EXPECT_TRUE(operate().IsFreeSpin());
}

// The counter changes twice for each answer. The first goes from 5 to 4 on arrival, then to the
// server's 7; the second goes from 7 to 6, then the server's 0 ends the mode. The 6 also proves
// that the 7 was really taken over as the new count.
TEST_F(SlotRoomBet, TheCounterStepsDownAtAResultAndTakesTheServersCountAfterTheLines) {
  Player().money = 1'000'000;
  Join(RoomWith({1'000, 10'000, 50'000}, 2));
  StartFreeSpins(10'000, 5);
  TapSpin();
  ASSERT_EQ(Spins(), 2);
  Answers(Result(0, std::nullopt, 7));
  EXPECT_EQ(Label("OperateLayer/LbFreeSpin"), "4") << "one fewer as the result arrives";
  AdvanceUntil([this] { return Label("OperateLayer/LbFreeSpin") == "7"; }, 10s);
  AwaitIdle();
  EXPECT_TRUE(operate().IsFreeSpin());

  TapSpin();
  Answers(Result(0, std::nullopt, 0));
  EXPECT_EQ(Label("OperateLayer/LbFreeSpin"), "6");
  AwaitIdle();
  EXPECT_FALSE(operate().IsFreeSpin()) << "the server's 0 ends free spins";
  EXPECT_EQ(ButtonLook(), "btn_spin");
}

TEST_F(SlotRoomBet, AResultThatCutsTheEntryIntoFreeSpinsStillLeavesTheirLook) {
  Player().money = 1'000'000;
  Join(RoomWith({1'000, 10'000, 50'000}, 2));
  TapSpin();
  Answers(Result(10'000, std::nullopt, 5));
  // The wait is asserted because the next answer must arrive while the entry effect is on screen;
  // otherwise the test would not cover a cut show.
  ASSERT_TRUE(AdvanceUntil([this] { return IsShown("OperateLayer/EffIntoFree_1"); }, 20s));
  // The answer to a later request, sent after this one's time-out, ends the show mid-entry.
  Answers(Result(0, std::nullopt, 4));
  AwaitIdle();
  EXPECT_TRUE(operate().IsFreeSpin());
  EXPECT_EQ(ButtonLook(), "btn_freespin");
  EXPECT_TRUE(IsShown("OperateLayer/LbFreeSpin")) << "the free spins left stay in sight";
  // The first answer's 5 less one and the second answer's own count both give 4.
  EXPECT_EQ(Label("OperateLayer/LbFreeSpin"), "4");
  EXPECT_FALSE(IsShown("OperateLayer/LbSpin"));
  EXPECT_FALSE(IsShown("OperateLayer/EffIntoFree_1"));
}

// The balance is ample, so it is the empty bet list alone that holds back both the tap and the
// long press.
TEST_F(SlotRoomBet, WithoutBetStepsNoSpinGoesOut) {
  Player().money = 1'000'000;
  Join(RoomWith({}, 1));
  EXPECT_EQ(Label(kBet), "0");
  TapSpin();
  HoldSpin();
  Advance(1s);
  EXPECT_EQ(Spins(), 0);
  EXPECT_FALSE(operate().IsAutoSpinState());
}

}  // namespace
}  // namespace meja
