// Both dice games played against the stand-in's own rooms, over the real wire, from the lobby's
// tiles: rounds with its bots, the kick-outs and the way back in, a new login while the payout
// runs. The gold that the player sees, the player's record and the stand-in's ledger agree after
// every round and after the leave.
#include "Common/Functions.h"
#include "Common/Whereabouts.h"
#include "Controller/Dialog/Room/AccountCtrl.h"
#include "Controller/GameCtrl.h"
#include "GameHilo/ScriptedDice.h"
#include "Net/Proto/GlobalProtobuf.pb.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "Support/AreaRoomPlay.h"
#include "standin/Tables/DiceRoom.h"

namespace meja {
namespace {

template <class Game>
class DicePlay : public AreaRoomPlay {
 protected:
  using Phase = dice::DiceCtrl::Phase;
  using StandInPhase = standin::DiceRoom::Phase;

  // The whole application, from its lobby.
  void SetUp() override {
    OnlineTest::SetUp();
    EnterLobby();
    script().chatter = false;
    script().botsMove = false;
    script().botSeats = std::vector{1, 4};
    script().crowd = 3;
  }

  standin::DiceScript& script() { return server.State<standin::DiceScript>(); }
  standin::DiceRoom* standIn() { return standin::DiceRoom::Of(server, server.account()); }
  typename Game::Ctrl& game() { return Module<typename Game::Ctrl>(); }

  void EnterRoom() {
    Enter(Game::kGame, 0, 1);
    ASSERT_NE(standIn(), nullptr);
  }

  void AwaitPhase(Phase phase) {
    EXPECT_TRUE(AdvanceUntil([&] { return game().phase() == phase; }, 60s))
        << static_cast<int>(phase);
  }
  // Until the stand-in's room is in that phase.
  void AwaitStandIn(StandInPhase phase) {
    ASSERT_TRUE(AdvanceUntil([&] { return standIn() && standIn()->phase() == phase; }, 90s));
  }
  // Plays a round to its end: the result's payout and box are over once the next cup shakes.
  void PlayRound() {
    AwaitStandIn(StandInPhase::Settling);
    AwaitStandIn(StandInPhase::Shaking);
    Advance(0.5s);
    ExpectGoldInStep();
  }

  // The player's gold where the table shows it: at sic-bo his own seat, in the hall his own-info
  // panel, and his seat too while he has one.
  void ExpectGoldInStep() {
    if (Game::kGame == GameType::BigSmall) {
      EXPECT_EQ(Player().money, server.gold());
      EXPECT_EQ(Label("PlayerSeat_0/PlayerGold"), numberFormat(server.gold()));
      return;
    }
    ExpectPanelAndSeatGold(6);
  }

