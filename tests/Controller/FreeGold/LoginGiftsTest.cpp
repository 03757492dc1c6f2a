/*
 * Lets the login chain greet the player with the registration, recall and push gifts, and checks
 * what each one shows, claims and pays. A test first writes the player's standing on the server
 * and then logs in again, because the gifts are met during a login. The chain waits while a gift
 * is open; chainEnds tells whether it has gone on, and the server's ledger tells what was paid.
 */
#include "Common/ActionQueue.h"
#include "Common/Whereabouts.h"
#include "Controller/PromptBox.h"
#include "FreeGoldTest.h"

namespace meja {
namespace {

// The SetUp of the base class already enters the lobby, so a gift that a test body sets can only
// be met at a second login.
class LoginGifts : public FreeGoldTest {
 protected:
  // The seasoned player, past a newcomer's rewards and offers.
  LoginGifts() { server.MakeSeasoned(); }

  // Logs in again, so that the login chain greets the player with what the stand-in offers.
  void LogInAgain() {
    // The step is registered after the restart and before the login, so that the chain of the new
    // client meets it.
    RestartClient();
    chainEnds = 0;
    // Counts the chain's arrival at this step, then calls DoAction so that the queue can move on.
    Navigate().Register<BankruptCheckStep>([this](const auto&) {
      ++chainEnds;
      DoAction();
    });
    Launch();
    LogInAsGuest();
    Advance(1s);
  }
  std::string Chest(int day) { return "Chests/Chest_" + std::to_string(day); }

