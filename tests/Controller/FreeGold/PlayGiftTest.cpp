/*
 * Covers the play-gift tab, whose gift can be taken at no cost, bought through the store or had
 * for a video, once a day. Open lights the tab's red dot and goes straight to the tab; after a
 * gift is taken, ExpectTaken checks the label, tomorrow's tip and both the stored dot and the
 * visible one. A second opening then shows whether the server remembers the day as well.
 */
#include "Controller/Dialog/FreeGold/FreeGoldCtrl.h"
#include "FreeGoldTest.h"

namespace meja {
namespace {

constexpr auto kGifts = "Base.playGifts";

class PlayGift : public FreeGoldTest {
 protected:
  // The dot is lit beforehand so that ExpectTaken can see it go out; a dot that was never on would
  // prove nothing.
  void Open() {
    Config().reddottips.Set("playGifts", 1);
    OpenCentre(FreeGoldCtrl::PlayGift);
  }
  void ExpectTaken() {
    EXPECT_EQ(Label("LbComplete"), _txt("今日已领取"));
    EXPECT_TRUE(Sees(Format(_txt("[752700]今天只需游戏[FF2400]%s局[-]，明天又可以领取了[-]"), 5)));
    EXPECT_FALSE(IsShown("Rewards"));
    EXPECT_FALSE(Config().reddottips.IsOn("playGifts"));
    EXPECT_FALSE(IsShown("BlackBack/Tab_4/RedDot"));
  }
};

TEST_F(PlayGift, IsTakenFreeAndThenShowsTomorrowsTip) {
  Open();
  EXPECT_EQ(Label("LbRewardValue"), Figures("300,000"));
  EXPECT_EQ(Label("PlayGift/ProgressBar/LbNum"), "0/5");
  EXPECT_TRUE(IsShown("Rewards"));
  const int64_t before = server.gold();
  // Keeps the first claim under way for a second, so that the tap at 200 ms falls before its
  // answer.
  server.Delay("Base.getMoneyReward", 1s);
  Tap("RewardReceive/BtnReceive");
  Advance(200ms);
  Tap("RewardReceive/BtnReceive");  // Before the overlay masks the tab.
  SeeReward();
  EXPECT_EQ(server.Calls("Base.getMoneyReward"), 1);
  EXPECT_FALSE(IsShown("AlertBox"));
  EXPECT_EQ(server.gold(), before + 300'000);
  ExpectGoldIsTheLedgers();
  ExpectTaken();
  Shot("freegold-playgift-taken");
  // Taken once a day, whichever way.
  CloseCentre();
  // Open lights the dot again although the gift is gone, so the tab has to go by the server's
  // answer and not by the dot.
  Open();
  EXPECT_FALSE(IsShown("Rewards"));
}

TEST_F(PlayGift, IsBoughtThroughTheStoreWhichDeliversItToTheTab) {
  Open();
  EXPECT_TRUE(Sees(Served("IDR 5K")));
  Tap("RewardBuy/BtnBuy");
  Advance(100ms);
  EXPECT_EQ(orders().all().back().scene, "FastpayPlayGift");
  billing().Finish(PaymentCode::Success);
  AdvanceUntil([&] { return !IsShown("Rewards"); });
  ExpectTaken();
  // The tab can show the gift as taken before the client's gold has caught up with the server's.
  AdvanceUntil([&] { return Player().money == server.gold(); });
  AdvanceUntil([&] { return !IsShown("PayLoadingView") && !IsShown("RewardEffectView"); });
  // The stand-in knows it too.
  CloseCentre();
  Open();
  EXPECT_EQ(Label("LbComplete"), _txt("今日已领取"));
}

TEST_F(PlayGift, ShowsWhatTheDayGivesWithTheHandsNeeded) {
  // Seven hands with five needed: the label and the bar stop at 5/5 and 1 instead of 7/5 and 1.4.
  // Today's hands count for tomorrow, so a full bar goes with a gift that yesterday did not earn.
  server.Answer(
      kGifts,
      {{"need_nums", 5}, {"today_play", 7}, {"gift_money", 1000}, {"status", 0}, {"giftnum", 2}});
  Open();
  EXPECT_EQ(Label("PlayGift/ProgressBar/LbNum"), "5/5");
  EXPECT_DOUBLE_EQ(Widget("PlayGift/ProgressBar").Value(), 1);
  EXPECT_EQ(Label("LbComplete"), _txt("昨日未完成"));
  EXPECT_TRUE(Sees(Format(_txt("[752700]今天只需游戏[FF2400]%s局[-]，明天就可以领取了[-]"), 5)));
  EXPECT_FALSE(IsShown("Rewards"));
  Shot("freegold-playgift-not-earned");
}

TEST_F(PlayGift, ARefusedClaimKeepsTheThreeWays) {
  Open();
  TapRefusedClaim("RewardReceive/BtnReceive");
  EXPECT_TRUE(IsShown("Rewards"));
  EXPECT_TRUE(Config().reddottips.IsOn("playGifts"));
  ExpectGoldIsTheLedgers();
}

}  // namespace
}  // namespace meja
