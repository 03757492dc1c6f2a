// The rules of Gaple: three pages behind tabs, from the table's menu and from the room list of
// either Gaple game.
#include <algorithm>

#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Controller/Lobby/LobbyTest.h"
#include "GameBase/RulesBox.h"
#include "GameGaple/ScriptedGaple.h"
#include "Support/HeardSounds.h"

namespace meja {
namespace {

class GapleRules : public ScriptedGaple {
 protected:
  // Counts the Touch entries alone, so other effects heard meanwhile do not disturb the totals.
  static long Touches(const HeardSounds& heard) {
    return std::ranges::count(heard.effects, SoundName::Touch);
  }
};

TEST_F(GapleRules, ShowOnePageATabAndCloseWithoutReachingTheTable) {
  Join(UsualRoom());
  TapInMenu("BtnPokers");
  Advance(1s);
  ASSERT_TRUE(IsShown("PokerDescGapleView"));
  EXPECT_TRUE(IsShown("PokerDesc_1"));
  EXPECT_TRUE(IsShown("PokerDesc_1/Texture"));
  EXPECT_FALSE(IsShown("PokerDesc_2"));
  Shot("gaple-rules-1");

  // Listening begins once the box is open, which keeps the menu taps that opened it out of the
  // count.
  const auto heard = HeardSounds::Listen();
  // The box opens on tab 1, so that tab comes last: each of the three taps then changes the page,
  // and the count reaches exactly 3.
  for (const int tab : {2, 3, 1}) {
    Tap(Format("Tab%s", tab));
    for (const int page : {1, 2, 3}) {
      EXPECT_EQ(IsShown(Format("PokerDesc_%s", page)), page == tab) << tab << " " << page;
    }
    if (tab != 1) Shot(Format("gaple-rules-%s", tab));
  }
  EXPECT_EQ(Touches(*heard), 3);
  // The tab shown already takes the tap silently.
  Tap("Tab1");
  EXPECT_EQ(Touches(*heard), 3);
  EXPECT_EQ(Module<RulesBox>().currentTab(), 1);

  Back();
  Advance(1s);
  EXPECT_FALSE(IsShown("PokerDescGapleView"));
  EXPECT_TRUE(game().IsReady());
  // The back key went to the box alone, and no leave was sent for the table.
  EXPECT_EQ(server.Count(gaple::CLIENT_MSGGAPLE_LEAVE_ROOM), 0);

  TapInMenu("BtnPokers");
  Advance(1s);
  Tap("PokerDesc");
  Advance(1s);
  EXPECT_FALSE(IsShown("PokerDescGapleView"));
  // The table's close takes an open box with it.
  TapInMenu("BtnPokers");
  Advance(1s);
  // No leave was asked for here: the server's reply alone closes the table, with the box still
  // open.
  Hear(gaple::SERVER_MSGGAPLE_REP_LEAVE_ROOM, LeaveRoomRepMsg());
  EXPECT_FALSE(IsShown("PokerDescGapleView"));
  ExpectNothingLeft();
}

class GapleRulesFromTheRoomList : public LobbyTest {};

TEST_F(GapleRulesFromTheRoomList, ShowTheSameBoxForBothGames) {
  EnterProduct();
  Tap("Game_9/TableSelect");
  Advance(1s);
  // The number only labels the trace. The BtnSwitch tap that ends a pass brings up the other game;
  // without it the first game would be tested twice.
  for (const int game : {9, 21}) {
    SCOPED_TRACE(game);
    Tap("BtnHelp");
    Advance(1s);
    ASSERT_TRUE(IsShown("PokerDescGapleView"));
    EXPECT_TRUE(IsShown("PokerDesc_1"));
    Back();
    Advance(1s);
    EXPECT_FALSE(IsShown("PokerDescGapleView"));
    Tap("BtnSwitch");
    Advance(1s);
  }
}

}  // namespace
}  // namespace meja
