// The Samgong table's menu and rules box: the entries and the pay button's offer, one guard for
// leaving, standing up and changing table, and the rules' tabs and unfolding items, from the table
// and from the room list.
#include "Common/Destinations/Games.h"
#include "Common/Destinations/Store.h"
#include "Common/Functions.h"
#include "GameBase/RulesBox.h"
#include "GameBase/Seats/RingSeat.h"
#include "GameSamgong/ScriptedSamgong.h"
#include "Host/Scene/SoundManager.h"
#include "Support/HeardSounds.h"

namespace meja {
namespace {

class SamgongMenu : public ScriptedSamgong {
 protected:
  static bool IsItemOpen(std::size_t index) { return Module<RulesBox>().IsItemOpen(index); }
};

// No room activity and no fruit slot, whatever the room's stake; the stand-up entry wants a seat.
TEST_F(SamgongMenu, HasItsEntriesAndItsOffer) {
  auto offers = std::make_shared<std::vector<CheapPayScreen>>();
  Navigate().Register<CheapPayScreen>([offers](const auto& asked) { offers->push_back(asked); });
  samgong::LoginRoomSuccessRepMsg room = WatchedRoom();
  room.set_slot_min(1'000);
  Join(room);
  Advance(1s);
  EXPECT_FALSE(IsShown("BtnBar/SlotMachinesBar"));
  EXPECT_TRUE(Widget("MenuLayer/BtnRoomActivity").Children().empty()) << "no activity's button";
  Tap("BtnMenu");
  Advance(0.5s);
  for (const char* entry :
       {"BtnLeave", "BtnStandup", "BtnTable", "BtnPokers", "BtnFeedBack", "BtnSound"}) {
    EXPECT_TRUE(IsShown(Format("ListMenu/%s", entry))) << entry;
  }
  Shot("samgong-menu");
  EXPECT_FALSE(TryTap(Widget("ListMenu/BtnStandup"))) << "a spectator has no seat to leave";
  Advance(0.5s);
  EXPECT_EQ(server.Count(GameServerCmd::User_StandUp_Req), 0);
  Back();
  Advance(0.5s);

  Tap("MenuLayer/BtnPay");
  ASSERT_EQ(offers->size(), 1u);
  EXPECT_EQ(offers->front().scene, PaymentScene::Fastpay_SamgongPayBtn);
  Leave();
  ExpectNothingLeft();
}

// Standing up and leaving during a game ask nothing; they and the change of table share one guard
// of a second.
TEST_F(SamgongMenu, StandingUpLeavingAndChangingTableGoAtOnceBehindOneGuard) {
  Join();
  StartsGame();
  Bets(kOwnSeat, kBetChoice[0]);
  TapInMenu("BtnStandup");
  EXPECT_EQ(server.Count(GameServerCmd::User_StandUp_Req), 1) << "with a bet on the table";
  EXPECT_FALSE(IsShown("ConfirmBox"));
  TapInMenu("BtnTable");
  EXPECT_EQ(server.Count(GameServerCmd::Change_Table_Req), 0) << "within a second of standing up";
  Advance(1s);
  TapInMenu("BtnTable");
  EXPECT_EQ(server.Count(GameServerCmd::Change_Table_Req), 1);
  TapInMenu("BtnLeave");
  EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 0) << "within a second of the change";
  Advance(1s);
  TapInMenu("BtnLeave");
  TapInMenu("BtnLeave");
  EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 1) << "once for two quick taps";
  EXPECT_FALSE(IsShown("ConfirmBox")) << "without a question";
  HearLeaveReply(GameServerCmd::Logout_Room_Res);
  EXPECT_FALSE(Games().GetCurrentGame());
  ExpectNothingLeft();
}

// The label names the room and its ante; the mark goes to the banker's place, the house's or a
// seat's, and stays where it is for a seat that the table does not have.
TEST_F(SamgongMenu, TheLabelNamesTheRoomAndTheMarkFollowsTheBanker) {
  Join();
  Advance(2s);
  EXPECT_EQ(Label("TableInfo"), Format(_txt("房间ID：%s  底注：%s"), kRoomId, numberFormat(kAnte)));
  const auto mark = [this] { return Widget("RoomLayer/Banker").Position(); };
  EXPECT_EQ(mark(), Widget("BankerPos").Position()) << "the house banks";

  samgong::StartGamePushMsg start = Start();
  start.set_bank_seatid(1);
  StartsGame(start);
  Advance(0.15s);
  const auto* seat = dynamic_cast<const RingSeat*>(game().GetPlayerSeat(1));
  ASSERT_TRUE(seat);
  EXPECT_NE(mark(), seat->GetBankerPosition()) << "on its way";
  Advance(0.2s);
  EXPECT_EQ(mark(), seat->GetBankerPosition());

  EndsGame();
  Readies();
  start.set_bank_seatid(kSeats + 1);
  StartsGame(start);
  Advance(1s);
  EXPECT_EQ(mark(), seat->GetBankerPosition()) << "no such seat";
}

// The tab shown takes a tap silently; a rule item unfolds and the items below make room, and fold
// back to where they were.
TEST_F(SamgongMenu, TheRulesBoxHasTabsAndUnfoldingItems) {
  Join();
  TapInMenu("BtnPokers");
  Advance(1s);
  ASSERT_TRUE(IsShown("PokerDescSamView"));
  EXPECT_TRUE(IsShown("PokerDesc_1"));
  Shot("samgong-rules-1");
  {
    const auto heard = HeardSounds::Listen();
    Tap("Tab1");
    EXPECT_TRUE(heard->effects.empty()) << "the tab shown already";
    Tap("Tab2");
    EXPECT_FALSE(heard->effects.empty());
  }
  ASSERT_TRUE(IsShown("PokerDesc_2"));
  EXPECT_FALSE(IsShown("PokerDesc_1"));
  UnfoldAndFoldRulesItem(1, {2, 5}, "samgong-rules-2");
  Tap("Tab3");
  Shot("samgong-rules-3");
  Tap("PokerDesc");
  Advance(1s);
  EXPECT_FALSE(IsShown("PokerDescSamView"));
  Leave();
  ExpectNothingLeft();

  // The room list's help opens the same box, on its first page and folded again.
  ASSERT_TRUE(OpenRules(GameType::GameSamgong));
  Advance(1s);
  ASSERT_TRUE(IsShown("PokerDescSamView"));
  EXPECT_TRUE(IsShown("PokerDesc_1"));
  Tap("Tab2");
  EXPECT_FALSE(IsItemOpen(0));
  EXPECT_FALSE(IsShown("DescList/Item_1/DescLabel"));
}

}  // namespace
}  // namespace meja
