/*
 * Checks the rules box and the one-time guide by tapping through the screens and counting the
 * login requests that reach the scripted server. The first fixture starts from a table or asks for
 * the guide by navigation, while the second walks through the room list. Whether the guide appears
 * depends on the record under susun::kSusunGuideKey and on the player's money against
 * Config().bankruptMoney, so the tests blank that record whenever they need the guide a second
 * time.
 */
#include "Common/Destinations/Games.h"
#include "Common/Functions.h"
#include "Common/PlayerCache.h"
#include "Controller/GameCtrl.h"
#include "Controller/GameLoadingCtrl.h"
#include "GameBase/RulesBox.h"
#include "GameSusun/ScriptedSusun.h"
#include "GameSusun/SusunRules.h"
#include "Http/Data/GameConfig.h"
#include "Net/Proto/ProxyServer.pb.h"

namespace meja {
namespace {

class SusunRules : public ScriptedSusun {
 protected:
  static bool IsGuideOpen() { return Module<susun::SusunGuideControl>().IsOpen(); }
  int RoomLogins() { return server.Count(GameServerCmd::Login_Room_Req); }
  // As the lobby's Susun button and the room list's quick play ask.
  bool TapsSusun() {
    // The step reports back through this variable: it stays false unless the navigation finds the
    // guide due and sets it.
    bool isGuided = false;
    Navigate().Open(SusunGuideStep{isGuided});
    Advance(0.5s);
    return isGuided;
  }
};

TEST_F(SusunRules, TheRulesBoxListsTheTwelvePayoutsFromTheTableAndTheRoomList) {
  Join(UsualRoom());
  TapInMenu("BtnPokers");
  Advance(1s);
  ASSERT_TRUE(IsShown("PokerDescSusunView"));
  EXPECT_TRUE(IsShown("PokerDesc_1"));
  Shot("susun-rules-1");
  Tap("Tab2");
  std::string expected;
  // Equal payouts stay as separate lines because the label is compared as one string: twelve lines
  // in this order, with a line break between them and none at the end.
  for (const int payout : {108, 36, 24, 20, 20, 10, 10, 10, 6, 5, 5, 5}) {
    if (!expected.empty()) expected += '\n';
    expected += Format(_txt("赢取每家%s"), payout);
  }
  EXPECT_EQ(Label("PokerDesc_2/PokerDesc_2/Label_1"), expected);
  Shot("susun-rules-2");
  Tap("Tab3");
  Shot("susun-rules-3");
  Tap("PokerDesc");
  Advance(1s);
  EXPECT_FALSE(IsShown("PokerDescSusunView"));
  Leave();
  ExpectNothingLeft();

  // The room list's help opens the same box, filled again, on its first page.
  ASSERT_TRUE(OpenRules(GameType::GameSusun));
  Advance(1s);
  ASSERT_TRUE(IsShown("PokerDescSusunView"));
  EXPECT_TRUE(IsShown("PokerDesc_1"));
  Tap("Tab2");
  // Comparing the whole text again also shows that reopening replaces the lines; appending them
  // would give twenty-four.
  EXPECT_EQ(Label("PokerDesc_2/PokerDesc_2/Label_1"), expected);
}

TEST_F(SusunRules, TheGuideShowsOnceAndItsButtonEntersUntilTheLoginSuccessClosesIt) {
  NoteLobby();
  ASSERT_TRUE(TapsSusun());
  ASSERT_TRUE(IsShown("SusunGuideView"));
  EXPECT_EQ(Label("Bub/GuideLabel"), _txt("拖动可以变换牌的位置"));
  EXPECT_FALSE(IsShown("CardType"));
  Advance(3s);
  EXPECT_FALSE(IsShown("Guidebott1"));
  EXPECT_TRUE(IsShown("Guidebott2"));
  EXPECT_EQ(Label("OrderState3/OrderLabel"), _txt("葫芦"));
  Shot("susun-guide");

  // With the login left unanswered, the view that is gone a second after the tap was closed by the
  // tap, not by a login success.
  server.Silence(GameServerCmd::Login_Room_Req);
  Tap("Btn");
  EXPECT_EQ(RoomLogins(), 1);
  Advance(1s);
  EXPECT_FALSE(IsShown("SusunGuideView"));
  EXPECT_FALSE(TapsSusun()) << "never again for this player";

  // Shown again for a new device's record, it closes on the table's login success however the
  // player got there.
  Cache().SetValue(susun::kSusunGuideKey, "");
  ASSERT_TRUE(TapsSusun());
  Hear(susun::SERVER_MSGSU_LOGINROOM_SUCCESS, UsualRoom());
  Advance(1s);
  EXPECT_FALSE(IsGuideOpen());
  // Still the one request from the button: the pushed success closed the guide without a second
  // login.
  EXPECT_EQ(RoomLogins(), 1);
  Leave();
  ExpectNothingLeft();
}

TEST_F(SusunRules, TheBackKeyClosesTheGuideWithoutEnteringAndAPoorPlayerSeesItLater) {
  // The boundary is inclusive: one coin below bankruptMoney refuses the guide, an equal amount
  // opens it. The refusal must leave no record, or the second ask would fail as well.
  Config().bankruptMoney = Player().money + 1;
  EXPECT_FALSE(TapsSusun());
  Config().bankruptMoney = Player().money;
  ASSERT_TRUE(TapsSusun());
  server.Silence(GameServerCmd::Login_Room_Req);
  Back();
  Advance(1s);
  EXPECT_FALSE(IsShown("SusunGuideView"));
  EXPECT_EQ(RoomLogins(), 0);
  // Leaving by the back key counts as having seen the guide, although no login was sent.
  EXPECT_FALSE(TapsSusun());
}

// The room list's quick play asks the guide as the lobby's tile does; a row that the player chose
// enters without it.
class SusunGuideFromTheRoomList : public TableTest {
 protected:
  // Calls OnlineTest::SetUp directly, which bypasses any set-up of TableTest's own; the test then
  // starts in the lobby and opens the room list itself.
  void SetUp() override {
    OnlineTest::SetUp();
    EnterLobby();
  }
};

TEST_F(SusunGuideFromTheRoomList, QuickPlayOpensTheGuideAndAChosenRowEntersWithoutIt) {
  ASSERT_TRUE(OpenRoomList(GameType::GameSusun, _txt("十三张")));
  const int logins = server.Count(GameServerCmd::Login_Room_Req);
  Tap("BtnQuickPlay");
  Advance(1s);
  EXPECT_TRUE(IsShown("SusunGuideView"));
  EXPECT_EQ(server.Count(GameServerCmd::Login_Room_Req), logins) << "the guide's button enters";
  Back();
  Advance(1s);
  EXPECT_FALSE(IsShown("SusunGuideView"));
  EXPECT_TRUE(IsShown("TableView")) << "the back key goes no further than the guide";

  // Quick play has just used up the guide. Blanking the record makes it due again, so its absence
  // below is owed to the chosen row and not to the earlier showing.
  Cache().SetValue(susun::kSusunGuideKey, "");
  Advance(1s);
  NoteLobby();
  Tap("Table_1");
  Module<GameLoadingCtrl>().Close();
  EXPECT_EQ(server.Count(GameServerCmd::Login_Room_Req), logins + 1);
  EXPECT_EQ(server.Last<LoginRoomReqMsg>().game_level(), 1);
  // The game pointer is tested before IsReady because there may be no current game yet while the
  // table loads.
  ASSERT_TRUE(AdvanceUntil(
      [] { return Games().GetCurrentGame() && Games().GetCurrentGame()->IsReady(); }, 10s));
  EXPECT_FALSE(IsShown("SusunGuideView")) << "a chosen room asks nothing";
  TapInMenu("BtnLeave");
  ASSERT_TRUE(AdvanceUntil([] { return !Games().GetCurrentGame(); }));
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
