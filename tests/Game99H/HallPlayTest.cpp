// Both banker halls played against the stand-in's own hall, over the real wire: rounds with its
// bots, a turn as banker, the dealer, the kick-outs and the way back in. The gold that the player
// sees, the player's record and the stand-in's ledger agree after every round and after the leave.
#include "Common/Functions.h"
#include "Common/Whereabouts.h"
#include "Controller/GameCtrl.h"
#include "Game99H/ScriptedHall.h"
#include "GameBase/BankerHall/BankerQueue.h"
#include "Http/Data/GamePlayer.h"
#include "Net/Proto/GlobalProtobuf.pb.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "Support/AreaRoomPlay.h"
#include "standin/Tables/Hall.h"

namespace meja {
namespace {

template <class Hall>
class HallPlay : public AreaRoomPlay {
 protected:
  using Phase = typename Hall::Ctrl::Phase;
  using StandInPhase = standin::Hall::Phase;
  static constexpr const HallCommands& kCommands = Hall::kCommands;

  // The whole application, from its lobby.
  void SetUp() override {
    OnlineTest::SetUp();
    EnterLobby();
    script().botSeats = std::vector{2, 4};
    script().crowd = 3;
    script().botsBank = false;
    script().chatter = false;
  }

  standin::HallScript& script() { return server.State<standin::HallScript>(); }
  standin::Hall* standIn() { return standin::Hall::Of(server, server.account()); }
  typename Hall::Ctrl& hall() { return Module<typename Hall::Ctrl>(); }

  void EnterHall() {
    Enter(Hall::kGame, 0, 1);
    ASSERT_NE(standIn(), nullptr);
  }

  void AwaitPhase(Phase phase) {
    EXPECT_TRUE(AdvanceUntil([&] { return hall().phase() == phase; })) << static_cast<int>(phase);
  }
  // Until the stand-in's hall is in that phase.
  void AwaitStandIn(StandInPhase phase) {
    ASSERT_TRUE(AdvanceUntil([&] { return standIn() && standIn()->phase() == phase; }, 90s));
  }
  // Plays a round to its end: the result's timeline is over once the next round deals.
  void PlayRound() {
    AwaitStandIn(StandInPhase::Settling);
    AwaitStandIn(StandInPhase::Dealing);
    Advance(0.5s);
    ExpectGoldInStep();
  }

  void ExpectGoldInStep() { ExpectPanelAndSeatGold(7); }

  // The banker button opens the queue; its submit applies, steps down or leaves the queue.
  void TapBankerSubmit() {
    Tap("BtnBanker");
    ASSERT_TRUE(AdvanceUntil([] { return Module<BankerControl>().IsOpen(); }, 5s));
    Advance(0.5s);
    Tap("BtnSubmit");
    Advance(0.5s);
  }
  // A tip or a prop: the request goes out once, and what it costs leaves the gold in step.
  void Pays(int command, const std::function<void()>& act) {
    const int64_t before = server.gold();
    const int sent = server.Count(command);
    act();
    Advance(1s);
    EXPECT_EQ(server.Count(command), sent + 1);
    EXPECT_LT(server.gold(), before);
    ExpectGoldInStep();
  }
  std::string BankerLabel() { return Label("BtnBanker/BtnLabel"); }