  // Stays 0 while a gift holds the chain and becomes 1 once the gift has closed. LogInAgain sets
  // it back, so a loop over several logins counts each of them alone.
  int chainEnds = 0;
};

TEST_F(LoginGifts, TheRegistrationRewardPaysTodaysChestWithAToastAndTheChainGoesOn) {
  standing().registerDay = 2;
  LogInAgain();
  ASSERT_TRUE(IsShown("RewardView"));
  // On day 2 the first chest lies behind and is greyed out, the second is today's with its border
  // and lit back, and the third is still to come, with another icon than the past one.
  EXPECT_TRUE(IsShown(Chest(1) + "/ImgGrey"));
  EXPECT_EQ(Widget(Chest(1) + "/Icon").Sprite(), "regchest_4");
  EXPECT_TRUE(IsShown(Chest(2) + "/Border"));
  EXPECT_EQ(Widget(Chest(2) + "/Back").Sprite(), "back_on");
  EXPECT_EQ(Widget(Chest(3) + "/Icon").Sprite(), "regchest_1");
  EXPECT_EQ(Label(Chest(7) + "/LbMoney"), Figures("2,000,000"));
  EXPECT_EQ(Label("RewardView/LbDesc"), Format(_txt("有效期:%s"), "7"));
  Shot("registration-reward");
  EXPECT_EQ(chainEnds, 0);

  const int64_t before = server.gold();
  Tap("RewardView/BtnReward");
  // Long enough for the answer and the toast, but too short for the gift to close, so its claimed
  // state can be seen. This gift pays with a toast alone, hence no reward popup to wait for.
  Advance(300ms);
  EXPECT_EQ(server.Calls(kClaim), 1);
  EXPECT_EQ(server.LastParams(kClaim)["type"].Text(), "register");
  EXPECT_TRUE(Sees(Format(_txt("获得%s金币"), Figures("200,000"))));
  EXPECT_TRUE(IsShown("RewardView/BtnReceived"));
  EXPECT_FALSE(IsShown("RewardEffectView"));
  Shot("registration-reward-claimed");
  Advance(3s);
  EXPECT_FALSE(IsShown("RewardView"));
  EXPECT_EQ(server.gold(), before + 200'000);
  EXPECT_EQ(Config().status.registration, 0);
  EXPECT_EQ(chainEnds, 1);
  ExpectGoldIsTheLedgers();
}

// Leaving a table drops the toasts on their way; the claimed registration reward, which has no
// button left and lets the back key pass, still closes.
TEST_F(LoginGifts, TheClaimedRegistrationRewardClosesWhenItsToastIsDropped) {
  standing().registerDay = 2;
  LogInAgain();
  ASSERT_TRUE(IsShown("RewardView"));
  Tap("RewardView/BtnReward");
  Advance(300ms);
  ASSERT_TRUE(IsShown("RewardView/BtnReceived"));
  // Dropped before it has run out, so a gift that closed only at the end of its toast would stay
  // open here.
  Toasts().ClearBoxes();
  Advance(3s);
  EXPECT_FALSE(IsShown("RewardView"));
  EXPECT_EQ(chainEnds, 1);
}

TEST_F(LoginGifts, ARefusedOrLostRegistrationOrRecallClaimClosesItsGiftAndTheChainGoesOn) {
  for (const std::string_view gift : {"RewardView", "RecallView"}) {
    for (const bool isLost : {false, true}) {
      const bool isRecall = gift == "RecallView";
      // A round offers just one of the two gifts: registerDay 3 with awayDays 0, or registerDay 0
      // with awayDays 5. The single chainEnds below therefore belongs to the gift under test.
      standing().registerDay = isRecall ? 0 : 3;
      standing().awayDays = isRecall ? 5 : 0;
      BreakClaims(isLost);
      LogInAgain();
      ASSERT_TRUE(IsShown(gift)) << gift;
      Tap(std::string(gift) + "/BtnReward");
      Advance(1s);
      DismissAlert();
      EXPECT_FALSE(IsShown(gift)) << gift << isLost;
      EXPECT_EQ(chainEnds, 1) << gift << isLost;
      // Claimed adds up the account's whole ledger, so 0 also rules out a payment in an earlier
      // round.
      EXPECT_EQ(Claimed(isRecall ? "recall" : "register"), 0);
      ExpectGoldIsTheLedgers();
      server.Restore(kClaim);
    }
  }
}

TEST_F(LoginGifts, TheRecallGiftPaysThenItsPlayPageEntersTheLastGame) {
  standing().awayDays = 12;
  server.account().name = "[ff0000]Sari[-]";
  LogInAgain();
  ASSERT_TRUE(IsShown("RecallView"));
  // The player's name stands as it is written, markup and all.
  EXPECT_EQ(Label("RecallView/LbName"), "[ff0000]Sari[-]:");
  // Twelve days away bring two rewards, so there is a second row but no third.
  EXPECT_TRUE(IsShown("Rewards/Reward_2"));
  EXPECT_FALSE(IsShown("Rewards/Reward_3"));
  Shot("recall-gift");
  // The back key leaves the gift where it is.
  Back();
  Advance(1s);
  EXPECT_TRUE(IsShown("RecallView"));

  Tap("RecallView/BtnReward");
  SeeReward();
  EXPECT_EQ(Claimed("recall"), 300'000);
  // The claim does not close this gift but turns it to its play page; the play button then closes
  // it and enters the game, and the chain goes on once.
  EXPECT_TRUE(IsShown("PlayDialog"));
  Shot("recall-gift-play");
  Advance(2s);
  Tap("PlayDialog/BtnPlay");
  Advance(1s);
  EXPECT_FALSE(IsShown("RecallView"));
  EXPECT_EQ(Where().lastLoginGame, GameType::GamePoker);
  EXPECT_EQ(chainEnds, 1);
  ExpectGoldIsTheLedgers();
}

TEST_F(LoginGifts, APushRewardShowsTheNextRecordUntilTheLastAndStaysAtARefusal) {
  standing().pushesWaiting = 2;
  LogInAgain();
  ASSERT_TRUE(IsShown("PushRewardView"));
  EXPECT_EQ(Label("PushRewardView/LbTitle"), Served("A gift for you"));
  EXPECT_TRUE(IsShown("Rewards/Reward_2"));
  Shot("push-reward");

  server.Refuse(kClaim, 1, "This reward cannot be claimed now.");
  Tap("PushRewardView/BtnReward");
  Advance(1s);
  DismissAlert();
  EXPECT_TRUE(IsShown("PushRewardView"));
  server.Restore(kClaim);

  Advance(2s);
  // Counted after the refused claim, so that the comparison below covers only the two quick taps.
  const int claims = server.Calls(kClaim);
  Tap("PushRewardView/BtnReward");
  Advance(200ms);
  Tap("PushRewardView/BtnReward");  // Before the overlay masks the dialog.
  SeeReward();
  EXPECT_EQ(server.Calls(kClaim), claims + 1);
  EXPECT_FALSE(Sees(Served("This reward cannot be claimed now.")));
  // With two records waiting, push-2 is claimed first and push-1 after it. The second reward row
  // belongs to push-2 only, so its absence below shows that the dialog has moved to the next
  // record.
  EXPECT_EQ(server.LastParams(kClaim)["push_attach"].Text(), "push-2");
  EXPECT_TRUE(IsShown("PushRewardView"));
  EXPECT_FALSE(IsShown("Rewards/Reward_2"));

  Advance(2s);
  Tap("PushRewardView/BtnReward");
  SeeReward();
  EXPECT_EQ(server.LastParams(kClaim)["push_attach"].Text(), "push-1");
  Advance(1s);
  EXPECT_FALSE(IsShown("PushRewardView"));
  EXPECT_GE(chainEnds, 1);
  // The two paid records together; the refused attempt has added nothing.
  EXPECT_EQ(Claimed("push"), 200'000);
  ExpectGoldIsTheLedgers();
}

}  // namespace
}  // namespace meja
