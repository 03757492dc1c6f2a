// Both banker halls: the entry, the phases, the result's timeline, the kick-out and the leave.
#include "Common/EventMessage.h"
#include "Common/SoundName.h"
#include "Controller/Dialog/Room/AccountCtrl.h"
#include "Controller/GameLoadingCtrl.h"
#include "Game99H/ScriptedHall.h"
#include "GameBase/BankerHall/HallTotalControl.h"
#include "Host/Runtime/EventBus.h"
#include "Host/Scene/Markup.h"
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

// What arrives while the scene loads follows the sync; a close during the load drops it.
TYPED_TEST(HallVisit, APushDuringTheLoadFollowsTheSync) {
  this->AskForRoom(TypeParam::kGame, TestFixture::kRoomId);
  this->server.Push(TestFixture::kCommands.loginSuccess,
                    this->Room({}, TypeParam::TABLE_STATE_WAITING, 2));
  this->StartsBetting(12);
  EXPECT_FALSE(this->hall().IsReady());
  this->AdvanceUntil([this] { return this->hall().IsReady(); });
  EXPECT_EQ(this->hall().phase(), TestFixture::Phase::Bet);
  this->Frame();
  EXPECT_EQ(this->Label("PromptLabel"), _txt("请下注") + ":11s");
  this->Leave();
  this->ExpectNothingLeft();

  this->server.Push(TestFixture::kCommands.loginSuccess, this->Room({}));
  this->StartsGame();
  Games().Close();
  this->Advance(1s);
  EXPECT_EQ(this->hall().phase(), TestFixture::Phase::None);
  this->ExpectNothingLeft();
}

