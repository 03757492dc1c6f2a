// The Remi table's menu and rules: the five entries, the pay button's offer, the fruit slot's bar
// where the room has a stake for it, and the rules in three pages from the menu and the room list.
#include <algorithm>

#include "Common/Destinations/Games.h"
#include "Common/Destinations/Store.h"
#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "GameBase/RulesBox.h"
#include "GameRemi/ScriptedRemi.h"
#include "Support/HeardSounds.h"

namespace meja {
namespace {

class RemiMenu : public ScriptedRemi {};

TEST_F(RemiMenu, HasItsFiveEntriesItsOfferAndTheFruitBarWhereTheRoomHasAStake) {
  auto offers = std::make_shared<std::vector<CheapPayScreen>>();
  Navigate().Register<CheapPayScreen>([offers](const auto& asked) { offers->push_back(asked); });
  remi::LoginRoomSuccessRepMsg room = UsualRoom();
  room.mutable_room_config()->set_slot_min(1'000);
  Join(room);
  Tap("BtnMenu");
  Advance(0.5s);
  for (const char* entry : {"BtnLeave", "BtnStandup", "BtnTable", "BtnPokers", "BtnFeedBack"}) {
    EXPECT_TRUE(IsShown(Format("ListMenu/%s", entry))) << entry;
  }
  EXPECT_TRUE(IsShown("ListMenu/BtnSound"));
  EXPECT_TRUE(IsShown("BtnBar/SlotMachinesBar"));
  Shot("remi-menu");
  Back();
  Advance(0.5s);

  Tap("MenuLayer/BtnPay");
  ASSERT_EQ(offers->size(), 1u);
  EXPECT_EQ(offers->front().scene, PaymentScene::Fastpay_RemiPayBtn);

  // Leaving asks nothing and goes out once for two quick taps.
  TapInMenu("BtnLeave");
  EXPECT_FALSE(IsShown("BtnSubmit"));
  TapInMenu("BtnLeave");
  EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 1);
  Hear(GameServerCmd::Logout_Room_Res, LeaveRoomRepMsg());
  ExpectNothingLeft();
}

TEST_F(RemiMenu, ARoomWithoutAStakeHasNoFruitBar) {
  Join(UsualRoom());
  Advance(1s);
  EXPECT_FALSE(IsShown("BtnBar/SlotMachinesBar"));
  Leave();
  ExpectNothingLeft();
}

TEST_F(RemiMenu, TheRulesShowOnePageATabAndGoWithTheTable) {
  Join(UsualRoom());
  TapInMenu("BtnPokers");
  Advance(1s);
  ASSERT_TRUE(IsShown("PokerDescRemiView"));
  EXPECT_TRUE(IsShown("PokerDesc_1"));
  EXPECT_FALSE(IsShown("PokerDesc_2"));
  Shot("remi-rules-1");

  const auto heard = HeardSounds::Listen();
  for (const int tab : {2, 3, 1}) {
    Tap(Format("Tab%s", tab));
    for (const int page : {1, 2, 3}) {
      EXPECT_EQ(IsShown(Format("PokerDesc_%s", page)), page == tab) << tab << " " << page;
    }
    if (tab != 1) Shot(Format("remi-rules-%s", tab));
  }
  EXPECT_EQ(std::ranges::count(heard->effects, SoundName::Touch), 3);
  Tap("Tab1");
  EXPECT_EQ(std::ranges::count(heard->effects, SoundName::Touch), 3) << "the tab shown already";

  Back();
  Advance(1s);
  EXPECT_FALSE(IsShown("PokerDescRemiView"));
  EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 0) << "the back key went no further";

  // A fresh box starts on the first page, and the table's close takes it.
  TapInMenu("BtnPokers");
  Advance(1s);
  EXPECT_EQ(Module<RulesBox>().currentTab(), 1);
  Hear(GameServerCmd::Logout_Room_Res, LeaveRoomRepMsg());
  EXPECT_FALSE(IsShown("PokerDescRemiView"));
  ExpectNothingLeft();
}

// The room list's help asks for the game's rules by its type.
TEST_F(RemiMenu, TheRoomListsHelpOpensTheSameBox) {
  ASSERT_TRUE(HasRules(GameType::GameRemi));
  ASSERT_TRUE(OpenRules(GameType::GameRemi));
  Advance(1s);
  ASSERT_TRUE(IsShown("PokerDescRemiView"));
  EXPECT_TRUE(IsShown("PokerDesc_1"));
  Tap("PokerDesc");
  Advance(1s);
  EXPECT_FALSE(IsShown("PokerDescRemiView"));
}

}  // namespace
}  // namespace meja
