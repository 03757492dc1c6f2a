// Chat and props at the card-compare table: both travel on the table's own ids, a watcher may not
// chat and sends no prop, and a prop's push redraws the sender's money unless it is a VIP prop.
#include "Common/Functions.h"
#include "Game4A/ScriptedGame4A.h"
#include "GameBase/TalkPushes.h"
#include "Net/RoomPayloads.h"
#include "Support/ScriptedSeats.h"
#include "standin/Tables/Game4ARoom.h"

namespace meja {
namespace {

class Game4ATalk : public ScriptedGame4A {
 protected:
  static std::string Place(int seatId, std::string_view part) {
    return "PlayerSeats/PlayerSeat_" + std::to_string((seatId + 3) % kSeats) + "/" +
           std::string(part);
  }
};

TEST_F(Game4ATalk, ChatAndPropsTravelOnTheTablesOwnIds) {
  Join();
  Hear(game4a::CLIENT_MSG4A_USER_CHAT,
       talk_pushes::Chat(
           {.msgContent = "Halo", .senderId = 1, .senderName = "Budi", .playerId = UidAt(1)}));
  EXPECT_EQ(Label("PropLayer/Message"), "Halo");
  Shot("Game4A-chat");
  Advance(4s);

  CurrentGame& table = *Games().GetCurrentGame();
  table.SendInformation(0, "Ayo", std::nullopt);
  ASSERT_NO_FATAL_FAILURE(
      talk_pushes::ExpectOwnChat(server.Last<ChatMsgPushMsg>(game4a::CLIENT_MSG4A_USER_CHAT),
                                 kOwnSeat, Player().playerId, "Ayo"));
  table.SendToPlayer(/*propId=*/2, /*count=*/3, /*seatId=*/1, /*propType=*/0);
  talk_pushes::ExpectPropAsked(server.Last<GivePropReqMsg>(game4a::CLIENT_MSG4A_REQUEST_FACEPROP),
                               UidAt(1), 1, 3, 500);

  // A prop redraws its sender's money; a VIP prop does not.
  Hear(game4a::SERVER_MSG4A_REP_FACEPROP, talk_pushes::Prop(UidAt(1), 1, kOwnSeat, 3, 900'000));
  Advance(3s);
  EXPECT_EQ(table.GetPlayerSeat(1)->player().playerMoney, 900'000);
  EXPECT_EQ(Label(Place(1, "LbChips")), Figures("900,000"));
  Hear(game4a::SERVER_MSG4A_REP_FACEPROP, talk_pushes::Prop(UidAt(0), 0, 1, 10, 5));
  Advance(3s);
  EXPECT_EQ(table.GetPlayerSeat(0)->player().playerMoney, 1'800'000);
  Leave();
  ExpectNothingLeft();
}

TEST_F(Game4ATalk, AWatcherIsToldHeMayNotChatAndHisPropGoesNowhere) {
  Join(Room({Other(0), Other(1)}));
  CurrentGame& table = *Games().GetCurrentGame();
  table.SendInformation(0, "Ayo", std::nullopt);
  Frame();
  EXPECT_TRUE(Sees(_txt("旁观玩家不能发言！")));
  table.SendToPlayer(2, 1, 1, 0);
  Advance(2.5s);
  EXPECT_FALSE(Sees(_txt("旁观玩家不能发言！")));
  EXPECT_FALSE(Sees(_txt("旁观玩家不能发互动道具！"))) << "a prop is refused without a word";
  EXPECT_EQ(server.Count(game4a::CLIENT_MSG4A_USER_CHAT), 0);
  EXPECT_EQ(server.Count(game4a::CLIENT_MSG4A_REQUEST_FACEPROP), 0);
  Leave();
  ExpectNothingLeft();
}

// At one of the stand-in's rooms: the line and the prop go out on the table's ids, and the prop
// is paid from the ledger.
class Game4ATalkOnline : public ScriptedGame4A {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    SignIn();
    scripted::QuietScript(server.State<standin::Game4AScript>());
  }
};

TEST_F(Game4ATalkOnline, ALineAndAPropAtTheStandInsTable) {
  Enter(GameType::Game4A);
  ASSERT_TRUE(standin::Game4ARoom::Of(server, server.account()));
  ChatAndSendAProp(game4a::CLIENT_MSG4A_USER_CHAT, game4a::CLIENT_MSG4A_REQUEST_FACEPROP,
                   "PlayerSeats/PlayerSeat_1");
  TapInMenu("BtnLeave");
  ExpectLeftWithTheGold();
}

}  // namespace
}  // namespace meja
