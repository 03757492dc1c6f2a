// The slot room's menu: leaving at once, the help and its pages, and the jackpot buttons that fly
// in from another player's seat.
#include "GameSlotMachines/SlotHelpCtrl.h"
#include "GameSlotMachines/SlotJackpotRewardCtrl.h"
#include "SlotRoomFixture.h"

namespace meja::slot {
namespace {

using SlotRoomMenu = SlotRoomFixture;

// The menu is opened without a real room: each menu test adds the control to the fixture's layer,
// taps or drags, and lets the clock run past the animation before it looks. Leaving is seen as a
// logout request at the server, and jackpot wins are handed straight to the menu with the position
// of the winner's seat. The arrow rule is also tested alone, as a plain function.
constexpr auto kHelp = "SlotHelpView";

TEST_F(SlotRoomMenu, TheHelpOpensByItselfOnTheFirstVisitAndThenOnlyFromItsButton) {
  // False leaves the stored flag as it is and does not clear it, so this visit counts as the first
  // because nothing has been stored yet.
  OpenMenu(/*seenHelp=*/false);
  EXPECT_TRUE(IsShown(kHelp)) << "the first visit";
  EXPECT_EQ(Cache().GetValue(MenuControl::kHelpShownKey), "1");
  Back();
  Advance(0.5s);
  EXPECT_FALSE(IsShown(kHelp));
  EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 0) << "the key closed the help alone";

  CloseMenu();
  // Again false, so the flag written by the first visit is all that keeps the help closed.
  OpenMenu(/*seenHelp=*/false);
  EXPECT_FALSE(IsShown(kHelp)) << "the second visit";
  Tap("MenuLayer/BtnHelp");
  Advance(0.5s);
  EXPECT_TRUE(IsShown(kHelp));
  Tap("SlotHelpView/BtnClose");
  Advance(0.5s);
  EXPECT_FALSE(IsShown(kHelp));
}

TEST_F(SlotRoomMenu, TheHelpTurnsItsPagesByArrowDotAndDrag) {
  OpenMenu();
  Tap("MenuLayer/BtnHelp");
  Advance(0.5s);
  auto& help = Module<SlotHelpCtrl>();
  const Node strip = Widget("SlotHelpView/PageStrip");
  // Taken while page 1 shows, as the zero point for the page offsets below.
  const double first = strip.LocalPosition().x;
  // Position, dots and arrows must agree on one page. Each page moves the strip 820 to the left,
  // so page 3 lies at first - 1640. The comparison is exact, so call this only after the turn has
  // come to rest.
  const auto expectPage = [&](int page) {
    EXPECT_EQ(help.page(), page);
    EXPECT_EQ(strip.LocalPosition().x, first - 820.0 * (page - 1));
    for (int dot = 1; dot <= help.pageCount(); ++dot) {
      EXPECT_EQ(Widget("SlotHelpView/Tab_" + std::to_string(dot)).Sprite(),
                dot == page ? "help_dot2" : "help_dot1");
    }
    EXPECT_EQ(Widget("SlotHelpView/BtnLeft").IsEnabled(), page > 1);
    EXPECT_EQ(Widget("SlotHelpView/BtnRight").IsEnabled(), page < help.pageCount());
  };
  ASSERT_EQ(help.pageCount(), 6);
  expectPage(1);
  for (int page = 1; page <= help.pageCount(); ++page) {
    if (page > 1) {
      Tap("SlotHelpView/BtnRight");
      Advance(0.5s);
    }
    expectPage(page);
  }
  Tap("SlotHelpView/Tab_2");
  Advance(0.5s);
  expectPage(2);
  // A drag to the left brings the next page and one to the right the page before.
  Drag("SlotHelpView/DragScrollView", {-200, 0});
  Advance(0.5s);
  expectPage(3);
  Drag("SlotHelpView/DragScrollView", {200, 0});
  Advance(0.5s);
  expectPage(2);
  Tap("SlotHelpView/Tab_1");
  Advance(0.5s);
  // On page 1 there is nothing before it, so the same drag must leave the strip where it was.
  Drag("SlotHelpView/DragScrollView", {200, 0});
  Advance(0.5s);
  expectPage(1);
  std::vector<int> cells;
  const Json line = Widget("SlotHelpView/PayLines/Line_4").Get("cells");
  for (const Json& cell : line.Items()) {
    cells.push_back(cell.Int());
  }
  // Cells are numbered from 1, down each column of three: 5 is the middle of the second column, 9
  // the bottom of the third, 11 the middle of the fourth.
  EXPECT_EQ(cells, (std::vector<int>{1, 5, 9, 11, 13}))
      << "line 4 runs top, middle, bottom, middle, top";
}

TEST(SlotHelpArrows, EachTurnsOnlyTowardsAPageThatExists) {
  struct Case {
    int page;
    int count;
    PageArrows arrows;
  };
  // Left needs a page above 1 and right a page below the count, so a single page has neither.
  for (const Case& entry : {Case{1, 1, {false, false}}, Case{1, 6, {false, true}},
                            Case{3, 6, {true, true}}, Case{6, 6, {true, false}}}) {
    EXPECT_EQ(ArrowsAt(entry.page, entry.count), entry.arrows) << entry.page << "/" << entry.count;
  }
}

TEST_F(SlotRoomMenu, TheBackKeyAndTheLeaveButtonLeaveAtOnce) {
  OpenMenu();
  Back();
  EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 1) << "no question first";
  // The menu still stands after the first request, which lets the button be tried in the same
  // visit; the count goes from 1 to 2.
  Tap("MenuLayer/BtnLeave");
  EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 2);
}

