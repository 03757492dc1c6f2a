// The slot room's jackpot labels and large effects: the labels for a bet and their counting, the
// big-win show and its timeline, and the effects at another player's seat.
#include <gtest/gtest.h>

#include "Common/Functions.h"
#include "GameBase/NumberAnim.h"
#include "GameSlotMachines/BetRules.h"
#include "GameSlotMachines/EffectControl.h"
#include "GameSlotMachines/JackpotControl.h"
#include "GameSlotMachines/SlotRoomSpins.h"

namespace meja {
namespace {

// The jackpot arithmetic and the big-win threshold are checked first as plain function calls, with
// no room open. The remaining tests play a room: a tap, an answer or a broadcast goes in, the
// clock is moved by hand, and the labels, widgets and effect counts are read at chosen moments.
// Since the shows are timed, most waits sit just before or just after a moment at which something
// changes, so a new duration in the effects means new waits here.
constexpr const char* kMonster = "JackpotLayer/LbMonsterJackpot";
constexpr const char* kMini = "JackpotLayer/LbMiniJackpot";
constexpr const char* kMega = "JackpotLayer/LbMegaJackpot";
constexpr const char* kBigWin = "EffectLayer/EffectWinHuge";

// The pot joins the monster label from a bet of 1,000,000 on. At 999,999 the label is the product
// alone, 10 * 999,999 = 9,999,990; one gold more gives 50,000,000 + 10,000,000 = 60,000,000. The
// mini and mega labels are products at either bet.
TEST(SlotRoomJackpotLabels, TheMonsterPotCountsFromABetOfAMillion) {
  constexpr slot::JackpotMultipliers kTimes{.monster = 10, .mini = 50, .mega = 200};
  constexpr int64_t kPot = 50'000'000;
  struct Case {
    int64_t bet;
    slot::JackpotLabels expected;
  };
  for (const Case& c :
       {Case{999'999, {9'999'990, 49'999'950, 199'999'800}},
        Case{1'000'000, {kPot + 10'000'000, 50'000'000, 200'000'000}}, Case{0, {0, 0, 0}}}) {
    const slot::JackpotLabels labels = slot::LabelsForBet(c.bet, kPot, kTimes);
    EXPECT_EQ(labels.monster, c.expected.monster) << c.bet;
    EXPECT_EQ(labels.mini, c.expected.mini) << c.bet;
    EXPECT_EQ(labels.mega, c.expected.mega) << c.bet;
  }
  // Both the product and its sum with the pot would exceed kMostGold here, so the result has to
  // stop at that limit instead of overflowing.
  EXPECT_EQ(slot::LabelsForBet(kMostGold, kMostGold, kTimes).monster, kMostGold)
      << "a server's wild bet stays an amount";
}

TEST(SlotRoomBigWin, NeedsTenThousandAndFourPointEightTimesTheStake) {
  struct Case {
    int64_t bet, total;
    bool isBig;
  };
  // Both conditions must hold. At a bet of 100 the stake asks for just 480, so the floor of 10,000
  // decides; at 10,000 it asks for 48,000, which is above the floor. A bet of 0 asks for nothing,
  // and the floor alone keeps a total of 0 from counting as big.
  for (const Case& c :
       {Case{100, 9'999, false}, Case{100, 10'000, true}, Case{10'000, 47'999, false},
        Case{10'000, 48'000, true}, Case{1'000'000, 4'799'999, false},
        Case{1'000'000, 4'800'000, true}, Case{0, 0, false}}) {
    EXPECT_EQ(slot::IsBigWin(c.bet, c.total), c.isBig) << c.bet << " won " << c.total;
  }
}

// Adds big wins and other seats' jackpots to the room-driving helpers of its base.
class SlotRoomEffects : public SlotRoomSpins {
 protected:
  slot::EffectControl& effect() { return game().effect(); }

  // A spin at the room's one bet of 10,000 that wins `total`, until its big win shows.
  void SpinToABigWin(int64_t total, std::optional<int64_t> monsterWin = {}) {
    // The total must reach the threshold for kBet, 48,000, or the wait below runs out and the
    // expectation fails. On return the show has just begun, so callers can count their waits from
    // its start.
    TapSpin();
    slot::SpinResultRspMsg answer = Result(kBet, total);
    // Without a monster win the field stays unset, which is the plain case that the timeline tests
    // compare with.
    if (monsterWin) answer.mutable_slot_info()->set_monster_win(*monsterWin);
    Answers(answer);
    EXPECT_LT(SecondsUntil([this] { return IsShown(kBigWin); }), 10)
        << "the big win shows after the reels stop";
  }

  // How long the big win stands, from its start to its close.
  double BigWinSeconds(int64_t total, std::optional<int64_t> monsterWin) {
    // The clock starts once the show is seen, so the time the reels take is left out. The limit of
    // 30 s leaves room for the longest show expected here, 11.7 s and its close.
    SpinToABigWin(total, monsterWin);
    return SecondsUntil([this] { return !IsShown(kBigWin); }, 30);
  }

  static constexpr int64_t kBet = 10'000;

  void HearJackpot(int seatId, bool mini, int64_t amount) {
    slot::SpinResultBroadcastMsg push;
    push.set_uid(UidAt(seatId));
    push.set_seat_id(seatId);
    push.set_user_money(2'000'000);
    // One jackpot per message; a spin that wins several has to build its own.
    if (mini)
      push.set_mini_pot_win(amount);
    else
      push.set_monster_pot_win(amount);
    Hear(slot::SERVER_SLOT_BROADCAST_SPIN, push);
  }
};

TEST_F(SlotRoomEffects, TheLabelsFollowTheBetQuicklyAndThePotSlowly) {
  // The two bets lie on either side of the million, so a single step of the bet brings the pot
  // into the monster label.
  slot::LoginRoomSuccessRepMsg room = RoomWith({999'999, 1'000'000}, 1, 50'000'000);
  room.set_monster_muti(3);
  // Read back from the message, so that the expected labels follow whatever the room was built
  // with.
  const int64_t mini = room.mini_mutiple();
  const int64_t mega = room.mega_mutiple();
  Join(room);
  Advance(3.1s);
  EXPECT_EQ(Label(kMonster), numberFormat(3 * 999'999)) << "below a million the pot is left out";
  EXPECT_EQ(Label(kMini), numberFormat(mini * 999'999));
  EXPECT_EQ(Label(kMega), numberFormat(mega * 999'999));

  Tap("OperateLayer/BtnAdd");
  Advance(0.1s);
  // A change of bet is still counting after 0.1 s and has ended by 0.35 s, far quicker than the 3
  // s of a pot update.
  EXPECT_NE(Label(kMega), numberFormat(mega * 1'000'000)) << "it counts";
  Advance(0.25s);
  EXPECT_EQ(Label(kMonster), numberFormat(50'000'000 + 3 * 1'000'000));
  EXPECT_EQ(Label(kMini), numberFormat(mini * 1'000'000));
  EXPECT_EQ(Label(kMega), numberFormat(mega * 1'000'000));
  Shot("SlotRoom-jackpots");

  slot::UpdateRoomInfoMsg pool;
  pool.set_monster_pot(80'000'000);
  Hear(slot::SERVER_SLOT_BROADCAST_MONSTER, pool);
  Advance(1.5s);
  // The monster label is on its way from 53,000,000 to 83,000,000, the new pot plus 3 * 1,000,000.
  // Strict bounds on both sides show that it has neither waited nor jumped; the next wait brings
  // the total to 3.1 s.
  const int64_t midway = ShownAmount(Widget(kMonster));
  EXPECT_GT(midway, 53'000'000);
  EXPECT_LT(midway, 83'000'000) << "a pot update counts over 3 s";
  Advance(1.6s);
  EXPECT_EQ(Label(kMonster), numberFormat(83'000'000));
  EXPECT_EQ(Label(kMini), numberFormat(mini * 1'000'000)) << "only the monster label moves";
}

TEST_F(SlotRoomEffects, NoBigWinBelowTheThreshold) {
  Player().money = 1'000'000;
  Join(RoomWith({kBet}));
  TapSpin();
  // One gold short of 4.8 * 10,000, though well over the floor of 10,000.
  Answers(Result(kBet, 47'999));
  AwaitIdle();
  EXPECT_FALSE(IsShown(kBigWin));
}

TEST_F(SlotRoomEffects, TheBigWinCountsUpInStepsForTenSeconds) {
  Player().money = 1'000'000;
  Join(RoomWith({kBet}));
  SpinToABigWin(480'000);
  Advance(0.5s);
  // The steps are fractions of 480,000: at 0.5 s at most 480, at 3 s at most 4,800, and at 9 s the
  // whole. Upper bounds are used for the early steps because the label may still be counting
  // towards them.
  EXPECT_LE(ShownAmount(Widget("EffectLayer/LbWin")), 480) << "first to a thousandth";
  Advance(2.5s);
  Shot("SlotRoom-big-win");
  EXPECT_LE(ShownAmount(Widget("EffectLayer/LbWin")), 4'800);
  Advance(6s);
  EXPECT_EQ(Label("EffectLayer/LbWin"), Figures("480,000")) << "and at last to the whole win";
  AwaitIdle();
  // The room can be idle while the view is still closing, hence the wait for the close itself.
  Advance(slot::EffectControl::kCloseSeconds * 1s + 0.1s);
  EXPECT_FALSE(IsShown(kBigWin));
}

TEST_F(SlotRoomEffects, AMonsterWinAddsItsStepAndLastsElevenPointSevenSeconds) {
  Player().money = 10'000'000;
  Join(RoomWith({kBet}));
  const double plain = BigWinSeconds(480'000, std::nullopt);
  // The second spin can start only once the room is idle again.
  AwaitIdle();
  const double monster = BigWinSeconds(480'000, 9'000'000);
  const double close = slot::EffectControl::kCloseSeconds;
  EXPECT_NEAR(plain, 10 + close, 0.1);
  EXPECT_NEAR(monster, 11.7 + close, 0.1);
}

TEST_F(SlotRoomEffects, TheMonsterBadgeShowsBeforeTheLastCount) {
  Player().money = 10'000'000;
  Join(RoomWith({kBet}));
  SpinToABigWin(480'000, 9'000'000);
  Advance(4.6s);
  EXPECT_TRUE(IsShown("EffectLayer/MonsterBadge"));
  EXPECT_LE(ShownAmount(Widget("EffectLayer/LbWin")), 48'000) << "the tenth, not the total";
}

TEST_F(SlotRoomEffects, ANewerResultLeavesNoBigWinStanding) {
  Player().money = 1'000'000;
  Join(RoomWith({kBet}));
  SpinToABigWin(480'000);
  Advance(2s);
  // A late answer to an earlier request: its show takes the place of this one.
  Answers(Result(kBet));
  // Checked before the clock moves, so the old show has to go with the new result itself. The
  // check after the idle state catches a leftover step of the old timeline that would bring it
  // back.
  EXPECT_FALSE(IsShown(kBigWin));
  AwaitIdle();
  EXPECT_FALSE(IsShown(kBigWin));
}

TEST_F(SlotRoomEffects, TwoGoldWinsWithinFourSecondsUseTwoCopies) {
  Join();
  HearJackpot(0, true, 500'000);
  Advance(2s);
  HearJackpot(4, true, 700'000);
  EXPECT_EQ(effect().GoldCopies(), 2u);
  // Now 4.1 s after the first win and 2.1 s after the second: the first effect is over, the second
  // still plays, and the third win can take the copy that came back.
  Advance(2.1s);
  HearJackpot(4, true, 900'000);
  EXPECT_EQ(effect().GoldCopies(), 2u) << "the first copy was back after 4 s";
  Advance(5s);
}

TEST_F(SlotRoomEffects, AMonsterWinAtAnotherSeatShowsItsAmountThere) {
  Join();
  HearJackpot(4, false, 12'500'000);
  EXPECT_EQ(effect().MonsterCopies(), 1u);
  EXPECT_TRUE(Sees(numberFormat(12'500'000)));
  Advance(0.8s);
  Shot("SlotRoom-other-monster");
  Advance(3.3s);
  EXPECT_FALSE(Sees(numberFormat(12'500'000))) << "gone after 4 s";
}

// A spin that won more than one jackpot is shown for the biggest alone: the monster before the
// mega before the mini.
TEST_F(SlotRoomEffects, ASpinWithSeveralJackpotsIsShownForTheBiggestAlone) {
  Join();
  slot::SpinResultBroadcastMsg push;
  push.set_uid(UidAt(4));
  push.set_seat_id(4);
  push.set_user_money(2'000'000);
  push.set_mini_pot_win(400'000);
  push.set_mega_pot_win(1'500'000);
  Hear(slot::SERVER_SLOT_BROADCAST_SPIN, push);
  Advance(0.3s);
  Shot("SlotRoom-jackpot-flight");  // The mega button on its way from the winner's seat.
  Advance(0.9s);
  EXPECT_EQ(effect().GoldCopies(), 1u) << "one gold-pot effect";
  EXPECT_EQ(effect().MonsterCopies(), 0u);
  EXPECT_TRUE(IsShown("MenuLayer/BtnMega"));
  EXPECT_FALSE(IsShown("MenuLayer/BtnMini"));

  // While the first gold-pot effect still plays.
  push.set_uid(UidAt(0));
  // The message is reused with its mini win of 400,000 still set, so this spin carries all three
  // jackpots and the monster must come first.
  push.set_seat_id(0);
  push.set_mega_pot_win(2'500'000);
  push.set_monster_pot_win(9'000'000);
  Hear(slot::SERVER_SLOT_BROADCAST_SPIN, push);
  Advance(1.2s);
  EXPECT_EQ(effect().MonsterCopies(), 1u);
  EXPECT_TRUE(Sees(numberFormat(9'000'000)));
  // The first effect began about 2.4 s ago and lasts 4 s, so another gold effect would have needed
  // a second copy.
  EXPECT_EQ(effect().GoldCopies(), 1u) << "no second gold-pot effect";
  EXPECT_TRUE(IsShown("MenuLayer/BtnMega"));
  EXPECT_FALSE(IsShown("MenuLayer/BtnMini"));

  // The mega button still offers the first spin's mega win.
  Tap("MenuLayer/BtnMega");
  Advance(0.5s);
  // Had the second spin reached the button as well, it would offer 2.5M.
  EXPECT_EQ(Label("SlotJackpotRewardView/LbReward"), Figures("1.5M"));
  Back();
  Advance(4s);
}

}  // namespace
}  // namespace meja
