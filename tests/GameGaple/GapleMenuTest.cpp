// The Gaple table's menu: the player leaves without being asked, once for quick taps, and the back
// key leaves too once the table stands.
#include "GameGaple/ScriptedGaple.h"

namespace meja {
namespace {

class GapleMenu : public ScriptedGaple {};

TEST_F(GapleMenu, LeavesMidGameWithoutAQuestionAndOnceForQuickTaps) {
  Join(UsualRoom());
  StartsGame();
  TapInMenu("BtnLeave");
  EXPECT_FALSE(IsShown("BtnSubmit"));
  TapInMenu("BtnLeave");  // 0.8 s later.
  EXPECT_EQ(server.Count(gaple::CLIENT_MSGGAPLE_LEAVE_ROOM), 1);
  Advance(1s);
  TapInMenu("BtnLeave");
  EXPECT_EQ(server.Count(gaple::CLIENT_MSGGAPLE_LEAVE_ROOM), 2);
  EXPECT_TRUE(game().IsReady());  // Until the server answers.

  LeaveRoomRepMsg reply;
  reply.set_money(2'345'000);
  Hear(gaple::SERVER_MSGGAPLE_REP_LEAVE_ROOM, reply);
  EXPECT_EQ(Player().money, 2'345'000);
  ExpectNothingLeft();
}

TEST_F(GapleMenu, TheBackKeyClosesTheListFirstAndThenLeaves) {
  Join(UsualRoom());
  Tap("BtnMenu");
  Advance(0.5s);
  Back();
  Advance(0.5s);
  EXPECT_FALSE(IsShown("ListMenu/BtnLeave"));
  EXPECT_EQ(server.Count(gaple::CLIENT_MSGGAPLE_LEAVE_ROOM), 0);
  Back();
  EXPECT_EQ(server.Count(gaple::CLIENT_MSGGAPLE_LEAVE_ROOM), 1);
  Hear(gaple::SERVER_MSGGAPLE_REP_LEAVE_ROOM, LeaveRoomRepMsg());
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
