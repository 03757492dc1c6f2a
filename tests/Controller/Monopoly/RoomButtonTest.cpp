// The room activity's button at a table, when the dice board is the activity that runs.
#include "Game99/ScriptedTable.h"
#include "Http/Data/GameConfig.h"
#include "MonopolyTest.h"
#include "standin/Monopoly.h"

namespace meja::game99 {
namespace {

constexpr auto kButton = "BtnRoomActivity/RoomActivityButton";
constexpr auto kLabel = "BtnRoomActivity/RoomActivityButton/Label";

class BoardAtATable : public ScriptedTable {};

TEST_F(BoardAtATable, TheRoomButtonOpensTheBoardWhoseAnswersRedrawIt) {
  // The event runs this month.
  platform().clock.offsetSeconds = kBoardToday - FakeClock::kStart;
  Config().switches.Set("luckywheel", 0);
  Config().switches.Set("scratch", 0);
  Config().switches.Set("monopoly", 1);
  Config().monopolyRoomData =
      Json::Parse(R"({"game_id": [8], "times": 0, "maxtimes": 6, "num": 2, "cnt": 3})");
  Join(Room({Me(0), Other(1)}));
  ASSERT_TRUE(IsShown(kButton));
  EXPECT_EQ(Label(kLabel), "2/3");
  Tap(kButton);
  Advance(1s);
  ASSERT_TRUE(IsShown("MonopolyView"));
  // The stand-in counts no games won today.
  EXPECT_EQ(Label(kLabel), "0/3");
  Shot("monopoly-at-a-table");
  auto& standing = server.State<standin::Monopoly>().byPlayer[server.account().id];
  standing.lattice = 1;
  standing.dice = 1;
  Tap("MonopolyView/BtnGo");
  AdvanceUntil([&] { return IsShown("RewardEffectView"); });
  AdvanceUntil([&] { return !IsShown("RewardEffectView"); });
  EXPECT_EQ(Player().money, server.gold());
  Back();
  Advance(1s);
  EXPECT_FALSE(IsShown("MonopolyView"));
  EXPECT_EQ(Config().monopolyRoomData["times"].Int(), 0);
  Games().Close();
  Frame();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja::game99
