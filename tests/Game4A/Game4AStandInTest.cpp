// The card-compare table against the stand-in: after a kick-out of either kind the player is back
// at a table of the game with his gold, and plays on.
#include "Game4A/ScriptedGame4A.h"

namespace meja {
namespace {

class Game4AStandIn : public TableTest {
 protected:
  game4a::Game4ACtrl& game() { return Module<game4a::Game4ACtrl>(); }

  // A whole game at the table, to the end of its show.
  void PlayAGame() {
    using Phase = game4a::Game4ACtrl::Phase;
    ASSERT_TRUE(AdvanceUntil([this] { return game().phase() == Phase::Start; }, 60s));
    ASSERT_TRUE(AdvanceUntil([this] { return game().phase() == Phase::Result; }, 300s));
    ASSERT_TRUE(AdvanceUntil([this] { return !game().IsShowingResult(); }, 30s));
    // The settlement box folds away.
    Advance(1s);
  }
};

TEST_F(Game4AStandIn, PlaysOnAfterEachKickOut) {
  PlaysOnAfterEachKickOut(
      GameType::Game4A, [this] { Enter(GameType::Game4A); }, [this] { PlayAGame(); },
      [this] { EXPECT_EQ(Player().money, server.gold()); },
      [this] {
        TapInMenu("BtnLeave");
        ExpectLeftWithTheGold();
      });
}

}  // namespace
}  // namespace meja
