// Spins earned by won games: the earn button, the day's limit, and the room activity's button at
// a QiuQiu table, which opens the wheel and follows what the wheel's answers bring.
#include "Controller/Dialog/Rewards/RoomActivityCtrl.h"
#include "Game99/ScriptedTable.h"
#include "LuckwheelTest.h"

namespace meja {
namespace {

// Stands outside the fixtures because both need it: the room button's tests run on a table fixture
// that does not derive from LuckwheelTest.
constexpr auto kEarnButton = "BackInside/BtnThanks";

class LuckwheelEarn : public LuckwheelTest {};

TEST_F(LuckwheelEarn, ThreeWonHandsEarnASpinThatFliesUpAndCountsAtOnce) {
  // One hand more than a spin costs, so that the earn must take off three and keep the rest: 4/3
  // becomes 1/3, which is too few for another spin.
  WinToday(4);
  OpenWheel();
  EXPECT_EQ(Label("BackInside/LabelPlay"), Format(_txt("贏牌%s局"), 3));
  EXPECT_EQ(Label("BackInside/LabelProgress"), "4/3");
  EXPECT_TRUE(IsEnabled(kEarnButton));
  EXPECT_FALSE(IsShown("BtnThanks/Mask"));
  Shot("Luckwheel-earn");
  const Node fly = Widget("LuckwheelView/BackInside").Child("LabelFly");
  const Vec2 start = fly.LocalPosition();
  Tap(kEarnButton);
  // The second tap comes before any time has passed and must not send a second request.
  Tap(kEarnButton);
  Advance(500ms);
  EXPECT_EQ(server.Calls(kEarn), 1);
  EXPECT_EQ(Label("BtnTurn/Label"), Spins(4));
  EXPECT_EQ(Label("BackInside/LabelProgress"), "1/3");
  EXPECT_FALSE(IsEnabled(kEarnButton));
  EXPECT_TRUE(IsShown("BtnThanks/Mask"));
  EXPECT_TRUE(fly.IsShown());
  EXPECT_GT(fly.LocalPosition().y, start.y);
  // Once its flight is over the label is switched off and back at its starting height, ready for
  // the next earn.
  Advance(2s);
  EXPECT_FALSE(fly.IsActive());
  EXPECT_EQ(fly.LocalPosition().y, start.y);
  EXPECT_EQ(standing().spins, 4);
  EXPECT_EQ(standing().earnedToday, 1);
}

TEST_F(LuckwheelEarn, TheSixthSpinOfTheDayHidesTheEarnBlockUntilTomorrow) {
  // Twenty wins cover six spins at three hands each, so the block is hidden by the day's limit.
  // Too few wins would only disable the button.
  WinToday(20);
  // Set after WinToday, which passes midnight: the six spins must be recorded under the day that
  // has just begun.
  standing().day = server.Today();
  standing().earnedToday = 6;
  OpenWheel();
  EXPECT_FALSE(IsShown(kEarnButton));
  EXPECT_FALSE(IsShown("BackInside/LabelPlay"));
  EXPECT_FALSE(IsShown("BackInside/LabelProgress"));
  EXPECT_TRUE(IsShown("Hint/LabelDay"));
  Shot("Luckwheel-day-done");
  // A new day begins while the wheel is open: its next opening offers the earn block again.
  WinToday(3);
  Advance(1s);
  // The open wheel does not notice the new day by itself; it takes the new count when it is opened
  // again.
  EXPECT_TRUE(IsShown("Hint/LabelDay"));
  CloseWheel();
  OpenWheel();
  EXPECT_TRUE(IsShown(kEarnButton));
  EXPECT_FALSE(IsShown("Hint/LabelDay"));
  EXPECT_EQ(Label("BackInside/LabelProgress"), "3/3");
}

TEST_F(LuckwheelEarn, ARefusedOrLostEarnChangesNoCount) {
  WinToday(3);
  OpenWheel();
  // First the server refuses the request, then the answer is lost. Either way the 3 spins and the
  // 3/3 must stand, and the button must work again for another try.
  for (const bool isLost : {false, true}) {
    server.FailOrRefuse(kEarn, isLost, 2, "Win more hands to earn a spin.");
    Tap(kEarnButton);
    Advance(1s);
    Tap("AlertBox/BtnSubmit");
    Advance(2s);
    EXPECT_EQ(Label("BtnTurn/Label"), Spins(3)) << isLost;
    EXPECT_EQ(Label("BackInside/LabelProgress"), "3/3") << isLost;
    EXPECT_TRUE(IsEnabled(kEarnButton)) << isLost;
    server.Restore(kEarn);
  }
}

// At a table, against the stand-in's wheel.
class LuckwheelRoomButton : public game99::ScriptedTable {
 protected:
  static constexpr auto kButton = "BtnRoomActivity/RoomActivityButton";
  static constexpr auto kLabel = "BtnRoomActivity/RoomActivityButton/Label";
};

TEST_F(LuckwheelRoomButton, OpensTheWheelWhoseAnswersItFollowsAndWhoseEarnedSpinItCounts) {
  standin::WinsToday(server, server.account(), standin::Luckwheel::kGame);  // The day begins.
  Join(Room({Me(0), Other(1)}));
  ASSERT_TRUE(IsShown(kButton));
  EXPECT_EQ(Label(kLabel), "0/3");
  // Three hands are won; the stand-in counts them for the wheel as the table counts them.
  Json rounds = Json::List();
  // The wheel's answers count wins from the account's rounds, so the three hands are added there,
  // to the QiuQiu entry, and the rebuilt list replaces the old one.
  for (Json round : server.account().rounds.Items()) {
    if (round["gameid"].Int() == 8) round.Set("won_times", round["won_times"].Int64() + 3);
    rounds.Push(round);
  }
  server.account().rounds = rounds;
  // The button keeps its own count from these events, without asking the server. Both counts must
  // rise by three, or the wheel opened below would disagree with the button.
  for (int hand = 0; hand < 3; ++hand) {
    Bus().Publish(EventMessage::Game_Result, true, GameType::Game99);
  }
  Frame();
  EXPECT_EQ(Label(kLabel), _txt("已完成"));
  Tap(kButton);
  Advance(1s);
  ASSERT_TRUE(IsShown("LuckwheelView"));
  EXPECT_EQ(Label("BackInside/LabelProgress"), "3/3");
  Shot("Luckwheel-from-table");
  Tap(kEarnButton);
  Advance(500ms);
  Tap("LuckwheelView/BtnClose");
  Advance(1s);
  EXPECT_EQ(Label(kLabel), "0/3");
  // The spins earned today, brought over from the wheel: the earn used up the three hands and made
  // this 1.
  EXPECT_EQ(Config().wheelRoomData["times"].Int(), 1);
}

TEST_F(LuckwheelRoomButton, AnIndexAnsweredAfterTheWheelClosedStillRedrawsIt) {
  standin::WinsToday(server, server.account(), standin::Luckwheel::kGame);  // The day begins.
  Join(Room({Me(0), Other(1)}));
  auto& wheel = server.State<standin::Luckwheel>().byPlayer[server.account().id];
  // Changed after joining, so that the 2 expected below has to come from the delayed index answer.
  wheel.day = server.Today();
  wheel.earnedToday = 2;
  server.Delay("LuckyWheelV2.index", 2s);
  Tap(kButton);
  Advance(300ms);
  // Closed 0.3 s after the tap, while the answer is due after 2 s.
  Tap("LuckwheelView/BtnClose");
  Advance(3s);
  EXPECT_FALSE(IsShown("LuckwheelView"));
  EXPECT_EQ(Config().wheelRoomData["times"].Int(), 2);
  EXPECT_EQ(Label(kLabel), "0/3");
}

}  // namespace
}  // namespace meja
