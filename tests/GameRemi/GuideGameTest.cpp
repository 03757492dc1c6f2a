// The first-play hint: from the fifth to the twelfth second of each own turn, until the player
// taps a pile once, for good.
#include "Common/PlayerCache.h"
#include "GameRemi/GuideGameControl.h"
#include "GameRemi/ScriptedRemi.h"
#include "Host/Scene/ViewManager.h"
#include "Support/StandInTable.h"

namespace meja::remi {
namespace {

class GuideGameTest : public ScriptedRemi {
 protected:
  void SetUp() override {
    ScriptedRemi::SetUp();
    layer = viewMgr().CreatePrefab("RemiGuideLayer", viewMgr().CreateBox("Backdrop", Layer::Table));
    table = std::make_unique<StandInTable>();
  }

  void TearDown() override {
    if (guide) guide->Close();
    Frame();
    table.reset();
    viewMgr().CloseView(layer.Parent(), true);
    ScriptedRemi::TearDown();
  }

  GuideGameControl& Make() {
    if (guide) guide->Close();
    guide = &table->Add<GuideGameControl>(layer);
    return *guide;
  }

  bool Shows() const { return layer.Child("GuideIcon").IsShown(); }

  Node layer;
  std::unique_ptr<StandInTable> table;
  GuideGameControl* guide = nullptr;
};

TEST_F(GuideGameTest, ShowsFromTheFifthToTheTwelfthSecondOfEachOwnTurn) {
  GuideGameControl& hint = Make();
  hint.StartCountdown();
  Advance(4.9s);
  EXPECT_FALSE(Shows());
  Advance(0.2s);
  EXPECT_TRUE(Shows());
  Shot("remi-guide");
  // A new own turn counts again from 0.
  hint.StartCountdown();
  EXPECT_FALSE(Shows());
  Advance(5.1s);
  EXPECT_TRUE(Shows());
  Advance(7s);
  EXPECT_FALSE(Shows()) << "12 s into the turn";
  hint.StartCountdown();
  Advance(6s);
  hint.StopCountdown();
  EXPECT_FALSE(Shows()) << "another seat's turn";
  Advance(10s);
  EXPECT_FALSE(Shows());
}

TEST_F(GuideGameTest, ATapOnAPileEndsItForThisPlayerForGood) {
  Make().StartCountdown();
  Advance(6s);
  guide->StopGuideGame();
  EXPECT_FALSE(Shows());
  EXPECT_EQ(Cache().GetValue(kGuideKey), "0");
  guide->StartCountdown();
  Advance(6s);
  EXPECT_FALSE(Shows());

  // At the next table as well.
  Make().StartCountdown();
  Advance(6s);
  EXPECT_FALSE(guide->IsWanted());
  EXPECT_FALSE(Shows());

  // Another player on this device still gets it.
  Cache().SetPlayerId(Player().playerId + 1);
  Make().StartCountdown();
  Advance(6s);
  EXPECT_TRUE(Shows());
  Cache().SetPlayerId(Player().playerId);
}

using RemiGuide = ScriptedRemi;

TEST_F(RemiGuide, PointsAtThePilesInThePlayersOwnTurnsOnly) {
  Join(PlayingRoom());
  TurnOf(Turn(kOwnSeat));
  Advance(5.2s);
  EXPECT_TRUE(IsShown("GuideLayer/GuideIcon"));
  Shot("remi-guide-table");
  TurnOf(Turn(3));
  EXPECT_FALSE(IsShown("GuideLayer/GuideIcon"));
  Advance(6s);
  EXPECT_FALSE(IsShown("GuideLayer/GuideIcon")) << "another seat's turn";
  TurnOf(Turn(kOwnSeat));
  Advance(5.2s);
  // A sync stops it.
  Join(PlayingRoom());
  EXPECT_FALSE(IsShown("GuideLayer/GuideIcon"));
  Leave();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja::remi
