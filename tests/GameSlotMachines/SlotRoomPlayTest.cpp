// The slot room played against the stand-in's own rooms, over the real wire, from the lobby: spins
// by taps of the spin button and the bet steps, automatic spinning by a long press and its stop, a
// run of free spins to its last spin, another seat's jackpot taken through its menu button and a
// rewarded video, and the leave by the menu and by the back key. The gold that the player sees,
// his record and the stand-in's ledger agree after every show and after the leave.
#include <cmath>
#include <string>
#include "Common/Functions.h"
#include "Common/PlayerCache.h"

#include "Controller/GameCtrl.h"
#include "GameSlotMachines/GameSlotMachinesCtrl.h"
#include "GameSlotMachines/MenuControl.h"
#include "GameSlotMachines/OperateControl.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Data/GoodsCatalog.h"
#include "Net/Proto/RoomServerSlot.pb.h"
#include "Support/FakePlatform.h"
#include "Support/TableTest.h"
#include "standin/Tables/SlotRoom.h"

namespace meja {
namespace {

using SlotState = slot::GameSlotMachinesCtrl::SlotState;
using standin::SlotJackpot;

constexpr auto kSpin = "OperateLayer/Spin/BtnSpin";
constexpr auto kOwnGold = "SeatsLayer/PlayerSeat_0/LbChips";
constexpr auto kOffer = "SlotJackpotRewardView";

// Three of the first symbol along the middle row, the rest plain: one line that pays.
const std::vector<int> kMiddleWin{2, 1, 3, 4, 1, 5, 6, 1, 7, 8, 2, 9, 2, 3, 4};
// Three gold coins in the first column start a run of free spins.
const std::vector<int> kRunStart{11, 11, 11, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3};

class SlotRoomPlay : public TableTest {
 protected:
  // The whole application, from its lobby, in a quiet room: its bots spin only when a test asks.
  void SetUp() override {
    OnlineTest::SetUp();
    EnterLobby();
    script().bots = 2;
    script().botsSpin = false;
    script().botsComeAndGo = false;
    script().chatter = false;
    // The store's goods list lives for the whole run; the own seat reads its bonus.
    Goods();
  }

  standin::SlotScript& script() { return server.State<standin::SlotScript>(); }
  slot::GameSlotMachinesCtrl& game() { return Module<slot::GameSlotMachinesCtrl>(); }
  slot::OperateControl& operate() { return game().operate(); }
  standin::SlotRoom* standIn() { return standin::SlotRoom::Of(server, server.account()); }

  // Through the lobby's tile; the help that opens on the first visit is closed by the back key.
  void EnterRoom() {
    ASSERT_TRUE(EnterByLobbyTile(GameType::GameSlotMachines));
    ASSERT_NE(standIn(), nullptr);
    Advance(1s);
    if (IsShown("SlotHelpView")) {
      Back();
      ASSERT_TRUE(AdvanceUntil([this] { return !IsShown("SlotHelpView"); }, 2s));
    }
    ASSERT_TRUE(AdvanceUntil([this] { return game().State() == SlotState::Idle; }, 5s));
  }

  void TapSpin() {
    Press(Widget(kSpin).Position());
    Advance(0.2s);
    Release();
    Frame();
  }
  // Held past the long press, and let go.
  void HoldSpin() {
    Press(Widget(kSpin).Position());
    Advance(1.3s);
    Release();
    Frame();
  }

  // Whether two widgets, by their centres and sizes, cover one another.
  static bool Overlap(Node a, Node b) {
    const Vec2 apart = a.Position() - b.Position();
    const Vec2 reach = (a.Size() + b.Size()) * 0.5;
    return std::abs(apart.x) < reach.x && std::abs(apart.y) < reach.y;
  }

  int Spins() const { return server.Count(slot::CLIENT_SLOT_REQ_SPIN); }
  slot::UserSpinReqMsg LastSpin() const {
    return server.Last<slot::UserSpinReqMsg>(slot::CLIENT_SLOT_REQ_SPIN);
  }