// A leave in the middle of the result stops it: nothing comes late.
TYPED_TEST(HallVisit, ALeaveDuringTheResultLeavesNothing) {
  for (const typename TestFixture::Duration leaveAt : {3.0s, 7.5s}) {
    this->Join(this->Room({}, TypeParam::TABLE_STATE_BETTING, 1));
    auto result = this->Result();
    result.set_show_time(0);
    this->EndsRound(result);
    this->Advance(leaveAt);
    Games().Close();
    this->ExpectNothingLeft();
    this->Advance(10s);
    EXPECT_FALSE(this->IsResultOpen());
  }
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

// A tap that cannot bet now flickers the prompt; another during the flicker changes nothing.
TYPED_TEST(HallVisit, ThePromptFlickersOnceForTapsInQuickSuccession) {
  this->Join(this->Room({}, TypeParam::TABLE_STATE_WAITING, 5));
  const auto tint = [this] { return this->Widget("PromptLabel").Get("color").Text(); };
  EXPECT_EQ(tint(), "#ffffff");
  this->hall().prompt().FlickerPromptLabel();
  this->Advance(0.5s);
  EXPECT_EQ(tint(), "#ffff00");
  this->hall().prompt().FlickerPromptLabel();
  this->Advance(0.4s);
  EXPECT_EQ(tint(), "#ffffff");
  this->hall().prompt().FlickerPromptLabel();
  this->Frame();
  EXPECT_EQ(tint(), "#ffff00");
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

  // On the banker's seat his gain is the banker's, and the areas show him no result lines.
  this->Hear(TestFixture::kCommands.loginSuccess,
             this->Room({this->Me(0)}, TypeParam::TABLE_STATE_BETTING, 1));
  ASSERT_TRUE(this->hall().IsBankerMyself());
  auto banked = this->Result();
  banked.set_banker_addmoney(500);
  banked.mutable_winarea_info(0)->set_win_money(-5'000);
  this->EndsRound(banked);
  this->Advance(TestFixture::kLegs);
  EXPECT_EQ(this->results_.size(), 3u);
  EXPECT_EQ(this->results_.back(), std::pair(true, TypeParam::kGame));
  EXPECT_FALSE(this->IsShown("ChipsTotal_1/MyAccount"));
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

// Each area tells the player, as its hand opens, what it brought him; the hit pool marks the areas
// whose hands hit it, and the next round clears it all.
TYPED_TEST(HallVisit, TheAreasShowTheirResultsAndBigWins) {
  auto room = this->Room({}, TypeParam::TABLE_STATE_BETTING, 1);
  for (const int area : {1, 2, 3}) {
    auto& bets = *room.add_area_info();
    bets.set_area_id(area);
    bets.set_all_money(40'000 * area);
    bets.set_own_money(area < 3 ? 5'000 : 0);
  }
  this->Join(room);
  EXPECT_EQ(this->Label("ChipsTotal_3/AllNumber"), Figures("120,000"));
  EXPECT_EQ(this->Label("ChipsTotal_2/MyNumber"), Figures("5,000"));
  EXPECT_FALSE(this->IsShown("ChipsTotal_3/MyNumber"));
  EXPECT_FALSE(this->IsShown("ChipsTotal_4/AllNumber"));

  auto result = this->Result();
  result.mutable_winarea_info(0)->set_win_money(-5'000);
  result.mutable_winarea_info(1)->set_win_money(10'000);
  result.mutable_winarea_info(2)->set_win_money(0);
  for (const int hand : {0, 2}) {
    auto& pot = *result.mutable_hit_pot()->add_pot_info();
    pot.set_area_id(hand);
    pot.set_pot_chips(8'000'000);
  }
  this->EndsRound(result);
  EXPECT_FALSE(this->IsShown("ChipsTotal_1/MyAccount"));
  this->Advance(1.5s);
  EXPECT_EQ(this->Label("ChipsTotal_1/MyAccount"), Figures("×2   -5,000"));
  EXPECT_FALSE(this->IsShown("ChipsTotal_2/MyAccount"));
  this->Advance(4.5s);
  EXPECT_EQ(this->Label("ChipsTotal_2/MyAccount"), Figures("×2   +10,000"));
  const bool isSamgong = TypeParam::kGame == GameType::GameSakongH;
  EXPECT_EQ(this->Label("ChipsTotal_3/MyAccount"),
            isSamgong ? StripMarkup(_txt("[00ffde]平局[-]")) : "×2   +0");
  EXPECT_EQ(this->Label("ChipsTotal_4/MyAccount"), "×2   " + _txt("没有下注"));
  EXPECT_EQ(this->Label("ChipsTotal_2/AllNumber"), "BIG WIN");
  EXPECT_EQ(this->Label("ChipsTotal_1/AllNumber"), Figures("40,000"));
  this->Shot(Format("hall-%s-area-results", GameCode(TypeParam::kGame)));

  this->Advance(8s);  // The legs, and the popup after them.
  this->StartsGame();
  for (const int area : {1, 2, 3, 4}) {
    for (const char* label : {"AllNumber", "MyNumber", "MyAccount"}) {
      EXPECT_FALSE(this->IsShown(Format("ChipsTotal_%s/%s", area, label)));
    }
  }
  this->Leave();
  this->ExpectNothingLeft();
}

// An area that the table lacks, from the sync or the result, shows nothing and counts as no bet.
TYPED_TEST(HallVisit, AnAreaThatTheTableLacksChangesNothing) {
  auto room = this->Room({}, TypeParam::TABLE_STATE_BETTING, 1);
  auto& stray = *room.add_area_info();
  stray.set_area_id(9);
  stray.set_all_money(40'000);
  stray.set_own_money(5'000);
  this->Join(room);
  EXPECT_EQ(this->hall().totals().ownBetMoney(), 0);
  auto result = this->Result();
  result.mutable_winarea_info(3)->set_area_id(9);
  result.mutable_winarea_info(3)->set_win_money(7'000);
  result.mutable_hit_pot()->add_pot_info()->set_area_id(9);
  this->EndsRound(result);
  this->Advance(7.5s);
  for (const int area : {1, 2, 3, 4}) {
    EXPECT_FALSE(this->IsShown(Format("ChipsTotal_%s/AllNumber", area)));
  }
  EXPECT_FALSE(this->IsShown("ChipsTotal_4/MyAccount"));
  // A result that lists fewer areas leaves the others without a line.
  this->Advance(4s);
  this->StartsGame();
  result = this->Result();
  result.mutable_winarea_info()->DeleteSubrange(2, 2);
  this->EndsRound(result);
  this->Advance(7.5s);
  EXPECT_TRUE(this->IsShown("ChipsTotal_2/MyAccount"));
  EXPECT_FALSE(this->IsShown("ChipsTotal_3/MyAccount"));
  this->Advance(6s);  // The legs, and the popup after them.
  this->Leave();
  this->ExpectNothingLeft();
}

// At Samgong a player without a seat who loses sees his money on his panel when he pays in, and
// also when the next round cuts the result short before that.
using SamgongVisit = HallVisit<SamgongHall>;
TEST_F(SamgongVisit, ALoserWithoutASeatSeesHisMoneyOnHisPanel) {
  for (const Duration cut : {7.5s, 3.0s}) {
    SCOPED_TRACE(Format("cut at %ss", cut.count()));
    Join(Room({}, SamgongHall::TABLE_STATE_BETTING, 1));
    const int64_t left = Player().money - 5'000;
    auto result = Result();
    auto& mine = *result.add_lose_info();
    mine.set_uid(Player().playerId);
    mine.set_seatid(-1);
    mine.add_lose_info()->set_area_id(1);
    mine.mutable_lose_info(0)->set_lose_money(5'000);
    mine.set_all_money(left);
    EndsRound(result);
    Advance(cut);
    if (cut < 7s) StartsGame();
    EXPECT_EQ(Label("PlayerSeat_7/LbChips"), numberFormat(left));
    EXPECT_EQ(Player().money, left);
    Advance(10s);
    Leave();
    ExpectNothingLeft();
  }
}

// What a cut-short result had still to apply comes at once: its history row, and at Samgong the
// money of those who paid in.
TYPED_TEST(HallVisit, ACutShortResultStillLeavesItsHistoryAndMoney) {
  this->Join(this->Room({this->Other(2)}, TypeParam::TABLE_STATE_BETTING, 1));
  this->Hear(TestFixture::kCommands.historyPush, typename TypeParam::LotteryHistroyPushMsg());
  auto result = this->Result();
  if constexpr (requires { result.add_lose_info(); }) {
    auto& loser = *result.add_lose_info();
    loser.set_uid(this->UidAt(2));
    loser.set_seatid(2);
    loser.set_all_money(1'000'000);
    auto& area = *loser.add_lose_info();
    area.set_area_id(1);
    area.set_lose_money(50'000);
  }
  this->EndsRound(result);
  this->Advance(3s);
  this->StartsGame();
  if constexpr (requires { result.add_lose_info(); }) {
    EXPECT_EQ(this->Label("PlayerSeat_2/LbChips"), "1M");
  }
  this->Tap("BtnRecord");
  this->Advance(0.5s);
  EXPECT_EQ(this->Widget("Records").Child("Record1/Record_2").Sprite(), "record_win");
  EXPECT_EQ(this->Widget("Records").Child("Record1/Record_1").Sprite(), "record_lose");
  this->Back();
  this->Advance(0.5s);
  this->Leave();
  this->ExpectNothingLeft();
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

// The room-entry overlay of a new request from the hall, such as the way back after a kick-out,
// goes with the hall when it closes: it leaves no timers and reports no failed entry over the
// lobby.
TYPED_TEST(HallVisit, ACloseDuringTheEntryOverlayTakesItAway) {
  this->Join(this->Room({}, TypeParam::TABLE_STATE_BETTING, 5));
  Games().LoginGame(TypeParam::kGame, TestFixture::kRoomId);
  ASSERT_TRUE(GameLoading().IsOpen());
  Games().Close();
  this->ExpectNothingLeft();
  EXPECT_FALSE(GameLoading().IsOpen());
  this->Advance(15s);
  EXPECT_FALSE(this->Sees(_txt("游戏加载失败！")));
}

}  // namespace
}  // namespace meja
