/*
 * Drives what a turn table's room shows: the alarm clock, the countdown to the next game, the
 * waiting panel, the banker's mark and the start, pass and end-type signs. Each test first seats
 * players with Sync, because the player's own seat decides where a server seat appears and whether
 * a turn shakes and rings. It then calls the room, advances the clock and reads widgets and
 * recorded sounds. The alarm and the countdown to the game exclude each other: starting one ends
 * the other.
 */
#include <algorithm>

#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "GameBase/TurnTable/TurnTableFixture.h"

namespace meja {
namespace {

class TurnRoomTest : public TurnTableFixture {
 protected:
  int CountdownSounds() const {
    return static_cast<int>(std::ranges::count(heard->effects, SoundName::Countdown));
  }
  // Looks at every frame and stops at the first turned one, because a shaking clock can stand at 0
  // in a single frame. A frame counts as 0.02 s, so 0.2 s gives about ten looks; a false answer
  // has used up the whole time, a true one perhaps less.
  bool HasRotated(Duration time) {
    for (Duration passed{}; passed < time; passed += 0.02s) {
      Frame();
      if (Widget("AlarmClock").Rotation() != 0) return true;
    }
    return false;
  }
};

TEST_F(TurnRoomTest, TheOwnTurnCountsDownAndShakesAndRingsInItsLastSeconds) {
  Sync({Me(1), Other(2)});
  // Seat 1 is the player's own, so the clock is expected at place 0.
  room->SetAlarmClock(1, 15);
  EXPECT_TRUE(IsShown("AlarmClock"));
  EXPECT_EQ(Widget("AlarmClock").Position(), Widget(Place(0, "Alarm_pos")).Position());
  Frame();
  EXPECT_EQ(Label("AlarmClock/LbTime"), "14") << "the whole seconds below the start";
  // Nearly 4.5 s are left, so the label reads 4 and nothing rings. Ring and shake begin when the
  // label turns to 3, which happens within the next 0.7 s.
  Advance(10.5s);
  EXPECT_EQ(Label("AlarmClock/LbTime"), "4");
  EXPECT_EQ(CountdownSounds(), 0);
  EXPECT_FALSE(HasRotated(0.2s));
  Advance(0.5s);
  EXPECT_EQ(Label("AlarmClock/LbTime"), "3");
  EXPECT_EQ(CountdownSounds(), 1);
  EXPECT_TRUE(HasRotated(0.3s));
  Shot("turn-room-alarm");

  // The lay ends the turn early: the ring stops with it.
  const int stops = heard->effectStops;
  room->Reset();
  EXPECT_GT(heard->effectStops, stops);
  EXPECT_FALSE(IsShown("AlarmClock"));
  EXPECT_EQ(CountdownSounds(), 1) << "once a turn";
}

TEST_F(TurnRoomTest, AShortTurnShakesFromItsFirstLabelAndAnothersNever) {
  Sync({Me(0), Other(3)});
  // With 2.5 s the first label is already 2, below the 3 at which the ring begins, so sound and
  // shake come at once.
  room->SetAlarmClock(0, 2.5);
  Frame();
  EXPECT_EQ(Label("AlarmClock/LbTime"), "2");
  EXPECT_EQ(CountdownSounds(), 1);
  EXPECT_TRUE(HasRotated(0.3s));
  Advance(2.5s);
  EXPECT_FALSE(IsShown("AlarmClock")) << "run out";

  room->SetAlarmClock(3, 5);
  EXPECT_EQ(Widget("AlarmClock").Position(), Widget(Place(3, "Alarm_pos")).Position());
  // At 0.02 s a frame, 250 frames cover the whole turn of 5 s, its last seconds included.
  for (int i = 0; i < 250; ++i) {
    Frame();
    ASSERT_EQ(Widget("AlarmClock").Rotation(), 0) << "another player's turn never shakes";
  }
  EXPECT_EQ(CountdownSounds(), 1);

  room->Reset();
  // Seats run from 0 to 3, so -1 and 4 miss on either side.
  room->SetAlarmClock(-1, 15);
  room->SetAlarmClock(4, 15);
  EXPECT_FALSE(IsShown("AlarmClock")) << "no seat, no alarm";
}

TEST_F(TurnRoomTest, TheNextTurnSilencesTheOwnRingingAndNoOtherSound) {
  Sync({Me(0), Other(1)});
  room->SetAlarmClock(0, 2.5);
  Frame();
  ASSERT_EQ(CountdownSounds(), 1);
  // The server moves the turn on without ending this one first.
  int stops = heard->effectStops;
  room->SetAlarmClock(1, 15);
  EXPECT_GT(heard->effectStops, stops) << "the player's last seconds stop ringing";
  EXPECT_EQ(Widget("AlarmClock").Rotation(), 0);

  // Another player's turn, or the player's own ended before its last seconds, rang nothing:
  // ending it leaves the table's other sounds alone.
  stops = heard->effectStops;
  Advance(1s);
  room->Reset();
  // Only 5 of the 15 s pass, so about 10 remain and the ring has not begun when Reset ends the
  // turn.
  room->SetAlarmClock(0, 15);
  Advance(5s);
  room->Reset();
  EXPECT_EQ(heard->effectStops, stops);
}

TEST_F(TurnRoomTest, OneCountdownRunsAtATime) {
  Sync({Me(0), Other(1)});
  room->StartGosCountdown(0);
  EXPECT_FALSE(IsShown("WaitStart")) << "nothing to count";

  room->StartGosCountdown(8);
  EXPECT_TRUE(IsShown("WaitStart"));
  Frame();
  EXPECT_EQ(Label("WaitStart/CountDown"), "7");
  Shot("turn-room-next-game");

  room->SetAlarmClock(1, 15);
  EXPECT_FALSE(IsShown("WaitStart")) << "a turn ends the countdown to the game";
  EXPECT_TRUE(IsShown("AlarmClock"));
  // The exclusion works in this direction too: the count to the game takes the running alarm away.
  room->StartGosCountdown(5);
  EXPECT_FALSE(IsShown("AlarmClock"));
  Advance(5.1s);
  EXPECT_FALSE(IsShown("WaitStart"));
  EXPECT_FALSE(room->IsCounting());
}

TEST_F(TurnRoomTest, TheWaitingPanelTellsAPlayerWhoJoinsWhatHeWaitsFor) {
  Sync({Me(2, {}, gaple::USER_STATE_READY)});
  // The first argument is the banker's server seat, -1 for none. Alone at the table the player
  // reads that the start is awaited; with others seated he is told to wait for the next game.
  room->SetRoomInfo(-1, /*isSync=*/true);
  EXPECT_EQ(Label("WaitGame/Label"), _txt("等待开局中..."));

  Sync({Me(2, {}, gaple::USER_STATE_READY), Other(0), Other(3)});
  room->SetRoomInfo(0, /*isSync=*/true);
  EXPECT_EQ(Label("WaitGame/Label"), _txt("请等待下一局开始！"));
  // Places count from the player's seat 2: seat 0 goes to (0 - 2 + 4) % 4 = 2, and seat 3 below to
  // (3 - 2 + 4) % 4 = 1.
  Advance(0.4s);
  EXPECT_EQ(Widget("BankerIcon").Position(), Widget(Place(2, "Banker_pos")).Position())
      << "server seat 0 at place 2";
  Shot("turn-room-waiting");

  room->SetRoomInfo(3, /*isSync=*/false);
  EXPECT_FALSE(IsShown("WaitGame")) << "the game starts";
  Advance(0.4s);
  EXPECT_EQ(Widget("BankerIcon").Position(), Widget(Place(1, "Banker_pos")).Position());
  room->SetRoomInfo(-1, false);
  Advance(0.4s);
  EXPECT_EQ(Widget("BankerIcon").Position(), Widget(Place(1, "Banker_pos")).Position())
      << "no banker leaves the mark";

  // In this state the player is part of the running game, so even a sync brings up no waiting
  // panel.
  Sync({Me(2, {}, gaple::USER_STATE_WAITOTHER), Other(0)});
  room->SetRoomInfo(0, /*isSync=*/true);
  EXPECT_FALSE(IsShown("WaitGame")) << "he plays";
}

TEST_F(TurnRoomTest, TheRoomShowsItsLabelEffectsAndTheEndTypeBanner) {
  Sync({Me(0), Other(1)});
  room->SetRoomConfig(4021, 2'500);
  EXPECT_EQ(Label("RoomBoard/TableInfo"),
            Format(_txt("房间ID：%s   底注：%s"), 4021, Figures("2,500")));

  room->StartGosCountdown(1);
  room->SetGameStart();
  EXPECT_FALSE(IsShown("WaitStart")) << "the start ends the count to it";
  EXPECT_TRUE(IsShown("GameStart"));
  EXPECT_EQ(heard->effects.back(), SoundName::PropChess);
  Advance(2s);
  EXPECT_FALSE(IsShown("GameStart"));

  // Unlike the start sign, which is gone after 2 s, the pass sign has no end of its own;
  // SetRoomInfo at the end of the test removes it together with the banner.
  room->SetGamePass(1);
  EXPECT_TRUE(IsShown("GamePass"));
  EXPECT_EQ(Widget("GamePass").Position(), Widget(Place(1)).Position());
  EXPECT_EQ(heard->effects.back(), SoundName::CallCards4K);
  Advance(1s);
  EXPECT_TRUE(IsShown("GamePass")) << "until the next room info";

  // No end type at all falls back to the single banner, whereas 9 is a type without one and hides
  // what 4 left showing.
  room->PlayAccountType(std::nullopt);
  EXPECT_EQ(Widget("AccountType/Sprite").Sprite(), "single_x1");
  room->PlayAccountType(4);
  EXPECT_EQ(Widget("AccountType/Sprite").Sprite(), "quartet_x4");
  Advance(0.5s);
  Shot("turn-room-end-type");
  room->PlayAccountType(9);
  EXPECT_FALSE(IsShown("AccountType")) << "an end type without a banner";
  room->PlayAccountType(5);
  room->SetRoomInfo(0, false);
  EXPECT_FALSE(IsShown("AccountType"));
  EXPECT_FALSE(IsShown("GamePass"));
}

}  // namespace
}  // namespace meja
