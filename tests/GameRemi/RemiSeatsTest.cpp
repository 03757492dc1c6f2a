// The Remi table's seats and room: watching, sitting on a free seat, being stood up for lack of
// money and sitting again, and what the seats and the room show through a hand.
#include <cmath>
#include <string>

#include "Common/Destinations/Store.h"
#include "GameBase/TurnTable/SeatControl.h"
#include "GameRemi/ScriptedRemi.h"
#include "Http/Data/GameConfig.h"
#include "Net/Proto/GlobalProtobuf.pb.h"
#include "Net/Proto/ProxyServer.pb.h"

namespace meja {
namespace {

class RemiSeats : public ScriptedRemi {
 protected:
  int SitsAsked() const { return server.Count(remi::CLIENT_MSG_REMI_REQ_SIT); }
  SeatControl& seats() { return game().seats(); }
};

TEST_F(RemiSeats, AWatcherTapsTheFreeSeatAndIsSeatedOnlyByTheNextSync) {
  Config().minCarry = 0;
  Join(WatchedRoom());
  EXPECT_EQ(seats().GetSelfSeat(), nullptr);
  EXPECT_EQ(Label("WaitGame/Label"), _txt("您当前处于旁观状态..."));
  EXPECT_TRUE(IsShown("RoomLayer/BtnTable"));
  EXPECT_EQ(Label("PlayerSeat_3/PlayerName"), "Agus") << "a watcher sees the server's seats";
  Shot("remi-watching");

  Tap("PlayerSeat_2/SpaceSeat");
  ASSERT_EQ(SitsAsked(), 1);
  EXPECT_EQ(server.Last<remi::UserSitDownReq>(remi::CLIENT_MSG_REMI_REQ_SIT).seat_id(), 2);
  remi::SitDownRsp answer;
  *answer.mutable_user_info() = Me(2, {}, remi::USER_STATE_READY);
  Hear(remi::SERVER_MSG_REMI_RSP_SITDOWN, answer);
  EXPECT_EQ(Label("PlayerSeat_2/PlayerName"), Player().name);
  EXPECT_EQ(seats().GetSelfSeat(), nullptr) << "still watching without a sync";
  EXPECT_TRUE(IsShown("RoomLayer/BtnTable"));

  // The sync that follows seats him at the bottom, and the full table waits without a panel.
  Hear(remi::SERVER_MSG_REMI_LOGIN_SUCCESS, UsualRoom());
  Frame();
  EXPECT_EQ(seats().GetSelfSeat(), &seats().At(0));
  EXPECT_EQ(Label("PlayerSeat_0/PlayerName"), Player().name);
  EXPECT_EQ(Label("PlayerSeat_2/PlayerName"), "Dewi");
  EXPECT_FALSE(IsShown("WaitGame"));
  EXPECT_FALSE(IsShown("RoomLayer/BtnTable"));

  // A watcher's change-table button asks for another table.
  Hear(remi::SERVER_MSG_REMI_LOGIN_SUCCESS, WatchedRoom());
  Frame();
  Tap("RoomLayer/BtnTable");
  EXPECT_EQ(server.Count(GameServerCmd::Change_Table_Req), 1);
  Leave();
  ExpectNothingLeft();
}

TEST_F(RemiSeats, AStandUpForLackOfMoneyOffersAnotherRoomAndThePlayerSitsAgain) {
  Config().minCarry = 0;
  Join(UsualRoom());
  Config().bankruptMoney = 5'000;
  Player().money = 8'000;
  HearStandUp(UidAt(3), 3, ERROR_LESS_MONEY_STANDUP);
  Advance(0.4s);
  EXPECT_FALSE(IsShown("ConfirmBox")) << "another player's stand-up";
  EXPECT_EQ(Label("WaitGame/Label"), _txt("等待玩家进入"));

  HearStandUp(Player().playerId, kOwnSeat, ERROR_LESS_MONEY_STANDUP);
  Advance(0.4s);
  EXPECT_EQ(seats().GetSelfSeat(), nullptr);
  EXPECT_EQ(Label("WaitGame/Label"), _txt("您当前处于旁观状态..."));
  EXPECT_TRUE(IsShown("PlayerSeat_0/SpaceSeat")) << "his place is free to sit on again";
  ChangeRoomForLackOfMoney("remi-low-money");

  // He stays, taps his old place, and the server seats him again.
  Tap("PlayerSeat_0/SpaceSeat");
  ASSERT_EQ(SitsAsked(), 1);
  EXPECT_EQ(server.Last<remi::UserSitDownReq>(remi::CLIENT_MSG_REMI_REQ_SIT).seat_id(), kOwnSeat)
      << "the turn of the last sync";
  Hear(remi::SERVER_MSG_REMI_LOGIN_SUCCESS, UsualRoom());
  Frame();
  EXPECT_EQ(seats().GetSelfSeat(), &seats().At(0));
  EXPECT_FALSE(IsShown("RoomLayer/BtnTable"));
  Leave();
  ExpectNothingLeft();
}

TEST_F(RemiSeats, AHandCountsDownTurnsThePointerAndShowsTheScores) {
  Join(UsualRoom());
  Ready(5);
  Frame();
  EXPECT_EQ(Label("AlarmClock/LbTime"), "4");
  StartsGame();
  EXPECT_FALSE(IsShown("AlarmClock")) << "the start ends the count";
  TurnOf(Turn(kOwnSeat));
  Advance(0.4s);
  EXPECT_TRUE(IsShown("PlayerSeat_0/Progress"));
  EXPECT_TRUE(IsShown("RoomLayer/Rounder"));
  EXPECT_NEAR(Widget("RoomLayer/Rounder").Scale(), 0.8, 1e-9);
  TurnOf(Turn(3));
  Advance(0.4s);
  EXPECT_FALSE(IsShown("PlayerSeat_0/Progress"));
  EXPECT_TRUE(IsShown("PlayerSeat_1/Progress")) << "server seat 3 sits left of the player";
  Shot("remi-turn");

  EndsGame(Result(remi::TYPE_WIN, 8));
  EXPECT_FALSE(IsShown("RoomLayer/Rounder"));
  EXPECT_FALSE(IsShown("PlayerSeat_1/Progress"));
  // The winner's hand opens and shows for 3 s before the scores count to the end.
  Advance(6.2s);
  EXPECT_EQ(Label("PlayerSeat_2/TotalScore"), "+60") << "the winner at server seat 0";
  EXPECT_EQ(Label("PlayerSeat_0/TotalScore"), "+5");
  Shot("remi-scores");
  AdvanceUntil([this] { return IsShown("WaitStart"); });
  EXPECT_FALSE(IsShown("AlarmClock"));
  Advance(8.5s);
  EXPECT_FALSE(IsShown("PlayerSeat_2/TotalScore")) << "the seats reset after the result's time";
  Leave();
  ExpectNothingLeft();
}

// The pointer turns about the middle of the table, where the two piles lie left and right of it.
TEST_F(RemiSeats, ThePointerAndTheBankerMarkKeepClearOfWhatTheyPointAt) {
  const auto overlaps = [](Node a, double scaleA, Node b) {
    const Vec2 gap = a.Position() - b.Position();
    const Vec2 reach = (a.Size() * scaleA + b.Size()) * 0.5;
    return std::abs(gap.x) < reach.x && std::abs(gap.y) < reach.y;
  };
  Join(UsualRoom());
  for (const int seatId : {0, 1, 2, 3}) {
    // The banker mark beside each seat leaves its name and money to be read.
    remi::LoginRoomSuccessRepMsg room = UsualRoom();
    room.mutable_room_info()->set_bank_seatid(seatId);
    Hear(remi::SERVER_MSG_REMI_LOGIN_SUCCESS, room);
    Advance(0.4s);
    const SeatPlace* banker = seats().GetPlayerSeat(seatId);
    ASSERT_NE(banker, nullptr);
    const std::string place = "PlayerSeat_" + std::to_string(banker->index());
    for (const char* text : {"/PlayerName", "/LbChips"}) {
      EXPECT_FALSE(overlaps(Widget("RoomLayer/BankerIcon"), 1, Widget(place + text)))
          << "banker at " << place << text;
    }
  }
  StartsGame();
  Advance(3s);  // The shuffle, then the piles.
  for (const int seatId : {0, 1, 2, 3}) {
    TurnOf(Turn(seatId));
    Advance(0.4s);
    const Node rounder = Widget("RoomLayer/Rounder");
    const Node arrow = rounder.Child("Arrow");
    for (const char* pile : {"PokerHeap", "PokerDiscard", "PokerHeap/LbLast"}) {
      EXPECT_FALSE(overlaps(arrow, rounder.Scale(), Widget(std::string("PokerLayer/") + pile)))
          << "turn of seat " << seatId << ", " << pile;
    }
  }
  Leave();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
