// The end of a hand at the Remi table: the losers' chips fly in, the winners collect, the seats'
// money follows, and the result view opens for a player who took part.
#include "Common/Functions.h"
#include "GameRemi/ScriptedRemi.h"
#include "Host/Scene/GameManager.h"

namespace meja {
namespace {

class RemiResult : public ScriptedRemi {
 protected:
  int ShownChips() {
    int count = 0;
    for (const Node& chip : Widget("ChipsLayer").Children()) count += chip.IsActive() ? 1 : 0;
    return count;
  }
};

TEST_F(RemiResult, TheLosersPayTheWinnerCollectsAndTheViewOpensAfterTheChips) {
  Join(PlayingRoom());
  const remi::GameOverPushMsg result = Result(remi::TYPE_WIN, /*showTime=*/8);
  EndsGame(result);
  // The winner's hand opens first, 3 s before the scores.
  Advance(6.9s);
  EXPECT_EQ(ShownChips(), 0);
  Advance(0.3s);
  EXPECT_GT(ShownChips(), 0) << "the three losers' chips fly in";
  EXPECT_EQ(Games().GetCurrentGame()->GetPlayerSeat(1)->player().playerMoney,
            result.end_info(1).money_info().user_money())
      << "a loser's money drops as he pays";
  Shot("remi-result-chips");
  Advance(3.5s);
  ASSERT_TRUE(IsShown("AccountRemiView"));
  // Server seat 0 shows at place 2, across from the player at seat 2.
  EXPECT_EQ(Label("PlayerSeat_2/LbChips"),
            numberFormat(result.end_info(0).money_info().user_money()))
      << "the winner's money once his chips have reached him";
  EXPECT_EQ(Label("AccountRemiView/Player_1/PlayerName"), "Dewi");
  EXPECT_TRUE(IsShown("AccountRemiView/LoseTitle"));
  EXPECT_EQ(ShownChips(), 0);
  Advance(0.5s);
  Shot("remi-result-table");
  Advance(8s);
  EXPECT_FALSE(IsShown("AccountRemiView")) << "the show time is over";
  Leave();
  ExpectNothingLeft();
}

TEST_F(RemiResult, AFinishWithoutAWinnerMovesNoChipsAndUsesEveryRow) {
  Join(PlayingRoom());
  EndsGame(Result(remi::TYPE_FINISH));
  Advance(4.5s);
  EXPECT_EQ(ShownChips(), 0);
  Advance(3.5s);
  ASSERT_TRUE(IsShown("AccountRemiView"));
  for (int row = 1; row <= 4; ++row) {
    EXPECT_TRUE(IsShown(Format("AccountRemiView/Player_%s", row))) << row;
  }
  EXPECT_TRUE(IsShown("AccountRemiView/WinTitle"));
  // The back button leaves the table.
  Tap("AccountRemiView/BtnBack");
  EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 1);
  Hear(GameServerCmd::Logout_Room_Res, LeaveRoomRepMsg());
  ExpectNothingLeft();
}

TEST_F(RemiResult, AWatcherSeesTheChipsButNoResultView) {
  Join(WatchedRoom());
  remi::GameOverPushMsg result = Result(remi::TYPE_WIN);
  result.mutable_end_info()->DeleteSubrange(kOwnSeat, 1);
  EndsGame(result);
  Advance(7.2s);
  EXPECT_GT(ShownChips(), 0);
  Advance(4s);
  EXPECT_FALSE(IsShown("AccountRemiView"));
  Leave();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