  // A round to its end, with a look at the payout's flights, the result box and the history.
  void PlayRoundAndLook(std::string_view name) {
    AwaitStandIn(StandInPhase::Settling);
    Advance(5.5s);
    Shot(Format("dice-%s-play-%s-payout", GameCode(Game::kGame), name));
    ASSERT_TRUE(AdvanceUntil([this] { return Module<AccountCtrl>().IsOpen(); }, 10s));
    Advance(0.5s);
    Shot(Format("dice-%s-play-%s-box", GameCode(Game::kGame), name));
    PlayRound();
    Advance(2s);  // After the start banner.
    const double closedAt = Widget("RecordList").Position().x;
    const auto isOpen = [&] { return Widget("RecordList").Position().x > closedAt; };
    Tap(Game::kGame == GameType::BigSmall ? "RecordListBtn" : "BtnRecord");
    Advance(0.5s);
    ASSERT_TRUE(isOpen()) << "the history opens";
    Shot(Format("dice-%s-play-history", GameCode(Game::kGame)));
    Back();
    Advance(0.5s);
    EXPECT_FALSE(isOpen());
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
  void Say(std::string_view line) {
    Tap("BtnChat");
    Advance(0.5s);
    Type("ChatInput", line);
    Tap("BtnSend");
    Advance(0.5s);
  }

  // Taps a chip and an area, and lets the answer come.
  void BetOn(int chip, int area) {
    Tap(Format("BtnBet_%d", chip));
    Tap(Format("Area_%d", area));
    Advance(0.3s);
  }

  // The sic-bo table's back button, or the hall's menu.
  void TapLeave() {
    if (Game::kGame == GameType::BigSmall) return Tap("BtnBack");
    TapInMenu("BtnLeave");
  }
  void LeaveRoom() {
    TapLeave();
    if (IsShown("BtnSubmit")) Choose("BtnSubmit");
    ExpectLeftWithTheGold();
  }
};

TYPED_TEST_SUITE(DicePlay, DiceGames);

// The lobby's tile leads to the game's own room, whose rounds run their phases.
TYPED_TEST(DicePlay, EntersFromItsTileWatchesRoundsAndLeavesWithTheGold) {
  ASSERT_TRUE(this->EnterByLobbyTile(TypeParam::kGame));
  ASSERT_NE(this->standIn(), nullptr);
  this->ExpectGoldInStep();

  for (const auto phase : {TestFixture::Phase::Start, TestFixture::Phase::Bet,
                           TestFixture::Phase::Result, TestFixture::Phase::Start}) {
    this->AwaitPhase(phase);
  }
  this->ExpectGoldInStep();
  this->PlayRound();
  this->LeaveRoom();
}

// A kick-out offers any room of the game again, except in the hall after another reason than an
// upgrade: there the player asks for the same room.
TYPED_TEST(DicePlay, IsKickedOutAndComesBack) {
  for (const int reason : {KICKOUT_SERVER_RETIRED, KICKOUT_TIMEOUT}) {
    SCOPED_TRACE(reason);
    this->EnterRoom();
    this->PlayRound();
    const int roomId = this->standIn()->id();
    this->KickOutAndPlayOn(reason);
    const bool keepsRoom =
        TypeParam::kGame == GameType::ExtendH && reason != KICKOUT_SERVER_RETIRED;
    EXPECT_EQ(this->server.template Last<LoginRoomReqMsg>().room_id(), keepsRoom ? roomId : 0);
    EXPECT_EQ(Where().type, TypeParam::kGame);
    this->PlayRound();
    this->LeaveRoom();
  }
}

// The connection drops while the cup opens and the payout runs; the new login's sync replaces
// the round, so no old result pays out or shows its box on the synced table.
TYPED_TEST(DicePlay, LogsInAgainInTheMiddleOfThePayout) {
  this->EnterRoom();
  this->PlayRound();
  const int roomId = this->standIn()->id();
  for (const auto into : {1s, 6s}) {
    SCOPED_TRACE(into.count());
    this->AwaitStandIn(TestFixture::StandInPhase::Settling);
    this->Advance(into);
    ASSERT_EQ(this->game().phase(), TestFixture::Phase::Result);
    const int logins = this->server.Count(GameServerCmd::Login_Room_Req);
    this->server.DropConnection();
    ASSERT_TRUE(this->AdvanceUntil(
        [&] { return this->server.Count(GameServerCmd::Login_Room_Req) > logins; }, 30s));
    ASSERT_TRUE(this->AdvanceUntil([&] { return this->standIn() != nullptr; }, 10s));
    this->Advance(1s);
    EXPECT_EQ(Games().GetCurrentGame()->RoomId(), roomId);
    EXPECT_EQ(this->game().phase(), TestFixture::Phase::Result);
    this->ExpectGoldInStep();
    this->PlayRound();
  }
  this->LeaveRoom();
}

// Every chip of the room on the areas, rounds won and lost, a bet up to the round's limit, and a
// leave that asks first while a bet stands.
TYPED_TEST(DicePlay, BetsWithEachChipWinsLosesAndReachesTheLimitWithTheGoldInStep) {
  this->server.account().gold.Set(500'000'000);
  this->EnterRoom();
  standin::Account& me = this->server.account();
  const std::vector<int64_t> chips = this->standIn()->chipValues();
  const int areas = this->standIn()->areaCount();
  this->AwaitStandIn(TestFixture::StandInPhase::Betting);
  this->Advance(0.5s);
  std::vector<int64_t> own(areas + 1);
  for (int chip = 1; chip <= TypeParam::kChips; ++chip) {
    const int area = chip % areas + 1;
    this->BetOn(chip, area);
    own[area] += chips[chip - 1];
  }
  EXPECT_EQ(this->server.Count(GameServerCmd::Player_Bet_Req), TypeParam::kChips);
  for (int area = 1; area <= areas; ++area) {
    EXPECT_EQ(this->standIn()->OnArea(me, area), own[area]) << "area " << area;
    if (own[area] > 0) {
      EXPECT_EQ(this->Label(Format("ChipsTotal_%d/Number", area)), numberString(own[area]))
          << "area " << area;
    }
  }
  this->Advance(1s);
  this->Shot(Format("dice-%s-play-bets", GameCode(TypeParam::kGame)));
  this->ExpectGoldInStep();
  this->PlayRound();

  // The smallest chip on area 1, small at sic-bo and the fish in the hall: one, two and three win
  // it, and four, five and six lose it.
  for (const bool wins : {true, false}) {
    SCOPED_TRACE(wins ? "won" : "lost");
    this->script().dice.push_back(wins ? standin::Dice{1, 2, 3} : standin::Dice{4, 5, 6});
    this->AwaitStandIn(TestFixture::StandInPhase::Betting);
    this->Advance(0.5s);
    const int64_t before = this->server.gold();
    this->BetOn(1, 1);
    ASSERT_EQ(this->server.gold(), before - chips[0]);
    this->PlayRoundAndLook(wins ? "won" : "lost");
    EXPECT_EQ(this->server.gold() > before, wins);
  }

  // The largest chip until the round's limit is reached: then no chip is offered, and a tap on an
  // area says so and sends nothing.
  this->AwaitStandIn(TestFixture::StandInPhase::Betting);
  this->Advance(0.5s);
  const int64_t limit = this->standIn()->RemainingBet(me);
  const int64_t largest = chips[TypeParam::kChips - 1];
  for (int64_t bet = 0; bet + largest <= limit; bet += largest) this->BetOn(TypeParam::kChips, 1);
  EXPECT_EQ(this->standIn()->OnArea(me, 1), limit / largest * largest);
  const int bets = this->server.Count(GameServerCmd::Player_Bet_Req);
  EXPECT_FALSE(this->TryTap(this->Widget("BtnBet_1")));
  this->Tap("Area_2");
  this->Advance(0.1s);
  EXPECT_TRUE(this->IsShown("PromptLabel1"));
  EXPECT_EQ(this->server.Count(GameServerCmd::Player_Bet_Req), bets);
  this->ExpectGoldInStep();

  // The bet stands, so the leave asks first; staying keeps the player at the table.
  this->TapLeave();
  ASSERT_TRUE(this->IsShown("BtnSubmit"));
  this->Choose("BtnCancel");
  EXPECT_NE(Games().GetCurrentGame(), nullptr);
  this->PlayRound();
  this->LeaveRoom();
}

using SicBoPlay = DicePlay<SicBo>;
using FishPrawnCrabPlay = DicePlay<FishPrawnCrab>;

// At sic-bo the stand-in seats the player; he tips the dealer, throws a prop at a bot and chats.
TEST_F(SicBoPlay, TipsThrowsAPropAndChatsFromTheSeatThatTheTableGave) {
  EnterRoom();
  standin::Account& me = server.account();
  const int seat = standIn()->SeatOf(me);
  ASSERT_NE(seat, standin::kNoDiceSeat);
  EXPECT_EQ(Label("PlayerSeat_0/PlayerName"), me.name);
  ExpectGoldInStep();
  Pays(GameServerCmd::Give_Tip_Req, [this] { Tap("IconLove"); });
  Say("Besar!");
  EXPECT_EQ(server.Count(GameServerCmd::RoomChat_Msg_Req), 1);
  // Seat 1 of the stand-in is a bot's; the table shows it turned.
  const int place = (1 - seat + SicBo::kSeats) % SicBo::kSeats;
  Pays(GameServerCmd::Prop_ToPlayer_Req, [&] {
    Tap(Format("PlayerSeat_%d", place));
    Choose("UserBox/Prop_2");
  });
  PlayRound();
  LeaveRoom();
}

// In the hall: without a seat the player tips and opens the list of those without seats; then he
// sits, throws a prop, chats and stands up again.
TEST_F(FishPrawnCrabPlay, TipsPagesTheCrowdSitsThrowsAPropAndStandsUp) {
  script().crowd = 14;
  EnterRoom();
  standin::Account& me = server.account();
  Pays(GameServerCmd::Give_Tip_Req, [this] { Tap("IconLove"); });
  Say("Halo semua");
  EXPECT_EQ(server.Count(GameServerCmd::RoomChat_Msg_Req), 0) << "no chat without a seat";

  AwaitStandIn(StandInPhase::Betting);  // Clear of the start banner.
  Tap("NoSeatUsers");
  Advance(1s);
  Shot("dice-hall-play-noseat");
  for (int drag = 0; drag < 2; ++drag) {
    Drag("PlayerList", {0, 1500});
    Advance(1s);
  }
  EXPECT_GE(server.Count(GameServerCmd::NoSeat_UserList_Req), 2) << "a second page";
  EXPECT_TRUE(IsShown("Player_15"));
  Back();
  Advance(0.5s);
  PlayRound();

  Tap("PlayerSeat_3");
  ASSERT_TRUE(AdvanceUntil([&] { return standIn()->SeatOf(me) == 3; }, 5s));
  Advance(0.5s);
  ExpectGoldInStep();
  Say("Ikan!");
  EXPECT_EQ(server.Count(GameServerCmd::RoomChat_Msg_Req), 1);
  Pays(GameServerCmd::Prop_ToPlayer_Req, [this] {
    Tap("PlayerSeat_1");
    Choose("UserBox/Prop_2");
  });
  PlayRound();

  TapInMenu("BtnStandup");
  if (IsShown("BtnSubmit")) Choose("BtnSubmit");
  ASSERT_TRUE(AdvanceUntil([&] { return standIn()->SeatOf(me) == standin::kNoDiceSeat; }, 5s));
  Advance(0.5s);
  EXPECT_FALSE(IsShown("PlayerSeat_3/PlayerName"));
  ExpectGoldInStep();
  PlayRound();
  LeaveRoom();
}

}  // namespace
}  // namespace meja
