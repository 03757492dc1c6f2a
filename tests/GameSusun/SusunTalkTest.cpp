// Chat and props at the Susun table travel on the shared room commands: a spectator is told that he
// may not chat, and his props go nowhere without a word; the menu's stand-up needs a seat.
#include "Common/Functions.h"
#include "GameBase/TalkPushes.h"
#include "GameSusun/ScriptedSusun.h"
#include "Net/RoomPayloads.h"

namespace meja {
namespace {

class SusunTalk : public ScriptedSusun {};

TEST_F(SusunTalk, ASpectatorMayNotChatAndHisPropsGoNowhere) {
  Join(WatchedRoom());
  CurrentGame& table = *Games().GetCurrentGame();
  table.SendInformation(0, "Ayo", std::nullopt);
  EXPECT_TRUE(Sees(_txt("旁观玩家不能发言！")));
  table.SendToPlayer(/*propId=*/2, /*count=*/1, /*seatId=*/1, /*propType=*/0);
  EXPECT_EQ(server.Count(GameServerCmd::RoomChat_Msg_Req), 0);
  EXPECT_EQ(server.Count(GameServerCmd::Prop_ToPlayer_Req), 0);
  EXPECT_FALSE(Sees(_txt("旁观玩家不能发互动道具！")));
  Advance(3s);
  Tap("BtnMenu");
  Advance(0.5s);
  EXPECT_FALSE(Widget("ListMenu/BtnStandup").IsEnabled()) << "a spectator has no seat";
  Back();
  Advance(0.5s);

  // Seated, his line and his prop go out on the shared commands, and others' come back on them.
  Join(UsualRoom());
  table.SendInformation(0, "Ayo", std::nullopt);
  ASSERT_NO_FATAL_FAILURE(
      talk_pushes::ExpectOwnChat(server.Last<ChatMsgPushMsg>(GameServerCmd::RoomChat_Msg_Req),
                                 kOwnSeat, Player().playerId, "Ayo"));
  Hear(GameServerCmd::RoomChat_Msg_Push,
       talk_pushes::Chat(
           {.msgContent = "Halo", .senderId = 1, .senderName = "Budi", .playerId = UidAt(1)}));
  EXPECT_EQ(Label("PropLayer/Message"), "Halo");
  table.SendToPlayer(/*propId=*/2, /*count=*/3, /*seatId=*/1, /*propType=*/0);
  talk_pushes::ExpectPropAsked(server.Last<GivePropReqMsg>(GameServerCmd::Prop_ToPlayer_Req),
                               UidAt(1), 1, 3, 500);
  Hear(GameServerCmd::Prop_ToPlayer_Res, talk_pushes::Prop(UidAt(1), 1, kOwnSeat, 9, 900'000));
  Advance(3s);
  EXPECT_EQ(table.GetPlayerSeat(1)->player().playerMoney, 1'900'000) << "prop 9 is the VIP's";
  Hear(GameServerCmd::Prop_ToPlayer_Res, talk_pushes::Prop(UidAt(1), 1, kOwnSeat, 3, 900'000));
  Advance(3s);
  EXPECT_EQ(table.GetPlayerSeat(1)->player().playerMoney, 900'000);

  TapInMenu("BtnStandup");
  EXPECT_EQ(server.Count(GameServerCmd::User_StandUp_Req), 1);
  TapInMenu("BtnLeave");
  EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 0) << "inside the 1.5 s";
  Advance(1s);
  Leave();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
