// The slot room's menu, chat and props at a room that the test scripts.
#include "Common/Functions.h"
#include "Http/Data/GoodsCatalog.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"
#include "ScriptedSlotRoom.h"

namespace meja {
namespace {

using SlotRoomTalk = ScriptedSlotRoom;

TEST_F(SlotRoomTalk, TheBackKeyLeavesAtOnceAndTheRoomClosesClean) {
  Join();
  Back();
  EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 1) << "no question first";
  // The request has gone out by now, and the server's reply is scripted here, so the check for
  // leftovers looks at a leave that was answered.
  HearLeaveReply(GameServerCmd::Logout_Room_Res);
  ExpectNothingLeft();
}

TEST_F(SlotRoomTalk, AVipPropLeavesTheSendersMoneyAndAnyOtherTakesIt) {
  Goods().LoadGoodsList();
  Advance(0.5s);
  Join();
  EXPECT_EQ(Label(Place(kOwnSeat, "LbDiscount")), Format("+%s%%", Goods().GetHallPercent()));
  // With a bonus of 0 the label check above would prove little, so the goods list must have
  // brought a real percentage before the room was joined.
  EXPECT_GT(Goods().GetHallPercent(), 0);
  const std::string money = Label(Place(0, "LbChips"));
  struct Case {
    int propId;
    bool takesMoney;
  };
  // The sender's label was read once, before the first prop, so the three props that leave it
  // alone come first. After prop 5 it reads 1,234,000, and a comparison with the old text would no
  // longer hold.
  for (const Case& entry : {Case{9, false}, Case{8, false}, Case{10, false}, Case{5, true}}) {
    SCOPED_TRACE(entry.propId);
    UserGivePropPushMsg prop;
    prop.set_src_uid(UidAt(0));
    prop.set_src_seatid(0);
    prop.set_dest_uid(static_cast<int>(Player().playerId));
    prop.set_dest_seatid(kOwnSeat);
    prop.set_prop_id(entry.propId);
    prop.set_prop_cnt(1);
    prop.set_user_money(1'234'000);
    Hear(GameServerCmd::Prop_ToPlayer_Res, prop);
    Advance(3s);
    EXPECT_EQ(Label(Place(0, "LbChips")), entry.takesMoney ? Figures("1,234,000") : money);
  }

  // The player's own line and prop go out on the room-wide commands.
  Tap("BtnChat");
  Advance(0.5s);
  Type("ChatInput", "Halo semua!");
  Tap("BtnSend");
  Advance(0.5s);
  EXPECT_EQ(server.Count(GameServerCmd::RoomChat_Msg_Req), 1);
  // A tap on seat 0 opens the box whose prop is chosen next, so the request must name that seat
  // and its player.
  Tap(Place(0));
  Advance(0.5s);
  Choose("UserBox/Prop_2");
  Advance(1s);
  ASSERT_EQ(server.Count(GameServerCmd::Prop_ToPlayer_Req), 1);
  const auto sent = server.Last<GivePropReqMsg>(GameServerCmd::Prop_ToPlayer_Req);
  EXPECT_EQ(sent.dest_seatid(), 0);
  EXPECT_EQ(sent.dest_uid(), UidAt(0));
  Leave();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
