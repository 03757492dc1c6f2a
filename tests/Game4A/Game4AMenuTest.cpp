// The card-compare table's menu: its entries, the leave and change of table without a question,
// once for quick taps, the back key, the pay button's offer and the fruit slot where the room has
// a stake for it.
#include "Common/Destinations/Social.h"
#include "Common/Destinations/Store.h"
#include "Common/Functions.h"
#include "Game4A/ScriptedGame4A.h"
#include "GameBase/RulesBox.h"
#include "Http/Data/GameConfig.h"
#include "Support/HeardSounds.h"

namespace meja {
namespace {

class Game4AMenu : public ScriptedGame4A {};

TEST_F(Game4AMenu, OffersItsEntriesAndLetsThePlayerGoWithoutAQuestion) {
  const auto offers = Watch<CheapPayScreen>();
  const auto feedback = Watch<FeedbackScreen>();
  Join();
  StartsGame();
  Tap("BtnMenu");
  Advance(0.5s);
  for (const char* entry : {"BtnLeave", "BtnPokers", "BtnTable", "BtnFeedBack", "BtnSound"}) {
    EXPECT_TRUE(IsShown(Format("ListMenu/%s", entry))) << entry;
  }
  EXPECT_FALSE(IsShown("ListMenu/BtnStandup")) << "no stand-up at this table";
  Shot("Game4A-menu");
  Back();
  Advance(0.5s);
  EXPECT_FALSE(IsShown("ListMenu/BtnLeave")) << "the back key shuts the list first";

  TapInMenu("BtnFeedBack");
  EXPECT_EQ(feedback->size(), 1u);
  Tap("BtnPay");
  ASSERT_EQ(offers->size(), 1u);
  EXPECT_EQ(offers->front().scene, PaymentScene::Fastpay_4APayBtn);

  // In the middle of a game too, the table changes at once.
  TapInMenu("BtnTable");
  EXPECT_FALSE(IsShown("ConfirmBox"));
  EXPECT_EQ(server.Count(GameServerCmd::Change_Table_Req), 1);
  Advance(2s);

  TapInMenu("BtnLeave");
  EXPECT_FALSE(IsShown("ConfirmBox"));
  Back();
  TapInMenu("BtnLeave");
  EXPECT_EQ(server.Count(game4a::CLIENT_MSG4A_LEAVE_ROOM), 1) << "one leave for quick taps";
  Advance(1s);
  Back();
  EXPECT_EQ(server.Count(game4a::CLIENT_MSG4A_LEAVE_ROOM), 2) << "the back key leaves too";
  EXPECT_TRUE(game().IsReady()) << "until the server answers";
  HearLeaveReply(game4a::SERVER_MSG4A_REP_LEAVE_ROOM);
  ExpectNothingLeft();
}

TEST_F(Game4AMenu, TheFruitSlotShowsOnlyWhereTheRoomHasAStakeForIt) {
  Join();
  Advance(1s);
  EXPECT_FALSE(IsShown("BtnBar/SlotMachinesBar"));
  Leave();
  ExpectNothingLeft();

  game4a::LoginRoomSuccessRepMsg room = UsualRoom();
  room.mutable_room_config()->set_slot_min(kAnte);
  Join(room);
  Advance(1s);
  SpinTheFruitSlot("Game4A-menu-fruit");
  Leave();
  ExpectNothingLeft();
}

class Game4AMenuFromTheLobby : public Game4AMenu {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    EnterLobby();
  }
};

// The rules box, from the menu and from the room list: tabs, of which the one shown takes a tap
// silently, and on the third a list whose items unfold and make room below them.
TEST_F(Game4AMenuFromTheLobby, TheRulesBoxOpensFromTheTableAndFromTheRoomList) {
  ASSERT_TRUE(OpenRoomList(GameType::Game4A, _txt("比牌")));
  Tap("BtnHelp");
  Advance(1s);
  ASSERT_TRUE(IsShown("PokerDesc4AView"));
  EXPECT_TRUE(IsShown("PokerDesc_1"));
  Tap("Tab3");
  Tap("DescList/Item_2");
  Advance(0.5s);
  ASSERT_TRUE(Module<RulesBox>().IsItemOpen(1));
  Tap("PokerDesc");
  Advance(1s);
  EXPECT_FALSE(IsShown("PokerDesc4AView"));
  Tap("TableView/BtnClose");
  Advance(1s);

  Join();
  TapInMenu("BtnPokers");
  Advance(1s);
  ASSERT_TRUE(IsShown("PokerDesc4AView"));
  EXPECT_TRUE(IsShown("PokerDesc_1"));
  EXPECT_FALSE(Module<RulesBox>().IsItemOpen(1)) << "folded again";
  Shot("Game4A-rules-1");
  {
    const auto heard = HeardSounds::Listen();
    Tap("Tab1");
    EXPECT_TRUE(heard->effects.empty()) << "the tab shown already";
    Tap("Tab2");
    EXPECT_EQ(heard->effects.size(), 1u);
  }
  EXPECT_TRUE(IsShown("PokerDesc_2"));
  EXPECT_FALSE(IsShown("PokerDesc_1"));
  Shot("Game4A-rules-2");
  Tap("Tab3");
  UnfoldAndFoldRulesItem(2, {3, 5}, "Game4A-rules-3");
  Back();
  Advance(1s);
  EXPECT_FALSE(IsShown("PokerDesc4AView"));
  EXPECT_EQ(server.Count(game4a::CLIENT_MSG4A_LEAVE_ROOM), 0) << "the key closed the box alone";
  // The table's close takes an open box with it.
  TapInMenu("BtnPokers");
  Advance(1s);
  Hear(game4a::SERVER_MSG4A_REP_LEAVE_ROOM, LeaveRoomRepMsg());
  EXPECT_FALSE(IsShown("PokerDesc4AView"));
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
