/*
 * Works through the task tab: done tasks are claimed from their rows, unfinished ones jump to a
 * game or to the store, and TaskJump turns a task's guide text into that target. Tasks are
 * finished by writing hands into the account on the server before the centre opens, because the
 * list is loaded once an opening. Rows are addressed by their place in the list, so after a claim
 * the same number may stand for another task.
 */
#include "Common/BranchConfig.h"
#include "Common/Whereabouts.h"
#include "Controller/Dialog/FreeGold/FreeGoldCtrl.h"
#include "Controller/Dialog/FreeGold/TaskCtrl.h"
#include "FreeGoldTest.h"
#include "Http/Data/PlayerPublicInfo.h"

namespace meja {
namespace {

class Tasks : public FreeGoldTest {
 protected:
  // Two won hands and one lost one of QiuQiu, today.
  void PlayThreeHands() {
    // The account keeps its rounds in written form, so they are read, added to and written back;
    // hands already there are kept.
    GameStats stats = ReadGameStats(server.account().rounds);
    AddGameData(stats, GameType::Game99, 2, 1);
    server.account().rounds = WriteGameStats(stats);
  }
  void Open() { OpenCentre(FreeGoldCtrl::Task); }
  std::string Row(int row) { return "TaskList/Task_" + std::to_string(row); }
};

TEST(TaskJumps, LeadToAGameTheMainGameOrTheStore) {
  const Client client;
  using Kind = TaskJump::Kind;
  // Progress matters only for the dealer case below, so the other calls leave it at "play".
  const auto jump = [](std::string guide, std::string progress = "play") {
    return TaskJump::Of({.progressType = std::move(progress), .guide = std::move(guide)});
  };
  EXPECT_EQ(jump("game14").kind, Kind::Game);
  EXPECT_EQ(jump("game14").game, GameType::GamePoker);
  // A game's guide is "game" followed by a number and nothing else: "game1x" leads nowhere rather
  // than to game 1.
  for (const char* nothing : {"game", "gamex", "game1x", "shop", ""}) {
    EXPECT_EQ(jump(nothing).kind, Kind::None) << nothing;
  }
  EXPECT_EQ(jump("store").kind, Kind::Store);
  EXPECT_EQ(jump("main").game, BranchConfig::GetMainGame().value_or(GameType::GameLobby));
  const bool mainHasDealer = HasDealerGame(*BranchConfig::GetMainGame());
  // A dealer_tip task needs a game with a dealer, so it leads to the main game only if that has
  // one, and to Game99 otherwise.
  EXPECT_EQ(jump("main", "dealer_tip").game,
            mainHasDealer ? *BranchConfig::GetMainGame() : GameType::Game99);
}

TEST_F(Tasks, ClaimsDoneTasksOneBringingItsFollowUpAndTheOtherLeavingTheList) {
  PlayThreeHands();
  Config().reddottips.Set("task", 1);
  Open();
  // The three hands finish the first two tasks; the third counts hands of another game and stays
  // at 0 of 5.
  EXPECT_TRUE(IsShown(Row(1) + "/BtnReceive") && IsShown(Row(2) + "/BtnReceive"));
  EXPECT_EQ(Label(Row(3) + "/BtnGuide/Label"), "0/5");
  EXPECT_EQ(Label(Row(1) + "/LbReward"), Figures("+20,000"));
  EXPECT_EQ(Label(Row(2) + "/LbReward"), "+2");
  EXPECT_EQ(Widget(Row(2) + "/IconReward").Sprite(), "tool_horn");
  Shot("freegold-tasks-done");

  const int64_t before = server.gold();
  Tap(Row(1) + "/BtnReceive");
  SeeReward();
  EXPECT_EQ(server.gold(), before + 20'000);
  // The follow-up counts from nothing, whatever its count.
  EXPECT_EQ(Label(Row(1) + "/TaskName"), Served("Play 10 hands"));
  EXPECT_EQ(Label(Row(1) + "/BtnGuide/Label"), "0/10");
  // Row 2 is still waiting to be claimed, so the dot goes out only after that claim.
  EXPECT_TRUE(Config().reddottips.IsOn("task"));

  // Read before the claim, because this row becomes the second one afterwards.
  const Vec2 third = Widget(Row(3)).Position();
  Tap(Row(2) + "/BtnReceive");
  SeeReward();
  EXPECT_EQ(Player().horn, server.account().horns);
  EXPECT_FALSE(Config().reddottips.IsOn("task"));
  EXPECT_FALSE(IsShown("BlackBack/Tab_2/RedDot"));
  EXPECT_EQ(Label(Row(2) + "/TaskName"), Served("Play 5 hands of Texas hold'em"));
  // The rows below slid up one place.
  EXPECT_NEAR(Widget(Row(2)).Position().y, third.y + 80, 1);
  // No follow-up took the place of the second task, so the list is one row shorter.
  EXPECT_FALSE(IsShown(Row(4)));
  ExpectGoldIsTheLedgers();
}

TEST_F(Tasks, ARefusedClaimKeepsTheRowAndItsButton) {
  PlayThreeHands();
  Open();
  TapRefusedClaim(Row(1) + "/BtnReceive");
  EXPECT_TRUE(IsShown(Row(1) + "/BtnReceive"));
  ExpectGoldIsTheLedgers();
}

TEST_F(Tasks, AClaimAnsweredAfterTheCentreHasClosedStillPaysAndShowsItsReward) {
  PlayThreeHands();
  Config().reddottips.Set("task", 1);
  Open();
  // Longer than the second that CloseCentre lets pass, so the answer arrives with the view gone.
  server.Delay(kClaim, 2s);
  const int64_t before = server.gold();
  Tap(Row(1) + "/BtnReceive");
  CloseCentre();
  EXPECT_FALSE(IsShown("FreeGoldView"));
  SeeReward();
  EXPECT_EQ(Claimed("taskdaily"), 20'000);
  EXPECT_EQ(server.gold(), before + 20'000);
  ExpectGoldIsTheLedgers();
  // The next opening loads the day afresh: the claimed task is gone, its follow-up in its place.
  server.Restore(kClaim);
  Open();
  EXPECT_EQ(Label(Row(1) + "/TaskName"), Served("Play 10 hands"));
}

TEST_F(Tasks, JumpsToATasksGameOrToTheStore) {
  Open();
  // With no hands played, row 3 leads to the poker game; row 4, in the next test, leads to the
  // store.
  Tap(Row(3) + "/BtnGuide");
  Advance(100ms);
  EXPECT_EQ(Where().lastLoginGame, GameType::GamePoker);
  AdvanceUntil([&] { return !IsShown("FreeGoldView"); });  // The table closes the centre.
  EXPECT_FALSE(Where().InLobby());
}

TEST_F(Tasks, TheStoreJumpClosesTheCentreAtOnce) {
  Open();
  Tap(Row(4) + "/BtnGuide");
  // No table is entered here that could close the centre, so the jump has to do it.
  Advance(1s);
  EXPECT_FALSE(IsShown("FreeGoldView"));
  EXPECT_TRUE(IsShown("StoreView"));
}

TEST_F(Tasks, AnEmptyDaySaysSoAndTheListLoadsOnceAnOpening) {
  server.Answer("Task.daily", {{"list", Json::List()}, {"progress", Json::Object()}});
  Open();
  EXPECT_TRUE(IsShown("CompleteLabel"));
  Shot("freegold-tasks-empty");
  SelectTab(FreeGoldCtrl::LogInReward);
  SelectTab(FreeGoldCtrl::Task);
  EXPECT_EQ(server.Calls("Task.daily"), 1);
  EXPECT_EQ(server.Calls("Base.welfare"), 1);
  SelectTab(FreeGoldCtrl::LogInReward);
  // Unlike the task list, which was kept for the whole opening, the timed reward loads at each
  // visit to its tab: two visits, two calls.
  EXPECT_EQ(server.Calls("Base.welfare"), 2);
}

}  // namespace
}  // namespace meja
