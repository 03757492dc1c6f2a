// The card-compare table's room: the label, the banker mark, the waiting label after a sync, the
// turn alarm, and the four marks that a game plays at a seat.
#include <algorithm>

#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Game4A/Game4APlayers.h"
#include "Game4A/RoomControl.h"
#include "Game4A/ScriptedGame4A.h"
#include "GameBase/TurnTable/SeatControl.h"
#include "Support/HeardSounds.h"

namespace meja {
namespace {

using game4a::Mark;

// Each test joins a scripted table, drives it by server messages or by direct calls on the room
// control, and reads the result from the scene's nodes and the sounds heard. Each ends by leaving
// and checking that nothing of the table is left behind.
class Game4ARoom : public ScriptedGame4A {
 protected:
  // The usual room seats the player at server seat 2: server seat s shows at place (s + 3) % 5.
  static std::string Place(int seatId, std::string_view part = {}) {
    // Seat 2 gives (2 + 3) % 5 = 0, the bottom place; seat 3 gives 1 and seat 1 gives 4. The path
    // holds only while the player sits at seat 2.
    std::string path = "PlayerSeats/PlayerSeat_" + std::to_string((seatId + 3) % kSeats);
    return part.empty() ? path : path + "/" + std::string(part);
  }

  // The list keeps growing through a test, so a caller compares with a count taken earlier or
  // knows that the sound has not come yet.
  long Heard(std::string_view sound) const { return std::ranges::count(heard->effects, sound); }

  void SetUp() override {
    ScriptedGame4A::SetUp();
    heard = HeardSounds::Listen();
  }

