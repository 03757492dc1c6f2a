// Both banker halls: the entry, the phases, the result's timeline, the kick-out and the leave.
#include "Common/EventMessage.h"
#include "Common/SoundName.h"
#include "Controller/Dialog/Room/AccountCtrl.h"
#include "Controller/GameLoadingCtrl.h"
#include "Game99H/ScriptedHall.h"
#include "Host/Runtime/EventBus.h"
#include "Net/Proto/GlobalProtobuf.pb.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "Support/HeardSounds.h"

namespace meja {
namespace {

template <class Hall>
class HallVisit : public ScriptedHall<Hall> {
 protected:
  using Base = ScriptedHall<Hall>;
  using Phase = typename Hall::Ctrl::Phase;

  void SetUp() override {
    Base::SetUp();
    Bus().Listen(scope_, EventMessage::Game_Result,
                 [this](bool isWin, GameType type) { results_.emplace_back(isWin, type); });
  }

  bool IsResultOpen() { return Module<AccountCtrl>().IsOpen(); }
  // When the result legs start: the hands have opened, and at Samgong the losers have paid in.
  using Duration = ClientTest::Duration;
  static constexpr Duration kLegs = Hall::kGame == GameType::Game99H ? 7.05s : 8.05s;
  // When the popup opens: the legs of a table without chips end two seconds after they start.
  static constexpr Duration kPopup = kLegs + 2s;

