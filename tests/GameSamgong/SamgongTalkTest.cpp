// Chat and props at the Samgong table: a spectator is told that he may neither chat nor throw
// props, at a player or at the dealer, and nothing goes out.
#include "Common/Functions.h"
#include "GameSamgong/ScriptedSamgong.h"

namespace meja {
namespace {

class SamgongTalk : public ScriptedSamgong {};

TEST_F(SamgongTalk, ASpectatorIsToldThatHeMayNotChatNorThrowProps) {
  Join(WatchedRoom());
  CurrentGame& table = *Games().GetCurrentGame();
  table.SendInformation(0, "Ayo", std::nullopt);
  EXPECT_TRUE(Sees(_txt("旁观玩家不能发言！")));
  Advance(3s);
  table.SendToPlayer(/*propId=*/2, /*count=*/1, /*seatId=*/1, /*propType=*/0);
  table.SendToDealer(/*propId=*/2, /*count=*/1, /*propType=*/0);
  EXPECT_TRUE(Sees(_txt("旁观玩家不能发互动道具！")));
  EXPECT_EQ(server.Count(GameServerCmd::RoomChat_Msg_Req), 0);
  EXPECT_EQ(server.Count(GameServerCmd::Prop_ToPlayer_Req), 0);
  EXPECT_EQ(server.Count(GameServerCmd::Prop_ToDealer_Req), 0);
  Advance(3s);
  Leave();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
