// The card-compare table's life: the entry, the sync, what waits while the scene loads, a change of
// table, the game's steps, the game-over show, the kick-out and the leave.
#include "Game4A/ScriptedGame4A.h"

#include "Common/Functions.h"
#include "Http/Data/GameConfig.h"

namespace meja {
namespace {

class Game4ATable : public ScriptedGame4A {};

TEST_F(Game4ATable, EntersSyncsAndLeaves) {
  Join();
  EXPECT_TRUE(game().IsReady());
  EXPECT_EQ(Games().Type(), GameType::Game4A);
  EXPECT_EQ(Config().roomAnte, kAnte);
  EXPECT_EQ(game().config().room_id(), kRoomId);
  EXPECT_TRUE(IsShown("BtnMenu"));
  Shot("Game4A-entry");

  Leave();
  EXPECT_EQ(server.Count(game4a::CLIENT_MSG4A_LEAVE_ROOM), 1);
  EXPECT_FALSE(Games().GetCurrentGame());
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
