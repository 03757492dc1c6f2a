// The seats, the room control and the result view at the Gaple table, through a whole game.
#include "Common/Functions.h"
#include "GameBase/TurnTable/SeatControl.h"
#include "GameBase/TurnTable/TurnRoomControl.h"
#include "GameGaple/ScriptedGaple.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GoodsCatalog.h"

namespace meja {
namespace {

class GapleTurnTable : public ScriptedGaple {
 protected:
  // The usual room seats the player at server seat 2: server seat s shows at place (s + 2) % 4.
  static std::string Place(int seatId, std::string_view part = {}) {
    // Seat 2 gives (2 + 2) % 4 = 0, the player's own place; seat 0 gives 2 and seat 3 gives 1.
    // With the player at another seat these paths would name the wrong places.
    std::string path = "PlayerSeats/PlayerSeat_" + std::to_string((seatId + 2) % 4);
    return part.empty() ? path : path + "/" + std::string(part);
  }

  // Through the game's end and the opening of the result.
  void PlaysToTheResult(const gaple::GameOverPushMsg& result = Result(2, 8)) {
    // The start is needed, since a player who sat the game out gets no result.
    StartsGame();
    Advance(3s);
    EndsGame(result);
    // The banner takes 2 s and the result waits 1 s more; the last 0.4 s let it open. With a show
    // time of 8 s this leaves about 4.6 s of it.
    Advance(3.4s);
  }
};

TEST_F(GapleTurnTable, TheTableTurnsToThePlayerAndTellsHimToWait) {
  Join(UsualRoom());
  EXPECT_EQ(game().seats().offset().offset(), 2);
  EXPECT_EQ(Label("PlayerSeats/PlayerSeat_0/PlayerName"), Player().name);
  EXPECT_EQ(Label(Place(0, "PlayerName")), "Dewi");
  EXPECT_EQ(Label(Place(3, "LbChips")), Figures("2,100,000"));
  EXPECT_EQ(Label("RoomBoard/TableInfo"),
            Format(_txt("房间ID：%s   底注：%s"), kRoomId, numberFormat(kAnte)));
  EXPECT_EQ(Label("WaitGame/Label"), _txt("请等待下一局开始！"));
  EXPECT_EQ(Widget("PlayerSeats/PlayerSeat_0").Alpha(), 0.5) << "not yet playing";
  Shot("gaple-seats-waiting");

  StartsGame(/*banker=*/3);
  EXPECT_FALSE(IsShown("WaitGame"));
  EXPECT_TRUE(IsShown("GameStart"));
  EXPECT_EQ(Widget("PlayerSeats/PlayerSeat_0").Alpha(), 1);
  Advance(0.4s);
  // Banker seat 3 shows at place 1, and the icon has arrived there after 0.4 s.
  EXPECT_EQ(Widget("BankerIcon").Position(), Widget(Place(3, "Banker_pos")).Position());

  Advance(3s);
  TurnOf(Turn(1));
  Frame();
  EXPECT_EQ(Widget("AlarmClock").Position(), Widget(Place(1, "Alarm_pos")).Position());
  // The turn was given 15 s. One frame has already run, and the label drops the fraction of what
  // is left.
  EXPECT_EQ(Label("AlarmClock/LbTime"), "14");
  // Seat 1 pays 2,000 to seat 0, so its 1,900,000 becomes 1,898,000 and each of the two seats
  // floats its own side of the payment.
  Passes(1, 2'000, 0);
  EXPECT_FALSE(IsShown("AlarmClock")) << "the turn is over";
  EXPECT_EQ(Widget("GamePass").Position(), Widget(Place(1)).Position());
  EXPECT_EQ(Label(Place(0, "GoldAnimat/GoldWin")), Figures("+2,000"));
  EXPECT_EQ(Label(Place(1, "GoldAnimat/GoldLose")), Figures("-2,000"));
  EXPECT_EQ(Label(Place(1, "LbChips")), Figures("1,898,000"));
  Shot("gaple-seats-pass");
  Leave();
  ExpectNothingLeft();
}

TEST_F(GapleTurnTable, ASeatOpensThePlayersBoxAndItsGiftTheMall) {
  Goods().LoadGoodsList();
  // Only seats 0 and 2 are taken, which leaves seat 1 empty for the last check.
  Join(Room({Other(0), Me(kOwnSeat, {}, gaple::USER_STATE_READY)}));
  ExpectTapOpens(Place(0), "GameBoxView");
  ExpectTapOpens(Place(0, "IconGift"), "GiftSystemView");
  EXPECT_FALSE(IsShown(Place(1))) << "an empty seat shows nothing to tap";
  Leave();
  ExpectNothingLeft();
}

TEST_F(GapleTurnTable, AGameEndsWithItsBannerTheGainsAndTheResult) {
  Join(UsualRoom());
  StartsGame();
  Advance(3s);
  EndsGame(Result(2, 8));
  Frame();
  EXPECT_EQ(Widget("AccountType/Sprite").Sprite(), "double_x2");
  Advance(2s);
  EXPECT_FALSE(IsShown("AccountType"));
  // The scripted result gives seat 0 three antes of 1,000 and takes one from each other seat.
  EXPECT_EQ(Label(Place(0, "GoldAnimat/GoldWin")), Figures("+3,000"));
  EXPECT_EQ(Label("PlayerSeats/PlayerSeat_0/GoldAnimat/GoldLose"), Figures("-1,000"));
  EXPECT_FALSE(IsShown("Player_1")) << "the result waits a second more";
  Advance(1.4s);
  EXPECT_TRUE(game().account().GetIsHideView());
  EXPECT_EQ(Label("Player_1/PlayerName"), Player().GetShortName());
  // The player's own row comes first although seat 0 won; the winner follows in the second.
  EXPECT_EQ(Label("Player_2/PlayerName"), "Dewi");
  EXPECT_EQ(Label("Player_2/cardtypebg/Label"), _txt("DOUBLE") + " x2");
  // The winner's 0 points less the loser's 12, times the ante of 1,000, times the multiple that
  // end type 2 carries. The text is built from these parts and not from the scripted loss of
  // 1,000, which need not agree with it.
  EXPECT_EQ(Label("Player_3/LbLoseDetail"), Figures("(0-12) x 1,000 x 2"));
  // Of the 8 s show time 3.4 s have passed, and the 4.6 s left are shown as whole seconds.
  EXPECT_EQ(Label("BtnGoon/LbTime"), "(4s)");
  Shot("gaple-result-at-the-table");

  Tap("BtnGoon");
  EXPECT_EQ(server.Count(gaple::CLIENT_MSGGAPLE_PLAY_AGAIN), 1);
  Advance(0.4s);
  EXPECT_TRUE(IsShown("WaitStart")) << "the countdown to the next game";
  // Brings the time since the game's end to 8.8 s, past both the countdown and the show time of 8
  // s.
  Advance(5s);
  EXPECT_FALSE(IsShown("WaitStart"));
  EXPECT_FALSE(IsShown(Place(0, "GoldAnimat"))) << "the result time is over";
  Leave();
  ExpectNothingLeft();
}

TEST_F(GapleTurnTable, TheResultsBackButtonAndTheBackKey) {
  Join(UsualRoom());
  PlaysToTheResult();
  Back();
  EXPECT_FALSE(game().account().GetIsHideView()) << "the back key hides the result";
  EXPECT_EQ(server.Count(gaple::CLIENT_MSGGAPLE_LEAVE_ROOM), 0) << "and goes no further";

  // A second game is played because the back key used up the first result; this time its own
  // button must ask for the leave.
  PlaysToTheResult();
  Tap("BtnBack");
  EXPECT_EQ(server.Count(gaple::CLIENT_MSGGAPLE_LEAVE_ROOM), 1);
  LeaveRoomRepMsg reply;
  reply.set_money(Player().money);
  Hear(gaple::SERVER_MSGGAPLE_REP_LEAVE_ROOM, reply);
  ExpectNothingLeft();
}

TEST_F(GapleTurnTable, WithoutEnoughMoneyPlayAgainLeavesTheTable) {
  Join(UsualRoom());
  PlaysToTheResult();
  // Raised only now, with the player already seated and the result open, to one more than he has:
  // the check has to happen at the tap.
  Config().minMoney = Player().money + 1;
  Tap("BtnGoon");
  EXPECT_EQ(server.Count(gaple::CLIENT_MSGGAPLE_PLAY_AGAIN), 0);
  EXPECT_EQ(server.Count(gaple::CLIENT_MSGGAPLE_LEAVE_ROOM), 1);
  LeaveRoomRepMsg reply;
  reply.set_money(Player().money);
  Hear(gaple::SERVER_MSGGAPLE_REP_LEAVE_ROOM, reply);
  ExpectNothingLeft();
}

TEST_F(GapleTurnTable, OnlyAPlayerWhoPlayedSeesTheResultAndAShortOneClosesAtOnce) {
  Join(UsualRoom());
  // No start came before this end, so he is still only READY and has no part in the game.
  EndsGame(Result(1, 8));  // He waits for the next game.
  Advance(4s);
  EXPECT_FALSE(game().account().GetIsHideView());
  EXPECT_FALSE(IsShown("Player_1"));

  StartsGame();
  Advance(3s);
  // The result would open 3 s after the end, exactly when this show time runs out; 3.1 s is just
  // past that moment.
  EndsGame(Result(1, 3));
  Advance(3.1s);
  EXPECT_FALSE(game().account().GetIsHideView()) << "no time left to show it";
  Advance(0.5s);
  EXPECT_FALSE(IsShown("Player_1"));

  // A sync while the result shows starts no countdown to the next game.
  PlaysToTheResult();
  gaple::LoginRoomSuccessRepMsg sync = UsualRoom();
  sync.mutable_room_info()->set_count_down(6);
  Hear(gaple::SERVER_MSGGAPLE_LOGINROOM_SUCCESS, sync);
  Frame();
  EXPECT_FALSE(IsShown("WaitStart"));
  // The same sync is sent again once the result has closed, so the open result is the only thing
  // that held the countdown back.
  game().account().Hide();
  Advance(0.4s);
  Hear(gaple::SERVER_MSGGAPLE_LOGINROOM_SUCCESS, sync);
  Frame();
  // The sync gave 6 s; after one frame the whole seconds left are 5.
  EXPECT_EQ(Label("WaitStart/CountDown"), "5");
  Leave();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