  // Taps the spin button, sees the request go out, and waits for the end of its show.
  void SpinAndWatch() {
    const int before = Spins();
    TapSpin();
    ASSERT_EQ(Spins(), before + 1);
    ASSERT_TRUE(AdvanceUntil([this] { return game().State() != SlotState::ReqData; }, 5s));
    ASSERT_TRUE(AdvanceUntil([this] { return game().State() == SlotState::Idle; }, 40s));
  }

  // The record, the own seat and the ledger hold one amount.
  void ExpectGoldInStep() {
    EXPECT_EQ(Player().money, server.gold());
    EXPECT_EQ(Label(kOwnGold), numberFormat(server.gold()));
  }
};

TEST_F(SlotRoomPlay, TapsSpinAtTheChosenBetAndEachShowLeavesTheGoldInStep) {
  EnterRoom();
  Shot("SlotRoom-play-idle");
  const int64_t recommended = operate().GetBetValue();
  ASSERT_GT(recommended, 0);

  // A line that pays, then whatever the reels bring, at the recommended bet.
  script().cells.push_back(kMiddleWin);
  const int64_t before = server.gold();
  SpinAndWatch();
  EXPECT_EQ(LastSpin().opera_money(), recommended);
  EXPECT_EQ(LastSpin().opera_type(), static_cast<int>(slot::SpinType::Bet));
  EXPECT_GT(server.gold(), before - recommended) << "the line paid";
  ExpectGoldInStep();
  Shot("SlotRoom-play-won");
  SpinAndWatch();
  ExpectGoldInStep();

  // One step up: the next spin stakes it.
  Tap("OperateLayer/BtnAdd");
  Advance(0.3s);
  const int64_t raised = operate().GetBetValue();
  EXPECT_GT(raised, recommended);
  SpinAndWatch();
  EXPECT_EQ(LastSpin().opera_money(), raised);
  ExpectGoldInStep();

  // Taps while the reels turn send nothing.
  TapSpin();
  const int sent = Spins();
  ASSERT_TRUE(AdvanceUntil([this] { return game().State() == SlotState::Running; }, 5s));
  TapSpin();
  EXPECT_EQ(Spins(), sent);
  ASSERT_TRUE(AdvanceUntil([this] { return game().State() == SlotState::Idle; }, 40s));
  ExpectGoldInStep();

  Tap("MenuLayer/BtnLeave");
  ExpectLeftWithTheGold();
}

TEST_F(SlotRoomPlay, ALongPressSpinsOnByItselfUntilTheButtonIsTappedAgain) {
  EnterRoom();
  const int before = Spins();
  HoldSpin();
  EXPECT_TRUE(operate().IsAutoSpinState());
  // Once the third spin's answer has come, its show running.
  ASSERT_TRUE(AdvanceUntil(
      [&] { return Spins() >= before + 3 && game().State() == SlotState::Running; }, 60s))
      << "each show's end starts the next spin";
  Shot("SlotRoom-play-auto");
  EXPECT_EQ(Player().money, server.gold()) << "in step between the automatic spins as well";

  // The tap stops the spinning; the spin that runs still ends its show.
  TapSpin();
  EXPECT_FALSE(operate().IsAutoSpinState());
  ASSERT_TRUE(AdvanceUntil([this] { return game().State() == SlotState::Idle; }, 40s));
  const int stopped = Spins();
  Advance(10s);
  EXPECT_EQ(Spins(), stopped);
  ExpectGoldInStep();

  // A spin by a tap, as before.
  SpinAndWatch();
  EXPECT_EQ(Spins(), stopped + 1);
  ExpectGoldInStep();
  Back();
  ExpectLeftWithTheGold();
}

TEST_F(SlotRoomPlay, ARunOfFreeSpinsIsTappedThroughToItsEndAndCostsNothing) {
  script().cells.push_back(kRunStart);
  EnterRoom();
  SpinAndWatch();
  ASSERT_TRUE(operate().IsFreeSpin());
  ExpectGoldInStep();
  Shot("SlotRoom-play-free");

  for (int spin = 0; spin < standin::kSlotFreeSpins && operate().IsFreeSpin(); ++spin) {
    SCOPED_TRACE(spin);
    const int64_t before = server.gold();
    SpinAndWatch();
    EXPECT_EQ(LastSpin().opera_money(), 0);
    EXPECT_EQ(LastSpin().opera_type(), static_cast<int>(slot::SpinType::Free));
    EXPECT_GE(server.gold(), before) << "a free spin stakes nothing";
    ExpectGoldInStep();
  }
  EXPECT_FALSE(operate().IsFreeSpin()) << "the last spin of the run ends it";
  EXPECT_EQ(Spins(), 1 + standin::kSlotFreeSpins);

  // Back to spins at the bet.
  SpinAndWatch();
  EXPECT_GT(LastSpin().opera_money(), 0);
  ExpectGoldInStep();
  Tap("MenuLayer/BtnLeave");
  ExpectLeftWithTheGold();
}

// A run left by the menu goes on at the next visit: the ordinary button shows the spins left, its
// next tap plays the next of them for nothing, and the run's last spin pays the coins held.
TEST_F(SlotRoomPlay, ARunOfFreeSpinsLeftByTheMenuGoesOnAtTheNextVisit) {
  // Reels that win no line: only the coins pay.
  const std::vector<int> dead{1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6};
  script().cells = {kRunStart, dead, dead, dead, dead, dead};
  EnterRoom();
  const int64_t before = server.gold();
  const int64_t bet = operate().GetBetValue();
  SpinAndWatch();
  ASSERT_TRUE(operate().IsFreeSpin());
  SpinAndWatch();
  EXPECT_EQ(Label("OperateLayer/LbFreeSpin"), "4");
  Tap("MenuLayer/BtnLeave");
  ExpectLeftWithTheGold();
  EXPECT_EQ(server.gold(), before - bet) << "nothing was paid yet";
  int64_t held = 0;
  for (const auto& [cell, coin] :
       server.State<standin::SlotStanding>().runs[server.account().id].stuck) {
    held += coin.value;
  }
  ASSERT_GT(held, 0);

  EnterRoom();
  EXPECT_FALSE(operate().IsFreeSpin()) << "the button keeps its look";
  EXPECT_TRUE(IsShown("OperateLayer/LbFreeSpin"));
  EXPECT_FALSE(IsShown("OperateLayer/LbSpin"));
  EXPECT_EQ(Label("OperateLayer/LbFreeSpin"), "4");
  Shot("SlotRoom-play-run-left");
  SpinAndWatch();
  EXPECT_TRUE(operate().IsFreeSpin()) << "the run goes on";
  EXPECT_EQ(Label("OperateLayer/LbFreeSpin"), "3");
  EXPECT_EQ(server.gold(), before - bet) << "its spin staked nothing";
  ExpectGoldInStep();
  while (operate().IsFreeSpin()) {
    ASSERT_LT(Spins(), 1 + standin::kSlotFreeSpins);
    SpinAndWatch();
  }
  EXPECT_EQ(Spins(), 1 + standin::kSlotFreeSpins);
  EXPECT_TRUE(IsShown("OperateLayer/LbSpin"));
  EXPECT_FALSE(IsShown("OperateLayer/LbFreeSpin"));
  EXPECT_EQ(server.gold(), before - bet + held) << "the last spin paid the coins held";
  ExpectGoldInStep();
  Tap("MenuLayer/BtnLeave");
  ExpectLeftWithTheGold();
}

// Left again in the middle of the run taken up, it is kept again.
TEST_F(SlotRoomPlay, ARunOfFreeSpinsLeftTwiceGoesOnWhereItWasLeft) {
  const std::vector<int> dead{1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6};
  script().cells = {kRunStart, dead, dead, dead, dead, dead};
  EnterRoom();
  SpinAndWatch();
  ASSERT_TRUE(operate().IsFreeSpin());
  Tap("MenuLayer/BtnLeave");
  ExpectLeftWithTheGold();
  EnterRoom();
  EXPECT_EQ(Label("OperateLayer/LbFreeSpin"), "5");
  SpinAndWatch();
  EXPECT_EQ(Label("OperateLayer/LbFreeSpin"), "4");
  Tap("MenuLayer/BtnLeave");
  ExpectLeftWithTheGold();
  EnterRoom();
  EXPECT_TRUE(IsShown("OperateLayer/LbFreeSpin"));
  EXPECT_EQ(Label("OperateLayer/LbFreeSpin"), "4");
  SpinAndWatch();
  EXPECT_TRUE(operate().IsFreeSpin());
  EXPECT_EQ(Label("OperateLayer/LbFreeSpin"), "3");
}

TEST_F(SlotRoomPlay, AnotherSeatsJackpotIsTakenOnceByItsButtonAndAVideo) {
  script().botSpinSeconds = 1;
  EnterRoom();
  // A mini jackpot at this bet comes to 3,000,000: the video's.
  script().botSpins = {{SlotJackpot::Mini, 60'000}};
  script().botsSpin = true;
  ASSERT_TRUE(AdvanceUntil([&] { return IsShown("MenuLayer/BtnMini"); }, 20s))
      << "the button flew in";
  Advance(1s);
  EXPECT_FALSE(Overlap(Widget("MenuLayer/BtnMini"), Widget(kSpin)))
      << "the jackpot button leaves the spin button free";
  Shot("SlotRoom-play-jackpot");
  script().botsSpin = false;
  Advance(1s);

  Tap("MenuLayer/BtnMini");
  ASSERT_TRUE(AdvanceUntil([this] { return IsShown(kOffer); }, 2s));
  Advance(0.5s);  // Grown to its size.
  ASSERT_TRUE(IsShown("SlotJackpotRewardView/BtnWatch"));
  Shot("SlotRoom-play-offer");
  const int64_t before = server.gold();
  Tap("SlotJackpotRewardView/BtnWatch");
  WatchVideo();
  ASSERT_TRUE(AdvanceUntil([&] { return server.gold() == before + 3'000'000; }, 5s));
  ASSERT_TRUE(AdvanceUntil([&] { return Player().money == server.gold(); }, 5s));
  EXPECT_FALSE(IsShown("MenuLayer/BtnMini")) << "taken: the button goes";
  EXPECT_FALSE(server.State<standin::SlotStanding>().HasOffer(server.account().id, 3'000'000));
  EXPECT_TRUE(AdvanceUntil([this] { return !IsShown(kOffer); }, 3s));
  // Whatever reward view follows the grant is closed, and the room plays on.
  AdvanceUntil([this] { return !IsShown("RewardEffectView"); }, 5s);
  if (IsShown("RewardEffectView")) Back();
  Advance(1s);
  SpinAndWatch();
  ExpectGoldInStep();
  Tap("MenuLayer/BtnLeave");
  ExpectLeftWithTheGold();
  EXPECT_EQ(Player().money, server.gold());
}

TEST_F(SlotRoomPlay, TheBackKeyClosesTheHelpFirstAndThenLeavesWithTheGold) {
  Cache().SetValue(slot::MenuControl::kHelpShownKey, "");
  ASSERT_TRUE(EnterByLobbyTile(GameType::GameSlotMachines));
  ASSERT_TRUE(AdvanceUntil([this] { return IsShown("SlotHelpView"); }, 2s))
      << "the first visit opens the help";
  Advance(0.5s);
  // Its pages over the room.
  for (int page = 1; page <= 6; ++page) {
    if (page > 1) {
      Tap("SlotHelpView/BtnRight");
      Advance(0.5s);
    }
    Shot("SlotRoom-help-" + std::to_string(page));
  }
  Back();
  ASSERT_TRUE(AdvanceUntil([this] { return !IsShown("SlotHelpView"); }, 2s));
  EXPECT_TRUE(Games().GetCurrentGame()) << "the key closed the help alone";
  ASSERT_TRUE(AdvanceUntil([this] { return game().State() == SlotState::Idle; }, 5s));
  SpinAndWatch();
  ExpectGoldInStep();
  Back();
  ExpectLeftWithTheGold();

  // The next visit opens no help; the menu's button leaves as well.
  EnterRoom();
  EXPECT_FALSE(IsShown("SlotHelpView"));
  SpinAndWatch();
  Tap("MenuLayer/BtnLeave");
  ExpectLeftWithTheGold();
}

}  // namespace
}  // namespace meja