  void LeaveHall() {
    TapInMenu("BtnLeave");
    if (IsShown("BtnSubmit")) Choose("BtnSubmit");
    ExpectLeftWithTheGold();
  }
};

TYPED_TEST_SUITE(HallPlay, BankerHalls);

TYPED_TEST(HallPlay, WatchesARoundAndLeavesWithTheGold) {
  this->Enter(TypeParam::kGame);
  for (const auto phase : {TestFixture::Phase::Result, TestFixture::Phase::Start,
                           TestFixture::Phase::Bet, TestFixture::Phase::Result}) {
    this->AwaitPhase(phase);
  }
  this->Advance(1s);
  this->Shot(Format("hall-%s-standin-result", GameCode(TypeParam::kGame)));
  this->AwaitPhase(TestFixture::Phase::Start);
  this->LeaveHall();
}

// The bots bet against the player's bank, so the gold moves each round he banks.
TYPED_TEST(HallPlay, WatchesThenBanksForATurnWithTheGoldInStep) {
  this->script().bankerRounds = 2;
  this->script().bankerStandsUp = true;
  this->EnterHall();
  this->ExpectGoldInStep();
  for (int round = 0; round < 2; ++round) this->PlayRound();

  // Applied for, and left again before the turn came.
  this->AwaitStandIn(TestFixture::StandInPhase::Betting);
  this->TapBankerSubmit();
  ASSERT_EQ(this->standIn()->queue().size(), 1u);
  EXPECT_EQ(this->BankerLabel(), _txt("取消排队"));
  this->TapBankerSubmit();
  EXPECT_TRUE(this->standIn()->queue().empty());
  EXPECT_EQ(this->BankerLabel(), _txt("申请上庄"));
  this->PlayRound();

  // Applied for again, and banked.
  this->AwaitStandIn(TestFixture::StandInPhase::Betting);
  this->TapBankerSubmit();
  this->AwaitStandIn(TestFixture::StandInPhase::Dealing);
  this->Advance(0.5s);
  ASSERT_EQ(this->standIn()->banker(), &this->server.account());
  EXPECT_EQ(this->BankerLabel(), _txt("申请下庄"));
  EXPECT_TRUE(this->hall().IsBankerMyself());
  const int64_t before = this->server.gold();
  for (int round = 0; round < 2; ++round) this->PlayRound();
  EXPECT_NE(this->server.gold(), before) << "the bots bet against the bank";
  EXPECT_NE(this->standIn()->banker(), &this->server.account());
  EXPECT_FALSE(this->hall().IsBankerMyself());
  EXPECT_EQ(this->BankerLabel(), _txt("申请上庄"));

  this->PlayRound();
  this->LeaveHall();
}

// Every chip of the room on the areas, rounds won and lost, and no bet while the player banks.
TYPED_TEST(HallPlay, BetsWithEachChipWinsAndLosesWithTheGoldInStep) {
  this->script().bankerRounds = 1;
  this->script().bankerStandsUp = true;
  this->EnterHall();
  standin::Account& me = this->server.account();
  const std::vector<int64_t> chips = this->standIn()->chipValues();
  ASSERT_EQ(chips.size(), 5u);

  this->AwaitStandIn(TestFixture::StandInPhase::Betting);
  this->Advance(0.5s);
  for (int chip = 1; chip <= 5; ++chip) {
    this->Tap(Format("BtnBet_%d", chip));
    this->Tap(Format("Area_%d", chip % 4 + 1));
    this->Advance(0.3s);
  }
  EXPECT_EQ(this->server.Count(TestFixture::kCommands.bet), 5);
  for (int area = 1; area <= 4; ++area) {
    int64_t own = 0;
    for (int chip = 1; chip <= 5; ++chip) own += chip % 4 + 1 == area ? chips[chip - 1] : 0;
    EXPECT_EQ(this->standIn()->OnArea(me, area), own) << "area " << area;
    EXPECT_EQ(this->Label(Format("ChipsTotal_%d/MyNumber", area)), numberFormat(own))
        << "area " << area;
  }
  this->ExpectGoldInStep();
  this->PlayRound();

  // The smallest chip on one area a round, until a round is won and another lost.
  bool hasWon = false;
  bool hasLost = false;
  for (int round = 0; round < 12 && !(hasWon && hasLost); ++round) {
    this->AwaitStandIn(TestFixture::StandInPhase::Betting);
    this->Advance(0.5s);
    const int64_t before = this->server.gold();
    this->Tap("BtnBet_1");
    this->Tap(Format("Area_%d", round % 4 + 1));
    this->Advance(0.3s);
    ASSERT_EQ(this->server.gold(), before - chips[0]);
    SCOPED_TRACE(Format("round %d", round));
    this->PlayRound();
    hasWon = hasWon || this->server.gold() > before;
    hasLost = hasLost || this->server.gold() < before;
  }
  EXPECT_TRUE(hasWon && hasLost);

  // While he banks his chips are locked, and a tap on an area bets nothing.
  this->AwaitStandIn(TestFixture::StandInPhase::Betting);
  this->TapBankerSubmit();
  this->AwaitStandIn(TestFixture::StandInPhase::Dealing);
  this->AwaitStandIn(TestFixture::StandInPhase::Betting);
  this->Advance(0.5s);
  ASSERT_EQ(this->standIn()->banker(), &me);
  const int bets = this->server.Count(TestFixture::kCommands.bet);
  this->Tap("BtnBet_2");
  this->Tap("Area_2");
  this->Advance(0.3s);
  EXPECT_EQ(this->server.Count(TestFixture::kCommands.bet), bets);
  this->PlayRound();
  this->PlayRound();
  EXPECT_NE(this->standIn()->banker(), &me);
  // The notice of the banker's change goes before he leaves.
  this->PlayRound();
  this->LeaveHall();
}

// Seated and without a seat: a tip, the list of those without seats, a prop, chat, a stand-up.
TYPED_TEST(HallPlay, TipsSitsThrowsAPropChatsAndStandsUpWithTheGoldInStep) {
  this->script().crowd = 14;
  this->EnterHall();
  standin::Account& me = this->server.account();
  const auto say = [this](std::string_view line) {
    this->Tap("BtnChat");
    this->Advance(0.5s);
    this->Type("ChatInput", line);
    this->Tap("BtnSend");
    this->Advance(0.5s);
  };
  // Without a seat the player tips, and his line is his own.
  this->Pays(TestFixture::kCommands.tip, [this] { this->Tap("IconLove"); });
  say("Halo semua");
  EXPECT_EQ(this->server.Count(TestFixture::kCommands.chat), 0);
  EXPECT_EQ(this->Label("PropLayer/Message"), "Halo semua");

  this->Tap("NoSeatUsers");
  this->Advance(1s);
  this->Shot(Format("hall-%s-play-noseat", GameCode(TypeParam::kGame)));
  for (int drag = 0; drag < 2; ++drag) {
    this->Drag("PlayerList", {0, 1500});
    this->Advance(1s);
  }
  EXPECT_GE(this->server.Count(TestFixture::kCommands.noSeatList), 2) << "a second page";
  EXPECT_TRUE(this->IsShown("Player_15"));
  this->Back();
  this->Advance(0.5s);

  this->Tap("PlayerSeat_3");
  ASSERT_TRUE(this->AdvanceUntil([&] { return this->standIn()->SeatOf(me) == 3; }, 5s));
  this->Advance(0.5s);
  this->ExpectGoldInStep();
  say("Siapa bandar?");
  EXPECT_EQ(this->server.Count(TestFixture::kCommands.chat), 1);
  this->Shot(Format("hall-%s-play-seated", GameCode(TypeParam::kGame)));

  this->Pays(TestFixture::kCommands.propToPlayer, [this] {
    this->Tap("PlayerSeat_2");
    this->Choose("UserBox/Prop_2");
  });
  this->PlayRound();

  this->TapInMenu("BtnStandup");
  if (this->IsShown("BtnSubmit")) this->Choose("BtnSubmit");
  ASSERT_TRUE(
      this->AdvanceUntil([&] { return this->standIn()->SeatOf(me) == standin::kNoHallSeat; }, 5s));
  this->Advance(0.5s);
  EXPECT_FALSE(this->IsShown("PlayerSeat_3/PlayerName"));
  this->ExpectGoldInStep();
  this->PlayRound();
  this->LeaveHall();
}

// A kick-out for an upgrade offers any room of the hall's game; another one the same room.
TYPED_TEST(HallPlay, IsKickedOutAndComesBack) {
  for (const int reason : {KICKOUT_SERVER_RETIRED, KICKOUT_TIMEOUT}) {
    this->EnterHall();
    this->PlayRound();
    const int roomId = this->standIn()->id();
    this->KickOutAndPlayOn(reason);
    EXPECT_EQ(this->server.template Last<LoginRoomReqMsg>().room_id(),
              reason == KICKOUT_SERVER_RETIRED ? 0 : roomId);
    EXPECT_EQ(Where().type, TypeParam::kGame);
    this->PlayRound();
    this->LeaveHall();
  }
}

// The hall lets the player go, but its answer is lost: he is out of the room and still sees it.
// His next leave is answered from outside the room, and takes him to the lobby.
TYPED_TEST(HallPlay, LeavesAgainWhenTheAnswerWasLost) {
  this->EnterHall();
  this->server.Drop(TestFixture::kCommands.leaveReply);
  this->TapInMenu("BtnLeave");
  if (this->IsShown("BtnSubmit")) this->Choose("BtnSubmit");
  this->Advance(3s);
  EXPECT_EQ(this->standIn(), nullptr);
  ASSERT_NE(Games().GetCurrentGame(), nullptr);
  this->server.Restore(TestFixture::kCommands.leaveReply);
  this->LeaveHall();
}

}  // namespace
}  // namespace meja