  Scope scope_;
  std::vector<std::pair<bool, GameType>> results_;
};

TYPED_TEST_SUITE(HallVisit, BankerHalls);

TYPED_TEST(HallVisit, EntersShowsThePhaseAndLeaves) {
  this->Join(this->Room({this->Other(2), this->Other(5)}, TypeParam::TABLE_STATE_BETTING, 12));
  EXPECT_EQ(this->hall().phase(), TestFixture::Phase::Bet);
  EXPECT_EQ(this->Label("TableInfo"), Format(_txt("房间ID:%s"), TestFixture::kRoomId));
  this->Advance(2.5s);
  EXPECT_EQ(this->Label("PromptLabel"), _txt("请下注") + ":9s");
  EXPECT_TRUE(this->IsShown("BtnBanker"));
  EXPECT_EQ(this->Label("BtnBanker/BtnLabel"), _txt("申请上庄"));
  EXPECT_FALSE(this->IsShown("BtnPay"));
  this->Shot(Format("hall-%s-betting", GameCode(TypeParam::kGame)));

  this->Leave();
  EXPECT_EQ(this->server.Count(TestFixture::kCommands.leave), 1);
  this->ExpectNothingLeft();
}

TYPED_TEST(HallVisit, ASyncOutsideTheRoundKeepsThePhaseAndShowsNoNumber) {
  this->Join(this->Room({}, TypeParam::TABLE_STATE_BETTING, 6));
  auto room = this->Room({}, TypeParam::TABLE_STATE_LOTTERY, 9);
  this->Hear(TestFixture::kCommands.loginSuccess, room);
  this->Advance(1s);
  EXPECT_EQ(this->hall().phase(), TestFixture::Phase::Bet);
  EXPECT_EQ(this->Label("PromptLabel"), _txt("即将开始"));
  this->Leave();
  this->ExpectNothingLeft();
}

// The betting's last seconds sound once as the count passes 4, and again in the next betting that
// starts with 4 or more; the count stops at 0 and keeps its text.
TYPED_TEST(HallVisit, TheCountdownWarnsOnceAndStopsAtZero) {
  const auto heard = HeardSounds::Listen();
  this->Join(this->Room({}, TypeParam::TABLE_STATE_WAITING, 2));
  const auto warnings = [&] { return std::ranges::count(heard->effects, SoundName::Countdown2); };
  this->StartsBetting(10);
  EXPECT_EQ(this->hall().phase(), TestFixture::Phase::Bet);
  this->Advance(5.5s);
  EXPECT_EQ(warnings(), 0);
  this->Advance(1s);
  EXPECT_EQ(warnings(), 1);
  this->Advance(5s);
  EXPECT_EQ(warnings(), 1);
  EXPECT_EQ(this->Label("PromptLabel"), _txt("请下注") + ":0s");

  // A dealing whose count is seen at 4 or more readies the warning for a betting that starts
  // inside its last seconds.
  this->StartsGame(5);
  this->Frame();
  this->StartsBetting(4);
  this->Frame();
  EXPECT_EQ(warnings(), 2);
  this->Leave();
  this->ExpectNothingLeft();
}

TYPED_TEST(HallVisit, TheResultOpensTheHandsThenPaysAndShowsThePopup) {
  this->Join(this->Room({this->Other(1)}, TypeParam::TABLE_STATE_BETTING, 1));
  auto result = this->Result();
  result.set_add_momey(-5'000);
  this->EndsRound(result);
  EXPECT_EQ(this->hall().phase(), TestFixture::Phase::Result);
  EXPECT_EQ(this->Label("PromptLabel"), _txt("正在结算") + ":14s");
  this->Advance(TestFixture::kPopup - 0.2s);
  EXPECT_FALSE(this->IsResultOpen());
  this->Advance(0.3s);
  EXPECT_TRUE(this->IsResultOpen());
  this->Shot(Format("hall-%s-result", GameCode(TypeParam::kGame)));
  EXPECT_EQ(this->results_, (std::vector<std::pair<bool, GameType>>{{false, TypeParam::kGame}}));
  EXPECT_EQ(GetGameData(Player().gameInfo, TypeParam::kGame)->won_times, 3);

  // A result that the server keeps quiet about opens nothing.
  this->StartsGame();
  result.set_is_show(0);
  this->EndsRound(result);
  this->Advance(TestFixture::kPopup);
  EXPECT_FALSE(this->IsResultOpen());
  this->Leave();
  this->ExpectNothingLeft();
}

// A round that the player sat out is no win, whatever he won before; a banker's result is his
// own gain at seat 0.
TYPED_TEST(HallVisit, TheResultReportsOnlyThisRoundsGain) {
  this->Join(this->Room({this->Me(3)}, TypeParam::TABLE_STATE_BETTING, 1));
  auto won = this->Result();
  auto& winner = *won.mutable_winarea_info(1)->add_winuser_info();
  winner.set_uid(Player().playerId);
  winner.set_seatid(3);
  winner.set_win_momey(20);
  winner.set_add_momey(20);
  winner.set_all_momey(Player().money + 20);
  this->EndsRound(won);
  this->Advance(TestFixture::kLegs);
  this->StartsGame();
  this->EndsRound(this->Result());
  this->Advance(TestFixture::kLegs);
  EXPECT_EQ(this->results_, (std::vector<std::pair<bool, GameType>>{{true, TypeParam::kGame},
                                                                    {false, TypeParam::kGame}}));
  this->Advance(6s);
  this->Leave();
  this->ExpectNothingLeft();
}

// A game start or a sync cuts a result short at any time: the popup never comes, and the result
// is reported once.
TYPED_TEST(HallVisit, ANewRoundOrASyncCutsTheResultShort) {
  for (const typename TestFixture::Duration cut : {3s, 9s}) {
    for (const bool isSync : {false, true}) {
      this->Join(this->Room({}, TypeParam::TABLE_STATE_BETTING, 1));
      this->results_.clear();
      this->EndsRound(this->Result());
      this->Advance(cut);
      const bool wasOpen = this->IsResultOpen();
      if (isSync) {
        this->Hear(TestFixture::kCommands.loginSuccess,
                   this->Room({}, TypeParam::TABLE_STATE_WAITING, 3));
      } else {
        this->StartsGame();
      }
      EXPECT_EQ(this->hall().phase(), TestFixture::Phase::Start);
      this->Advance(10s);
      if (!wasOpen) {
        EXPECT_FALSE(this->IsResultOpen()) << "cut at " << cut.count() << "s";
      }
      EXPECT_EQ(this->results_.size(),
                isSync && cut < TestFixture::kLegs && TypeParam::kGame == GameType::GameSakongH
                    ? 0u
                    : 1u);
      this->Leave();
      this->ExpectNothingLeft();
    }
  }
}

TYPED_TEST(HallVisit, AKickOutOffersTheSameRoomOrAfterAnUpgradeAnyRoom) {
  for (const int reason : {KICKOUT_SERVER_RETIRED, KICKOUT_TIMEOUT}) {
    this->Join(this->Room({}, TypeParam::TABLE_STATE_BETTING, 5));
    TickoutRoomPushMsg push;
    push.set_reson(reason);
    push.set_user_money(3'000'000);
    this->Hear(GameServerCmd::Kickout_Room_Push, push);
    EXPECT_EQ(Player().money, 3'000'000);
    EXPECT_TRUE(this->Sees(_txt(reason == KICKOUT_SERVER_RETIRED ? "重新进入" : "再玩会儿")));
    this->Choose("BtnCancel");
    EXPECT_EQ(this->server.template Last<LoginRoomReqMsg>().game_id(), GameId(TypeParam::kGame));
    EXPECT_EQ(this->server.template Last<LoginRoomReqMsg>().room_id(),
              reason == KICKOUT_SERVER_RETIRED ? 0 : TestFixture::kRoomId);
    this->Hear(TestFixture::kCommands.loginSuccess, this->Room({}));
    EXPECT_FALSE(GameLoading().IsOpen());
    this->Leave();
    this->ExpectNothingLeft();
  }
}

}  // namespace
}  // namespace meja