TEST_F(SlotRoomMenu, AJackpotButtonFliesInFromTheWinnerAndOffersTheLatestWin) {
  // The winners must be seated first, as the positions of seats 1 and 3 are dereferenced below
  // without a check.
  Sync({Me(0), Other(1), Other(3)});
  OpenMenu();
  EXPECT_FALSE(IsShown("MenuLayer/BtnMini"));
  EXPECT_FALSE(IsShown("MenuLayer/BtnMega"));

  menu->UpdateMiniBtn(
      {.fromName = "Budi", .playerPos = *seats->GetPosBySeatId(1), .rewardMoney = 1'200'000});
  Advance(0.5s);
  EXPECT_FALSE(IsShown("MenuLayer/BtnMini")) << "still flying";
  // The button lands between 0.5 s and 1.1 s after the win, so the later waits of 1.1 s see it in
  // place.
  Advance(0.6s);
  EXPECT_TRUE(IsShown("MenuLayer/BtnMini"));
  // A second win before the first is taken: the button offers the later one.
  menu->UpdateMiniBtn(
      {.fromName = "Agus <3>", .playerPos = *seats->GetPosBySeatId(3), .rewardMoney = 2'500'000});
  Advance(1.1s);
  EXPECT_FALSE(IsShown("MenuLayer/BtnMega"));
  Tap("MenuLayer/BtnMini");
  Advance(0.5s);
  EXPECT_TRUE(IsShown("SlotJackpotRewardView/TitleMini"));
  EXPECT_FALSE(IsShown("SlotJackpotRewardView/TitleMega"));
  EXPECT_EQ(Label("SlotJackpotRewardView/LbReward"), Figures("2.5M"));
  // The angle bracket in the name must reach the label unchanged.
  EXPECT_EQ(Label("SlotJackpotRewardView/LbFrom"), Format(_txt("来自%s"), "Agus <3>"));
  Back();
  Advance(0.5s);

  menu->UpdateMegaBtn(
      {.fromName = "Budi", .playerPos = *seats->GetPosBySeatId(1), .rewardMoney = 2'000'000});
  Advance(1.1s);
}

TEST_F(SlotRoomMenu, AFlightThatLandsAfterTheCloseDoesNothing) {
  Sync({Me(0), Other(1)});
  OpenMenu();
  menu->UpdateMegaBtn(
      {.fromName = "Budi", .playerPos = *seats->GetPosBySeatId(1), .rewardMoney = 2'000'000});
  Advance(0.5s);
  // The node is kept before the close, as the menu's layer outlives its control and the button can
  // still be examined afterwards.
  const Node button = Widget("MenuLayer").Child("BtnMega");
  CloseMenu();
  // The flight would have landed by now, 1.5 s after its start. A landing that ignored the close
  // would switch the button on.
  Advance(1s);
  EXPECT_FALSE(button.IsActive());
}

}  // namespace
}  // namespace meja::slot
