/*
 * Checks the rewards panel of a table: a timed play box, a login reward and tasks that advance
 * with won hands. The panel asks for its list when it opens and again after a published game
 * result, and a claim is a separate request whose answer sets the player's gold. The controller
 * also works while the panel is hidden, as the countdown runs on and late claims arrive. New()
 * starts it and Close() ends it.
 */
#include "Common/Destinations/Rewards.h"
#include "Common/EventMessage.h"
#include "Controller/Dialog/Room/RoomRewardsCtrl.h"
#include "FakeTableTest.h"

namespace meja {
namespace {

constexpr auto kList = "Base.freeMoneyRoom";
constexpr auto kClaim = "Base.getMoneyReward";

class RoomRewards : public FakeTableTest {
 protected:
  void SetUp() override {
    FakeTableTest::SetUp();
    rewards().New();
  }
  RoomRewardsCtrl& rewards() { return Module<RoomRewardsCtrl>(); }
  void Open() {
    rewards().Show();
    Settle();
  }
  void WinHands(int count) {
    // Raises the win count on the server's side first and publishes the result second, so that the
    // list asked for in response already holds the new wins.
    const int64_t won = server.account().rounds.At(0)["won_times"].Int64() + count;
    server.account().rounds =
        Json::List({Json(server.account().rounds.At(0)).Set("won_times", won)});
    Bus().Publish(EventMessage::Game_Result, true, GameType::Game99);
    Settle();
  }
};

TEST_F(RoomRewards, ThePlayBoxCountsOnlySeatedTimeAndEveryCloseKeepsIt) {
  ASSERT_EQ(Config().playbox.playtime, 180);
  rewards().StartPlayboxCountdown();
  Advance(20s);
  rewards().EndPlayboxCountdown();
  // Time away from the seat. Were it counted, 150 seconds would be left instead of 160.
  Advance(10s);
  EXPECT_NEAR(Config().playbox.playtime, 160, 1);

  rewards().StartPlayboxCountdown();
  Advance(10s);
  // Closing without EndPlayboxCountdown() must still store the ten seconds just played and stop
  // the clock. Two starts can each be off by a second, hence the tolerance of 2.
  rewards().Close();
  EXPECT_NEAR(Config().playbox.playtime, 150, 2);
  EXPECT_FALSE(rewards().IsPlayboxRunning());
}

TEST_F(RoomRewards, ThePlayBoxTakesTheServersTimeRipensAndStartsOverAfterItsClaim) {
  // The server's 4 seconds replace the 180 the client started with.
  server.Answer(kList, {{"playbox", {{"secs", 4}}}});
  server.Answer(kClaim, {{"money", 777}, {"money_add", 7}, {"playtime", 600}});
  rewards().StartPlayboxCountdown();
  Open();
  EXPECT_EQ(Label("LbPrompt"), "00:00:04");
  Back();
  // The panel is hidden by now, yet the countdown goes on and lights the red dot when it runs out.
  Advance(5s);
  EXPECT_TRUE(Config().reddottips.IsOn("playbox"));

  server.Answer(kList, {{"playbox", {{"secs", 0}}}});
  Open();
  Tap("Reward_1");
  Advance(2.5s);
  EXPECT_EQ(server.LastParams(kClaim), (Json{{"type", "playbox"}}));
  // The answer's money is the new total and is taken as it stands, not added to the old gold.
  EXPECT_EQ(Player().money, 777);
  EXPECT_FALSE(Config().reddottips.IsOn("playbox"));
  // The next box takes 600 seconds. A few have passed since the answer, so the label lies between
  // 00:09:50 and 00:09:59.
  EXPECT_TRUE(Label("LbPrompt").starts_with("00:09:5"));
}

TEST_F(RoomRewards, TasksFollowTheHandsPayOnceAndGiveWayToTheNext) {
  Navigate().Register<FreeGoldScreen>([](const FreeGoldScreen&) {});
  Config().reddottips.Set("task", 1);
  const int64_t before = Player().money;
  Open();
  // Nothing is won yet, so this tap must not send a claim.
  Tap("Reward_3");
  EXPECT_EQ(server.Calls(kClaim), 0);
  WinHands(2);
  EXPECT_EQ(Label("Reward_3/LbPrompt"), "2/3");
  EXPECT_EQ(Label("Reward_4/LbPrompt"), _txt("可领取"));
  Shot("room-rewards");
  WinHands(1);

  Tap("Reward_3");
  // A double tap on a finished task: one claim is sent and one reward is paid.
  Tap("Reward_3");
  Advance(5s);
  EXPECT_EQ(server.Calls(kClaim), 1);
  EXPECT_EQ(Label("Reward_3/LbPrompt"), "0/20");
  // Reward_4 is still waiting to be claimed, so the dot stays on until that is done too.
  EXPECT_TRUE(Config().reddottips.IsOn("task"));
  Tap("Reward_4");
  Advance(5s);
  EXPECT_FALSE(Config().reddottips.IsOn("task"));

  WinHands(20);
  // Taken before the claim, because the row disappears with its last task and Reward_4 moves up
  // into this place.
  const Vec2 third = Widget("Reward_3").Position();
  Tap("Reward_3");
  Settle();
  Shot("room-rewards-claimed");
  Settle();
  EXPECT_FALSE(IsShown("Reward_3"));
  EXPECT_EQ(Widget("Reward_4").Position(), third);
  // Three claims were paid: 50,000 for Reward_4, and 230,000 for the two tasks in the third row
  // together.
  EXPECT_EQ(Player().money, before + 280'000);
  EXPECT_EQ(server.gold(), Player().money);
}

TEST_F(RoomRewards, AClaimAnsweredAfterTheTableClosedStillPays) {
  Open();
  WinHands(1);
  server.Delay(kClaim, 1s);
  Tap("Reward_4");
  rewards().Close();
  // Read while the claim is still unanswered, so the 50,000 must arrive after the close.
  const int64_t before = Player().money;
  const int asked = server.Calls(kList);
  WinHands(1);
  Advance(1s);
  EXPECT_EQ(Player().money, before + 50'000);
  // The hand won after Close() publishes a result as before, but a closed controller no longer
  // asks for the list.
  EXPECT_EQ(server.Calls(kList), asked);
}

TEST_F(RoomRewards, ALateClaimDoesNotReachThePlayerWhoSignedInSince) {
  Open();
  WinHands(1);
  server.Delay(kClaim, 1s);
  Tap("Reward_4");
  Advance(100ms);
  // A changed id stands for another player signing in while the claim is under way. The answer
  // would raise this player's gold above 5 if the id were not compared.
  ++Player().playerId;
  Player().money = 5;
  Advance(2s);
  EXPECT_EQ(server.Calls(kClaim), 1);
  EXPECT_EQ(Player().money, 5);
}

TEST_F(RoomRewards, TheLoginRewardCountsDownAndLeadsToTheFreeGold) {
  std::optional<int> tab;
  Navigate().Register<FreeGoldScreen>([&](const FreeGoldScreen& screen) { tab = screen.tabId; });
  server.Answer(kList, {{"welfare", {{"interval", 2}}}});
  Open();
  EXPECT_EQ(Label("LbPrompt"), "00:00:02");
  Advance(3s);
  EXPECT_TRUE(IsShown("ClaimMark"));
  Tap("Reward_1");
  Settle();
  EXPECT_EQ(tab, FreeGoldScreen::kLogInRewardTab);
  EXPECT_FALSE(IsShown("RewardsPanel"));

  // Without a list the panel stays open on its loading sign and shows no rows from the opening
  // before.
  server.Refuse(kList, 1);
  Open();
  EXPECT_TRUE(IsShown("RewardsPanel/Loading"));
  EXPECT_FALSE(IsShown("Reward_1"));
}

}  // namespace
}  // namespace meja
