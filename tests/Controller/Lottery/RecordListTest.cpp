/*
 * Opens the records on scripted lists and checks how their rows are built, ordered and unfolded.
 * Tab 1 holds the running entries, answered by kCurrent, and tab 2 the drawn ones, answered by
 * kDrawn. A list is asked for when its tab is first shown and kept until the dialog closes, so an
 * answer must be scripted before the opening or the tap that asks for it. A row's codes come from
 * kCodes at its first unfolding and are kept in the same way. The counts of server calls tell kept
 * data from data asked for again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "Common/SoundName.h"
#include "RecordTest.h"
#include "Support/HeardSounds.h"

namespace meja {
namespace {

TEST_F(LotteryRecords, RunningEntriesOfferMoreCodesOrTheDrawAndTabsLoadOnce) {
  // One entry for each look: Open offers more codes, Wait shows that the draw is due, and Show has
  // neither button.
  ScriptCurrent({Running(101, State::Open), Running(202, State::Wait), Running(303, State::Show)});
  ScriptDrawn({Drawn(104, 0, 1)});
  OpenRecords();
  ASSERT_TRUE(IsShown(kView));
  // The issue number follows from the slot: 1230 + 101 % 100 = 1231.
  EXPECT_EQ(Label(Row(1, 1) + "/LbTitle"), Format(_txt("【 %s · %s 期】"), TitleOf(101), 1231));
  EXPECT_EQ(Label(Row(1, 1) + "/BtnCodes"), "4 codes");
  EXPECT_TRUE(IsShown(Row(1, 1) + "/continueChange_btn"));
  EXPECT_FALSE(IsShown(Row(1, 1) + "/waitReward_btn"));
  EXPECT_FALSE(IsShown(Row(1, 2) + "/continueChange_btn"));
  EXPECT_TRUE(IsShown(Row(1, 2) + "/waitReward_btn"));
  EXPECT_FALSE(IsShown(Row(1, 3) + "/continueChange_btn"));
  EXPECT_FALSE(IsShown(Row(1, 3) + "/waitReward_btn"));
  EXPECT_FALSE(IsShown(Row(1, 1) + "/BtnAward"));
  Shot("Lottery-records-running");

  // The tab shown already takes no tap, not even its sound; the other one does.
  const auto heard = HeardSounds::Listen();
  Tap(Format("%s/Tab_1", kView));
  Advance(500ms);
  EXPECT_EQ(server.Calls(kDrawn), 0);
  EXPECT_EQ(std::ranges::count(heard->effects, SoundName::Touch), 0);
  Tap(Format("%s/Tab_2", kView));
  Advance(500ms);
  EXPECT_EQ(std::ranges::count(heard->effects, SoundName::Touch), 1);
  EXPECT_TRUE(IsShown(Row(2, 1)));
  EXPECT_FALSE(IsShown(Row(1, 1)));
  Tap(Format("%s/Tab_1", kView));
  Advance(500ms);
  Tap(Format("%s/Tab_2", kView));
  Advance(500ms);
  // Both tabs have now been shown twice, yet each list was asked for once.
  EXPECT_EQ(server.Calls(kCurrent), 1);
  EXPECT_EQ(server.Calls(kDrawn), 1);

  // Every opening loads anew.
  Back();
  Advance(1s);
  ExpectNothingLeft();
  ScriptCurrent({Running(101, State::Open)});
  OpenRecords();
  // The count runs on over both openings, so 2 means one call for each.
  EXPECT_EQ(server.Calls(kCurrent), 2);
}

TEST_F(LotteryRecords, EmptyListsShowOnlyTheirNotices) {
  ScriptCurrent({});
  ScriptDrawn({});
  OpenRecords();
  EXPECT_TRUE(IsShown(Format("%s/Page_1/Empty", kView)));
  EXPECT_FALSE(IsShown(Row(1, 1)));
  Shot("Lottery-records-empty");
  Tap(Format("%s/Tab_2", kView));
  Advance(500ms);
  EXPECT_TRUE(IsShown(Format("%s/Page_2/Empty", kView)));
  EXPECT_FALSE(IsShown(Row(2, 1)));
}

TEST_F(LotteryRecords, BuyingMoreOpensTheIssueWithoutAHallSlotAndCloses) {
  // The handler registered below only notes the screen asked for, so the test can read the key
  // that the records pass on.
  auto asked = std::make_shared<std::vector<IndianaItemScreen>>();
  Navigate().Register<IndianaItemScreen>([asked](const auto& item) { asked->push_back(item); });
  // The open entry stands second, so a button that took the first row's key would give gid 702
  // instead of 601.
  ScriptCurrent({Running(202, State::Wait), Running(101, State::Open)});
  OpenRecords();
  Tap(Row(1, 2) + "/continueChange_btn");
  Advance(1s);
  ASSERT_EQ(asked->size(), 1u);
  EXPECT_EQ(asked->front().gid.Int(), 601);
  EXPECT_EQ(asked->front().bid.Int(), 1231);
  EXPECT_EQ(asked->front().gpos.Int(), 9101);
  // An entry of the records has no place in the hall, so the slot stays empty and the item is
  // known by its key alone.
  EXPECT_FALSE(asked->front().slot);
  EXPECT_FALSE(IsShown(kView));
  ExpectNothingLeft();
}

TEST_F(LotteryRecords, DrawnEntriesPutUnclaimedWinsFirstWithTheirLooks) {
  // The second argument is the outcome: 0 not won, 1 won and unclaimed, 2 won and claimed. The
  // answer's order 102, 104, 203, 105 becomes 105, 104, 102, 203: the unclaimed wins move to the
  // front in reverse order, and the rest keep theirs.
  OpenDrawn({Drawn(102, 2, 1), Drawn(104, 1, 3, AllOptions()), Drawn(203, 0, 1), Drawn(105, 1, 1)});
  EXPECT_EQ(Label(Row(2, 1) + "/LbTitle"), Format(_txt("【 %s · %s 期】"), TitleOf(105), 1235));
  EXPECT_EQ(Label(Row(2, 2) + "/LbTitle"), Format(_txt("【 %s · %s 期】"), TitleOf(104), 1234));
  EXPECT_EQ(Label(Row(2, 3) + "/LbTitle"), Format(_txt("【 %s · %s 期】"), TitleOf(102), 1232));
  EXPECT_EQ(Label(Row(2, 4) + "/LbTitle"), Format(_txt("【 %s · %s 期】"), TitleOf(203), 1233));
  for (const int number : {1, 2}) {
    EXPECT_TRUE(Widget(Row(2, number) + "/BtnAward").IsEnabled()) << number;
    EXPECT_TRUE(IsShown(Row(2, number) + "/Highlight")) << number;
  }
  for (const int number : {3, 4}) {
    EXPECT_FALSE(Widget(Row(2, number) + "/BtnAward").IsEnabled()) << number;
    EXPECT_FALSE(IsShown(Row(2, number) + "/Highlight")) << number;
  }
  EXPECT_EQ(Label(Row(2, 3) + "/BtnAward"), _txt("中奖已领取"));
  EXPECT_EQ(Label(Row(2, 4) + "/BtnAward"), _txt("未中奖"));
  Shot("Lottery-records-drawn");
}

TEST_F(LotteryRecords, APrizeWithoutAClaimShowsItsWinWithoutAButtonToTap) {
  // Kind 2 is a win that the player cannot claim here, so the outcome 1 alone does not enable the
  // button.
  OpenDrawn({Drawn(102, 1, 2)});
  EXPECT_EQ(Label(Row(2, 1) + "/BtnAward"), _txt("已中奖"));
  EXPECT_FALSE(Widget(Row(2, 1) + "/BtnAward").IsEnabled());
  EXPECT_EQ(server.Calls(kClaim), 0);
  Shot("Lottery-records-won-no-claim");
}

TEST_F(LotteryRecords, CodesUnfoldOnceFoldAndUnfoldAgainWithoutAsking) {
  ScriptCurrent({Running(101, State::Open), Running(202, State::Wait)});
  OpenRecords();
  // The place of the second row before anything unfolds; the growth and the folding back are both
  // measured against it.
  const double below = Widget(Row(1, 2)).Position().y;
  ScriptCodes(9);
  Tap(Row(1, 1) + "/BtnCodes");
  Advance(100ms);
  EXPECT_EQ(server.Calls(kCodes), 1);
  const Json asked = server.LastParams(kCodes);
  EXPECT_EQ(asked["gid"].Int(), 601);
  EXPECT_EQ(asked["bid"].Int(), 1231);
  EXPECT_EQ(asked["t"].Int(), 1);
  // The server gets the item's 9101 as pos, not the hall slot 101.
  EXPECT_EQ(asked["pos"].Int(), 9101);
  EXPECT_TRUE(IsShown(Row(1, 1) + "/MyCodes/Row_9"));
  // Three lines of 4, 4 and 1.
  const double firstLine = Widget(Row(1, 1) + "/MyCodes/Row_1").Position().y;
  EXPECT_EQ(Widget(Row(1, 1) + "/MyCodes/Row_4").Position().y, firstLine);
  EXPECT_NE(Widget(Row(1, 1) + "/MyCodes/Row_5").Position().y, firstLine);
  // With 4 codes to a line, the ninth starts the third line and so shares its x with the first.
  EXPECT_EQ(Widget(Row(1, 1) + "/MyCodes/Row_9").Position().x,
            Widget(Row(1, 1) + "/MyCodes/Row_1").Position().x);
  const double grown = Widget(Row(1, 1)).Size().y;
  // A folded row is 70 high and each line of codes takes 36, so three lines need more than 70 +
  // 108 = 178 with the space around them.
  EXPECT_GT(grown, 70 + 3 * 36);
  // y counts upward, so the row below has moved down by the growth.
  EXPECT_DOUBLE_EQ(below - Widget(Row(1, 2)).Position().y, grown - 70);
  Shot("Lottery-records-codes");

  // A second tap within half a second is ignored; later ones fold and unfold from what is kept.
  Tap(Row(1, 1) + "/BtnCodes");
  Advance(100ms);
  EXPECT_TRUE(IsShown(Row(1, 1) + "/Codes"));
  // This puts the next tap 600 ms after the ignored one, past the half second in which taps are
  // dropped.
  Advance(500ms);
  Tap(Row(1, 1) + "/BtnCodes");
  Advance(600ms);
  EXPECT_FALSE(IsShown(Row(1, 1) + "/Codes"));
  EXPECT_DOUBLE_EQ(Widget(Row(1, 1)).Size().y, 70);
  // Folding must give back exactly the height it took, or the rows below would drift with each
  // use.
  EXPECT_DOUBLE_EQ(Widget(Row(1, 2)).Position().y, below);
  Tap(Row(1, 1) + "/BtnCodes");
  Advance(600ms);
  EXPECT_TRUE(IsShown(Row(1, 1) + "/Codes"));
  EXPECT_DOUBLE_EQ(Widget(Row(1, 1)).Size().y, grown);
  EXPECT_EQ(server.Calls(kCodes), 1);
}

TEST_F(LotteryRecords, DrawnCodesListTheWinningOnesFirstAndMarkThePlayersWins) {
  OpenDrawn({Drawn(105, 1, 1)});
  ScriptCodes(8, {"10002387", "10002401"});
  Tap(Row(2, 1) + "/BtnCodes");
  Advance(600ms);
  // The t of the call follows the tab: 1 for a running entry, 2 for a drawn one.
  EXPECT_EQ(server.LastParams(kCodes)["t"].Int(), 2);
  EXPECT_EQ(Label(Row(2, 1) + "/WinCodes/Row_1/Label"), "10002387");
  EXPECT_EQ(Label(Row(2, 1) + "/WinCodes/Row_2/Label"), "10002401");
  // The player's codes go up by 7: the second and the fourth won.
  EXPECT_EQ(Widget(Row(2, 1) + "/MyCodes/Row_2/Label").Label(), "[9C4A0CFF] 10002387 [-]");
  EXPECT_EQ(Widget(Row(2, 1) + "/MyCodes/Row_4/Label").Label(), "[9C4A0CFF] 10002401 [-]");
  // A code that did not win carries no colour tags.
  EXPECT_EQ(Widget(Row(2, 1) + "/MyCodes/Row_3/Label").Label(), "10002394");
  Shot("Lottery-records-drawn-codes");
}

// The row counts as unfolded from the tap on, even when the call fails and no codes show. The next
// tap therefore only folds it, and the one after finds nothing kept and asks again.
TEST_F(LotteryRecords, AFailedCodeListFoldsAtTheNextTapAndAsksAtTheOneAfter) {
  ScriptCurrent({Running(101, State::Open)});
  OpenRecords();
  server.Refuse(kCodes, 50001, "Busy, try again.");
  Tap(Row(1, 1) + "/BtnCodes");
  Advance(600ms);
  Tap("AlertBox/BtnSubmit");
  Advance(600ms);
  EXPECT_FALSE(IsShown(Row(1, 1) + "/Codes"));
  server.Restore(kCodes);
  ScriptCodes(3);
  Tap(Row(1, 1) + "/BtnCodes");
  Advance(600ms);
  // Still the refused call alone: this tap folded the row, though a good answer was ready.
  EXPECT_EQ(server.Calls(kCodes), 1);
  EXPECT_FALSE(IsShown(Row(1, 1) + "/Codes"));
  Tap(Row(1, 1) + "/BtnCodes");
  Advance(600ms);
  EXPECT_EQ(server.Calls(kCodes), 2);
  EXPECT_TRUE(IsShown(Row(1, 1) + "/MyCodes/Row_3"));
}

TEST_F(LotteryRecords, AListAnswerFromAnEarlierOpeningOrAfterATabSwitchLandsRight) {
  // The running list comes late, after the player went to the drawn tab.
  server.Delay(kCurrent, 2s);
  ScriptCurrent({Running(101, State::Open)});
  ScriptDrawn({Drawn(105, 1, 1)});
  OpenRecords();
  Tap(Format("%s/Tab_2", kView));
  // Three seconds outlast the delay of two, so the running list lands while the drawn tab is
  // shown. It must fill its own page without bringing it to the front.
  Advance(3s);
  EXPECT_TRUE(IsShown(Row(2, 1)));
  EXPECT_FALSE(IsShown(Format("%s/Page_1", kView)));
  Tap(Format("%s/Tab_1", kView));
  Advance(500ms);
  // The late list was kept, so the row is there when the player returns.
  EXPECT_TRUE(IsShown(Row(1, 1)));

  // An answer meant for a closed opening builds nothing in the next one.
  Back();
  Advance(1s);
  // Two rows for an opening that closes early; the next opening gets an empty list, so any row
  // seen there would come from this answer.
  ScriptCurrent({Running(101, State::Open), Running(202, State::Wait)});
  OpenRecords();
  Back();
  Advance(1s);
  server.Restore(kCurrent);
  ScriptCurrent({});
  OpenRecords();
  // Long enough for the delayed answer of the closed opening to arrive as well.
  Advance(3s);
  EXPECT_TRUE(IsShown(Format("%s/Page_1/Empty", kView)));
  EXPECT_FALSE(IsShown(Row(1, 1)));
}

TEST_F(LotteryRecords, TheDrawnTabsDotFollowsTheRedDotTips) {
  Config().reddottips.Set("onetreasure", 1);
  ScriptCurrent({});
  OpenRecords();
  EXPECT_TRUE(IsShown(Format("%s/Tab_2/Reddot", kView)));
  Back();
  Advance(1s);
  // The tip changes while the dialog is closed, so this checks that each opening reads it afresh.
  Config().reddottips.Set("onetreasure", 0);
  ScriptCurrent({});
  OpenRecords();
  EXPECT_FALSE(IsShown(Format("%s/Tab_2/Reddot", kView)));
}

}  // namespace
}  // namespace meja
