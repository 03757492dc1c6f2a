// The Susun table's menu and room control: the entries, the pay button's offer, the fruit slot's
// bar where the room has a stake for it, one guard for leaving and changing table, and the banner
// that opens the show of a game's end.
#include <algorithm>

#include "Common/Destinations/Store.h"
#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "GameBase/TurnTable/TurnRoomControl.h"
#include "GameSusun/ScriptedSusun.h"
#include "Support/HeardSounds.h"

namespace meja {
namespace {

class SusunMenu : public ScriptedSusun {};

TEST_F(SusunMenu, HasItsEntriesItsOfferAndTheFruitBarWhereTheRoomHasAStake) {
  auto offers = std::make_shared<std::vector<CheapPayScreen>>();
  Navigate().Register<CheapPayScreen>([offers](const auto& asked) { offers->push_back(asked); });
  for (const int64_t stake : {0, 1'000}) {
    susun::LoginRoomSuccessRepMsg room = UsualRoom();
    room.mutable_room_config()->set_slot_min(stake);
    Join(room);
    Advance(1s);
    EXPECT_EQ(IsShown("BtnBar/SlotMachinesBar"), stake > 0) << stake;
    if (stake == 0) Leave();
  }
  Tap("BtnMenu");
  Advance(0.5s);
  for (const char* entry :
       {"BtnLeave", "BtnStandup", "BtnTable", "BtnPokers", "BtnFeedBack", "BtnSound"}) {
    EXPECT_TRUE(IsShown(Format("ListMenu/%s", entry))) << entry;
  }
  Shot("susun-menu");
  Back();
  Advance(0.5s);

  Tap("MenuLayer/BtnPay");
  ASSERT_EQ(offers->size(), 1u);
  EXPECT_EQ(offers->front().scene, PaymentScene::Fastpay_SusunPayBtn);
  Leave();
  ExpectNothingLeft();
}

// Leaving during a game asks nothing; it and the change of table share one guard of 1.5 s.
TEST_F(SusunMenu, LeavingAndChangingTableGoAtOnceBehindOneGuard) {
  Join(ArrangingRoom());
  TapInMenu("BtnTable");
  EXPECT_EQ(server.Count(GameServerCmd::Change_Table_Req), 1);
  // The menu takes its time to open: the leave's tap comes 1 s after the change's.
  Advance(0.2s);
  TapInMenu("BtnLeave");
  EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 0) << "1 s after the change of table";
  Advance(1s);
  TapInMenu("BtnLeave");
  TapInMenu("BtnLeave");
  EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 1) << "once for two quick taps";
  EXPECT_FALSE(IsShown("ConfirmBox")) << "without a question";
  HearLeaveReply(susun::SERVER_MSGSU_REP_LEAVE_ROOM);
  EXPECT_FALSE(Games().GetCurrentGame());
  ExpectNothingLeft();
}

// The leave's answer brings the gold and the experience that the server kept.
TEST_F(SusunMenu, TheLeavesAnswerBringsTheGoldAndTheExperience) {
  Join(UsualRoom());
  TapInMenu("BtnLeave");
  LeaveRoomRepMsg reply;
  reply.set_money(654'000);
  reply.mutable_exp_info()->set_all_exp(4'321);
  Hear(susun::SERVER_MSGSU_REP_LEAVE_ROOM, reply);
  EXPECT_EQ(Player().money, 654'000);
  EXPECT_EQ(Player().exp, 4'321);
  EXPECT_FALSE(Games().GetCurrentGame());
  ExpectNothingLeft();
}

// The banner sounds and pulses at the rate of its step; the next sync or game takes it away.
TEST_F(SusunMenu, TheGameOverBannerPulsesAtItsRateAndGoesWithTheNextGame) {
  Join(UsualRoom());
  EXPECT_FALSE(IsShown("RoomLayer/GameOver"));
  const auto heard = HeardSounds::Listen();
  game().room().SetOverGame(true, 1);
  EXPECT_TRUE(IsShown("RoomLayer/GameOver"));
  EXPECT_EQ(std::ranges::count(heard->effects, SoundName::SusunCompareStart), 1);
  EXPECT_GT(Widget("RoomLayer/GameOver").Scale(), 1) << "the pulse begins";
  Advance(0.25s);
  EXPECT_GT(Widget("RoomLayer/GameOver").Scale(), 1) << "halfway at full rate";
  Advance(0.3s);
  EXPECT_EQ(Widget("RoomLayer/GameOver").Scale(), 1);
  Shot("susun-game-over");

  game().room().SetOverGame(true, 0.01);
  Frame();
  EXPECT_EQ(Widget("RoomLayer/GameOver").Scale(), 1)
      << "at one hundredth, the pulse is over at once";
  StartsGame();
  EXPECT_FALSE(IsShown("RoomLayer/GameOver"));

  game().room().SetOverGame(true, 1);
  Hear(susun::SERVER_MSGSU_LOGINROOM_SUCCESS, UsualRoom());
  EXPECT_FALSE(IsShown("RoomLayer/GameOver"));
  Leave();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
