// Chat, props and the menu's seat entries at the Remi table: what peers write is believed only from
// the seat that holds them and shown literally, a spectator is told he may not chat and his props
// go nowhere, and standing up and leaving share one guard.
#include "Common/Functions.h"
#include "Controller/Dialog/Room/ChatCtrl.h"
#include "GameBase/TalkPushes.h"
#include "GameRemi/ScriptedRemi.h"
#include "Net/RoomPayloads.h"

namespace meja {
namespace {

class RemiTalk : public ScriptedRemi {
 protected:
  void Says(const RoomChatPayload& payload) {
    Hear(GameServerCmd::RoomChat_Msg_Push, talk_pushes::Chat(payload));
  }
};

TEST_F(RemiTalk, ALineCountsOnlyFromTheSeatThatHoldsItsSenderAndShowsLiterally) {
  // Seat 2 is free: the player watches.
  Join(WatchedRoom());
  struct Case {
    int seatId;
    int64_t playerId;
    const char* what;
  };
  const Case dropped[] = {{1, UidAt(0), "another seat's player"},
                          {1, 0, "no player id"},
                          {2, UidAt(2), "an empty seat"},
                          {7, UidAt(1), "no such seat"},
                          {-1, UidAt(1), "no seat"}};
  for (const Case& line : dropped) {
    Says({.msgContent = "Hai",
          .senderId = line.seatId,
          .senderName = "Dewi",
          .playerId = line.playerId});
    EXPECT_FALSE(IsShown("PropLayer/Message")) << line.what;
  }
  Says({.msgContent = "[ff0000]Halo <b>",
        .senderId = 1,
        .senderName = "[b]Mallory",
        .playerId = UidAt(1)});
  EXPECT_EQ(Label("PropLayer/Message"), "[ff0000]Halo <b>") << "literally";
  Shot("remi-chat");
  Advance(4s);

  // A spectator may not speak.
  Games().GetCurrentGame()->SendInformation(0, "Ayo", std::nullopt);
  EXPECT_TRUE(Sees(_txt("旁观玩家不能发言！")));
  EXPECT_EQ(server.Count(GameServerCmd::RoomChat_Msg_Req), 0);
  Advance(3s);

  // Once he holds a seat, his line goes out from it.
  Join(UsualRoom());
  Games().GetCurrentGame()->SendInformation(0, "Ayo", std::nullopt);
  ASSERT_NO_FATAL_FAILURE(
      talk_pushes::ExpectOwnChat(server.Last<ChatMsgPushMsg>(GameServerCmd::RoomChat_Msg_Req),
                                 kOwnSeat, Player().playerId, "Ayo"));
  Leave();
  ExpectNothingLeft();
}

TEST_F(RemiTalk, APropGoesToTheSeatAndOnlyAPaidOneChangesTheSendersGold) {
  Join(WatchedRoom());
  CurrentGame& table = *Games().GetCurrentGame();
  table.SendToPlayer(/*propId=*/2, /*count=*/1, /*seatId=*/1, /*propType=*/0);
  EXPECT_EQ(server.Count(GameServerCmd::Prop_ToPlayer_Req), 0) << "a spectator's goes nowhere";
  EXPECT_FALSE(Sees(_txt("旁观玩家不能发互动道具！")));

  Join(UsualRoom());
  table.SendToPlayer(/*propId=*/2, /*count=*/3, /*seatId=*/1, /*propType=*/0);
  talk_pushes::ExpectPropAsked(server.Last<GivePropReqMsg>(GameServerCmd::Prop_ToPlayer_Req),
                               UidAt(1), 1, 3, 500);

  Hear(GameServerCmd::Prop_ToPlayer_Res, talk_pushes::Prop(UidAt(1), 1, kOwnSeat, 9, 900'000));
  Advance(3s);
  EXPECT_EQ(table.GetPlayerSeat(1)->player().playerMoney, 1'900'000) << "prop 9 is the VIP's";
  Hear(GameServerCmd::Prop_ToPlayer_Res, talk_pushes::Prop(UidAt(1), 1, kOwnSeat, 3, 900'000));
  Advance(3s);
  EXPECT_EQ(table.GetPlayerSeat(1)->player().playerMoney, 900'000);
  Leave();
  ExpectNothingLeft();
}

TEST_F(RemiTalk, StandingUpNeedsASeatAndALeaveRightAfterItIsDropped) {
  Join(WatchedRoom());
  Tap("BtnMenu");
  Advance(0.5s);
  EXPECT_FALSE(Widget("ListMenu/BtnStandup").IsEnabled()) << "a spectator has no seat";
  Back();
  Advance(0.5s);

  Join(UsualRoom());
  Tap("BtnMenu");
  Advance(0.5s);
  EXPECT_TRUE(Widget("ListMenu/BtnStandup").IsEnabled());
  Back();
  Advance(0.5s);
  TapInMenu("BtnStandup");
  EXPECT_EQ(server.Count(GameServerCmd::User_StandUp_Req), 1);
  TapInMenu("BtnLeave");
  EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 0) << "inside the 1.5 s";
  Advance(1s);
  Leave();
  EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 1);
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
