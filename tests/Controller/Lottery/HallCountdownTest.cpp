// The lottery hall's countdowns: each row switches from preheat to open to wait as its time runs
// out, a label changes only with its whole second, and a resume loads the hall again.
#include "Controller/Dialog/Lottery/LotteryCountdown.h"
#include "Controller/Lottery/LotteryTest.h"

namespace meja {
namespace {

class LotteryHallCountdown : public LotteryTest {
 protected:
  std::string Time(int slot, std::string_view panel) {
    return Label(Row(slot) + "/Content/" + std::string(panel) + "/LbTime");
  }
  std::string Boxes(int slot, std::string_view panel) {
    const std::string boxes = Row(slot) + "/Content/" + std::string(panel) + "/Boxes/";
    return Label(boxes + "Hour/Label") + ":" + Label(boxes + "Minute/Label") + ":" +
           Label(boxes + "Second/Label");
  }
  bool Shows(int slot, std::string_view part) {
    return IsShown(Row(slot) + "/Content/" + std::string(part));
  }
};

TEST_F(LotteryHallCountdown, RunsEachRowFromPreheatToOpenToWait) {
  ScriptHall(
      {Item(101, State::Preheat, {{"start_secs", 2.5}, {"end_secs", 3}, {"open_reward_secs", 2}}),
       Item(202, State::Open, {{"end_secs", 59.9}, {"open_reward_secs", 0}})});
  OpenHall();
  // A second into the hall: the texts of the whole seconds left.
  EXPECT_EQ(Time(101, "Preheat"), "00:00:01");
  EXPECT_FALSE(Widget(Row(101)).IsEnabled());
  EXPECT_EQ(Boxes(202, "Open"), "00:00:58");
  Shot("Lottery-countdowns");

  Advance(1600ms);
  EXPECT_TRUE(Shows(101, "Open"));
  EXPECT_FALSE(Shows(101, "Preheat"));
  EXPECT_TRUE(Widget(Row(101)).IsEnabled());
  EXPECT_EQ(Time(101, "Open"), "00:00:02");
  EXPECT_EQ(Label(Row(101) + "/Content/Open/LbPrice"), Format(_txt("%s 兑换"), "50K"));
  Advance(3s);
  EXPECT_TRUE(Shows(101, "Wait"));
  EXPECT_FALSE(Shows(101, "Open"));
  EXPECT_EQ(Time(101, "Wait"), "00:00:01");
  // After the wait the row waits on for the draw.
  Advance(3s);
  EXPECT_TRUE(Shows(101, "Wait"));

  // The last second shows all zeros; then the row switches, with no wait to count.
  AdvanceUntil([&] { return Boxes(202, "Open") == "00:00:00"; });
  EXPECT_TRUE(Shows(202, "Open"));
  Advance(1s);
  EXPECT_TRUE(Shows(202, "Wait"));
  EXPECT_FALSE(Shows(202, "Wait/Boxes"));
  CloseHall();
  ExpectNothingLeft();
}

TEST_F(LotteryHallCountdown, ATimeOfNothingRunsNoCountdown) {
  ScriptHall({Item(201, State::Preheat, {{"start_secs", 0}}),
              Item(202, State::Preheat, {{"start_secs", 1}, {"end_secs", 0}}),
              Item(203, State::Open, {{"end_secs", -5}})});
  OpenHall();
  Advance(1s);
  // Without a time the sale does not open by itself, nor is a time shown.
  EXPECT_FALSE(Shows(201, "Preheat/LbTime"));
  EXPECT_TRUE(Shows(202, "Open"));
  EXPECT_FALSE(Shows(202, "Open/Boxes"));
  EXPECT_FALSE(Shows(203, "Open/Boxes"));
  Advance(10s);
  EXPECT_TRUE(Shows(201, "Preheat"));
  EXPECT_FALSE(Widget(Row(201)).IsEnabled());
  EXPECT_TRUE(Shows(202, "Open"));
  EXPECT_TRUE(Shows(203, "Open"));
  CloseHall();
  ExpectNothingLeft();
}

TEST_F(LotteryHallCountdown, AResumeInTheMiddleOfACountdownLoadsTheHallAgain) {
  ScriptHall({Item(202, State::Open, {{"end_secs", 100}})});
  OpenHall();
  Advance(30s);
  EXPECT_EQ(Boxes(202, "Open"), "00:01:09");
  // The server counts on while the app is away.
  ScriptHall({Item(202, State::Open, {{"end_secs", 25.5}})});
  Resume(45s);
  Advance(1s);
  EXPECT_EQ(server.Calls(kIndex), 2);
  EXPECT_EQ(Boxes(202, "Open"), "00:00:24");
  EXPECT_EQ(Widget("IndianaView/Tab_2/Rows").Children().size(), 1u);
  CloseHall();
  ExpectNothingLeft();
}

// The item page's countdown is not loaded again at a resume: the clock adds the time away.
TEST_F(LotteryHallCountdown, TheClockCountsTheTimeAwayThatNoFrameCounted) {
  double counted = 0;
  lottery::CountdownClock clock;
  clock.Start([&](double elapsed) { counted += elapsed; });
  Advance(1s);
  Resume(90s);
  Advance(1s);
  EXPECT_NEAR(counted, 92, 0.05);
  // Frames that ran during the pause are not counted twice.
  Module<AppGame>().OnGamePause();
  Advance(2s);
  Module<AppGame>().OnGameResume();
  Advance(1s);
  EXPECT_NEAR(counted, 95, 0.05);
  clock.Stop();
  Advance(1s);
  EXPECT_NEAR(counted, 95, 0.05);
  EXPECT_FALSE(clock.IsRunning());
}

}  // namespace
}  // namespace meja