  std::shared_ptr<HeardSounds> heard;
};

TEST_F(Game4ARoom, TheLabelAndTheWaitingLabelFollowTheSync) {
  struct Case {
    const char* what;
    std::vector<game4a::PlayerInfo> players;
    // Without a value the label must be hidden, as for a player already in the game or one who
    // only watches.
    std::optional<std::string_view> waiting;
  };
  const Case cases[] = {
      {"alone", {Me(kOwnSeat, {}, game4a::USER_STATE_READY)}, "等待开局中..."},
      {"among others",
       {Other(0), Other(1), Me(kOwnSeat, {}, game4a::USER_STATE_READY)},
       "请等待下一局开始！"},
      {"playing", {Other(0), Me(kOwnSeat, {}, game4a::USER_STATE_WAITOTHER)}, std::nullopt},
      {"watching", {Other(0, 0, game4a::USER_STATE_READY), Other(1)}, std::nullopt},
  };
  for (const Case& sync : cases) {
    SCOPED_TRACE(sync.what);
    Join(Room(sync.players));
    EXPECT_EQ(Label("RoomBoard/TableInfo"),
              Format(_txt("房间ID：%s   底注：%s"), kRoomId, numberFormat(kAnte)));
    EXPECT_FALSE(IsShown("BankerIcon")) << "no banker: -1";
    EXPECT_EQ(IsShown("WaitGame"), sync.waiting.has_value());
    if (sync.waiting) {
      EXPECT_EQ(Label("WaitGame/Label"), _txt(*sync.waiting));
      EXPECT_EQ(Widget("WaitGame").LocalPosition(), (Vec2{0, -248}));
    }
    if (std::string_view(sync.what) == "among others") Shot("Game4A-room-waiting");
    Leave();
    ExpectNothingLeft();
  }
}

TEST_F(Game4ARoom, TheGameStartHidesTheWaitingLabelAndMovesTheBankerMark) {
  Join();
  ASSERT_TRUE(IsShown("WaitGame"));
  StartsGame(Start(/*banker=*/3));
  EXPECT_FALSE(IsShown("WaitGame"));
  Advance(0.4s);
  // The mark and the seat's anchor hang under different parents, so their overall positions are
  // compared, not the local ones.
  EXPECT_EQ(Widget("BankerIcon").Position(), Widget(Place(3, "Banker_pos")).Position());
  EXPECT_EQ(game().room().state(), game4a::TABLE_STATE_DEALCARDS);

  // A game with no banker leaves the mark where it stands.
  StartsGame(Start(/*banker=*/-1));
  Advance(0.4s);
  EXPECT_EQ(Widget("BankerIcon").Position(), Widget(Place(3, "Banker_pos")).Position());
  Leave();
  ExpectNothingLeft();
}

TEST_F(Game4ARoom, TheAlarmCountsAtTheTurnsSeatAndRingsOnlyOnTheOwnTurn) {
  Join();
  StartsGame();
  Advance(6s);
  game().room().SetAlarmClock(1, 10);
  Frame();
  EXPECT_EQ(Widget("AlarmClock").Position(), Widget(Place(1, "Alarm_pos")).Position());
  // A frame has passed since the 10 was set, and the label drops the fraction: a little under 10
  // reads 9.
  EXPECT_EQ(Label("AlarmClock/LbTime"), "9");
  // This leaves just under a second on the clock, well past the point where the player's own turn
  // rings below.
  Advance(9s);
  EXPECT_EQ(Heard(SoundName::Countdown), 0) << "another seat's turn never rings";

  game().room().SetAlarmClock(kOwnSeat, 10);
  Frame();
  EXPECT_EQ(Widget("AlarmClock").Position(), Widget(Place(kOwnSeat, "Alarm_pos")).Position());
  // About 3.5 seconds remain, shown as 3, and the ring has already come.
  Advance(6.5s);
  EXPECT_EQ(Label("AlarmClock/LbTime"), "3");
  EXPECT_EQ(Heard(SoundName::Countdown), 1);
  Advance(3.5s);
  EXPECT_EQ(Heard(SoundName::Countdown), 1) << "once a countdown";
  EXPECT_FALSE(IsShown("AlarmClock")) << "run out";

  // A turn for a seat that holds nobody leaves the alarm as it was.
  game().room().SetAlarmClock(0, 10);
  Frame();
  // Seat 4 exists but is empty, while -1 is no seat at all; both must leave the alarm at seat 0.
  for (const int nobody : {4, -1}) game().room().SetAlarmClock(nobody, 10);
  Frame();
  EXPECT_EQ(Widget("AlarmClock").Position(), Widget(Place(0, "Alarm_pos")).Position());
  Leave();
  ExpectNothingLeft();
}

TEST_F(Game4ARoom, EachMarkShowsBesideItsSeatAndGoesWhenItsTweenEnds) {
  Join();
  StartsGame();
  Advance(6s);
  struct Case {
    int seatId;
    Mark kind;
    int64_t settled;  // The seat's settlement, which picks the result's mark.
    const char* mark;
    // The place depends on the mark as well as the seat: at seat 0 the comparison stands at (270,
    // 150), the lost result at (220, 100).
    Vec2 at;
    std::string_view sound;
  };
  const Case cases[] = {
      {kOwnSeat, Mark::Link, 0, "MarkLink", {0, -60}, SoundName::CallCards4K},
      {3, Mark::Link, 0, "MarkLink", {-270, -10}, SoundName::CallCards4K},
      {0, Mark::Compare, 0, "MarkCompare", {270, 150}, SoundName::KaiPai4K},
      {1, Mark::Result, 500, "MarkWinner", {220, -60}, SoundName::RstWin4K},
      {0, Mark::Result, 0, "MarkLoser", {220, 100}, SoundName::RstLose4K},
      {kOwnSeat, Mark::Result, -1'000, "MarkLoser", {0, -60}, SoundName::RstLose4K},
  };
  for (const Case& shown : cases) {
    SCOPED_TRACE(shown.mark);
    game4a::GameOverPushMsg settled = Result(-1);
    for (game4a::PlayerInfo& player : *settled.mutable_player_info()) {
      if (player.seat_id() == shown.seatId)
        player.mutable_money_info()->set_cur_addmoney(shown.settled);
    }
    // The settlement must reach the seats before the mark is shown, since a result picks its mark
    // by it: 500 wins, while 0 and -1,000 both lose.
    game().seats().AccountSeatPlayers(game4a::ReadPlayers(settled.player_info()));
    // The losing sound comes in two cases, so each one checks for a single more than before.
    const long before = Heard(shown.sound);
    game().room().ShowEffect(shown.seatId, shown.kind);
    EXPECT_TRUE(IsShown(shown.mark));
    EXPECT_EQ(Widget(shown.mark).LocalPosition(), shown.at);
    EXPECT_EQ(Heard(shown.sound), before + 1);
    // The wait also clears the table for the next case, which may use the same mark again.
    Advance(2.5s);
    EXPECT_FALSE(IsShown(shown.mark)) << "its tween has ended";
  }

  // None for a seat that names nobody; the reset of a deal, throw or game over takes a mark away.
  for (const int nobody : {-1, 4, 5}) {
    game().room().ShowEffect(nobody, Mark::Link);
    EXPECT_FALSE(IsShown("MarkLink")) << nobody;
  }
  game().room().ShowEffect(1, Mark::Compare);
  Advance(0.3s);
  Shot("Game4A-room-compare");
  // The reset comes 0.3 seconds into the tween, so the mark cannot have gone by itself.
  game().room().Reset();
  EXPECT_FALSE(IsShown("MarkCompare"));
  Leave();
  ExpectNothingLeft();
}

TEST_F(Game4ARoom, ALinkedThrowShowsTheLinkMarkAtTheThrower) {
  Join();
  StartsGame();
  Advance(6s);
  // Seat 1 pays 1,000 to seat 3, and the mark belongs at seat 3, which threw.
  Throws(3, {Card(2, 9)}, 1'000, 1);
  EXPECT_TRUE(IsShown("MarkLink"));
  EXPECT_EQ(Widget("MarkLink").LocalPosition(), (Vec2{-270, -10}));
  // The first mark has to be gone before the next throw, or it would be taken for a new one.
  Advance(2.5s);
  EXPECT_FALSE(IsShown("MarkLink"));
  Throws(1, {Card(1, 4)});
  EXPECT_FALSE(IsShown("MarkLink")) << "a throw without a transfer links nothing";
  Leave();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
