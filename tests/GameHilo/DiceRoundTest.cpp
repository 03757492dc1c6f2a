// Both dice games: the sync's phase, a round's pace on screen (cup, banner, alarm, prompt, finger),
// the result box, and the pushes that cut a result short.
#include <algorithm>

#include "Common/EventMessage.h"
#include "Common/PlayerCache.h"
#include "Common/SoundName.h"
#include "Controller/Dialog/Room/AccountCtrl.h"
#include "Controller/GameLoadingCtrl.h"
#include "GameBase/BankerHall/HallRoomControl.h"
#include "GameHilo/FingerControl.h"
#include "GameHilo/ScriptedDice.h"
#include "Host/Runtime/EventBus.h"
#include "Net/Proto/GlobalProtobuf.pb.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "Support/HeardSounds.h"

namespace meja {
namespace {

template <class Game>
class DiceRound : public ScriptedDice<Game> {
 protected:
  using Base = ScriptedDice<Game>;
  using Duration = ClientTest::Duration;

  void SetUp() override {
    Base::SetUp();
    heard_ = HeardSounds::Listen();
    Bus().Listen(scope_, EventMessage::Game_Result,
                 [this](bool isWin, GameType type) { results_.emplace_back(isWin, type); });
  }

  long Heard(std::string_view sound) const { return std::ranges::count(heard_->effects, sound); }
  std::string Prompt() { return this->Label("Prompt/PromptLabel"); }
  bool IsResultOpen() { return Module<AccountCtrl>().IsOpen(); }
  std::string Die(int index) {
    return this->Widget(Format("DiceCup/Dice%d", index)).Get("sprite").Text();
  }

  std::shared_ptr<HeardSounds> heard_;
  Scope scope_;
  std::vector<std::pair<bool, GameType>> results_;
};

TYPED_TEST_SUITE(DiceRound, DiceGames);

// Each room state of the sync, with what the table shows a frame later.
TYPED_TEST(DiceRound, TheSyncShowsTheRoomsPhase) {
  using Phase = typename TestFixture::Phase;
  struct Case {
    int roomStatus;
    Phase phase;
    const char* text;
    bool counts;
    bool alarm;
  };
  const Case cases[] = {{TestFixture::kBetting, Phase::Bet, "请下注", true, true},
                        {TestFixture::kSettling, Phase::Result, "正在结算", true, false},
                        {TestFixture::kShaking, Phase::Start, "准备下注", true, false},
                        {4, Phase::None, "即将开始", false, false}};
  for (const Case& c : cases) {
    this->Join(this->UsualRoom(c.roomStatus, 20));
    this->Advance(0.5s);
    EXPECT_EQ(this->game().phase(), c.phase) << c.roomStatus;
    EXPECT_EQ(this->Prompt(), _txt(c.text) + (c.counts ? ":19s" : "")) << c.roomStatus;
    EXPECT_EQ(this->IsShown("AlarmClock"), c.alarm) << c.roomStatus;
    if (c.alarm) {
      EXPECT_EQ(this->Label("AlarmClock/LbTime"), "19");
    }
    this->Leave();
    this->ExpectNothingLeft();
  }
}

TYPED_TEST(DiceRound, ARoundShakesCountsOpensAndShowsTheBox) {
  this->Join(this->UsualRoom(TestFixture::kWaiting, 0));
  this->StartsGame(6);
  EXPECT_EQ(this->game().phase(), TestFixture::Phase::Start);
  EXPECT_EQ(this->Heard(SoundName::Gamestart), 1);
  this->Advance(0.7s);
  this->Shot(Format("dice-%s-start", GameCode(TypeParam::kGame)));
  EXPECT_EQ(this->Prompt(), _txt("准备下注") + ":5s");
  EXPECT_EQ(this->Heard(SoundName::Diceshake), 0);
  this->Advance(2.3s);
  EXPECT_EQ(this->Heard(SoundName::Diceshake), 1);
  EXPECT_EQ(this->Widget("GameTips").Alpha(), 0);  // The banner is gone by now.
  this->Shot(Format("dice-%s-shaking", GameCode(TypeParam::kGame)));
  this->Advance(3s);

  this->StartsBetting(15);
  EXPECT_EQ(this->game().phase(), TestFixture::Phase::Bet);
  EXPECT_EQ(this->Heard(SoundName::Betstart), 1);
  this->Advance(1.2s);
  EXPECT_TRUE(this->IsShown("AlarmClock"));
  EXPECT_EQ(this->Label("AlarmClock/LbTime"), "13");
  this->Shot(Format("dice-%s-betting", GameCode(TypeParam::kGame)));
  this->Advance(8.5s);
  EXPECT_EQ(this->Heard(SoundName::Countdown), 0);
  this->Advance(0.5s);
  EXPECT_EQ(this->Heard(SoundName::Countdown), 1);
  // Another start while it runs replaces the time, and does not shake it again.
  this->StartsBetting(4);
  this->Advance(1s);
  EXPECT_EQ(this->Heard(SoundName::Countdown), 1);

  auto result = this->Result();
  result.set_add_momey(18'000);  // What the box tells the player he won in the round.
  this->EndsRound(result);
  EXPECT_EQ(this->game().phase(), TestFixture::Phase::Result);
  EXPECT_FALSE(this->IsShown("AlarmClock"));
  this->Advance(0.5s);
  EXPECT_EQ(this->Prompt(), _txt("正在结算") + ":14s");
  this->Advance(2.2s);
  EXPECT_EQ(this->Heard(SoundName::Diceopen), 1);
  EXPECT_EQ(this->Die(1), "point_2");
  EXPECT_EQ(this->Die(2), "point_3");
  EXPECT_EQ(this->Die(3), "point_5");
  EXPECT_FALSE(this->IsResultOpen());
  this->Shot(Format("dice-%s-result", GameCode(TypeParam::kGame)));
  // The box follows the payout, which takes two seconds on a table without chips.
  this->Advance(4s);
  EXPECT_TRUE(this->IsResultOpen());
  EXPECT_EQ(this->Label("LbGold"), Figures("+18,000"));
  this->Shot(Format("dice-%s-box", GameCode(TypeParam::kGame)));
  this->Advance(3.5s);
  EXPECT_FALSE(this->IsResultOpen());
  this->Leave();
  this->ExpectNothingLeft();
}

// The hall always knows the player's result, seated or not; sic-bo only while he sits.
TYPED_TEST(DiceRound, TheResultTellsWhetherThePlayerWon) {
  using Results = std::vector<std::pair<bool, GameType>>;
  const auto won = [](LotteryPushMsg result, int seatId) {
    auto& winner = *result.mutable_winarea_info(0)->add_winuser_info();
    winner.set_uid(Player().playerId);
    winner.set_seatid(seatId);
    winner.set_win_momey(20'000);
    winner.set_add_momey(10'000);
    winner.set_all_momey(Player().money + 10'000);
    return result;
  };
  const bool isHall = TypeParam::kGame == GameType::ExtendH;
  this->Join(this->UsualRoom(TestFixture::kBetting, 5));
  this->EndsRound(won(this->Result("D-1"), isHall ? -1 : 3));
  this->EndsRound(this->Result("D-2"));
  EXPECT_EQ(this->results_, (Results{{true, TypeParam::kGame}, {false, TypeParam::kGame}}));
  this->Leave();
  this->ExpectNothingLeft();

  // Without a seat of his own.
  this->results_.clear();
  this->Join(this->Room({this->Other(1)}));
  this->EndsRound(won(this->Result("D-3"), -1));
  EXPECT_EQ(this->results_, (isHall ? Results{{true, TypeParam::kGame}} : Results{}));
  this->Leave();
  this->ExpectNothingLeft();
}

// A sync while the round settles keeps the winning areas lit; one in any other state puts them out.
TYPED_TEST(DiceRound, ASyncWhileSettlingKeepsTheWinnersLit) {
  const auto isLit = [this] { return this->Widget("Bet_Table/Area_1/Sprite").Alpha() == 1; };
  this->Join(this->UsualRoom(TestFixture::kBetting, 3));
  this->EndsRound(this->Result("D-1"));
  this->Advance(5s);
  ASSERT_TRUE(isLit());
  this->Hear(TypeParam::kLogin, this->UsualRoom(TestFixture::kSettling, 8));
  EXPECT_TRUE(isLit());
  this->Hear(TypeParam::kLogin, this->UsualRoom(TestFixture::kWaiting, 0));
  EXPECT_FALSE(isLit());
  this->Leave();
  this->ExpectNothingLeft();
}

// `is_show` 0 shows no box; a result that the server sends twice is taken once.
TYPED_TEST(DiceRound, NoBoxWithoutShowAndNoSecondTakeOfOneResult) {
  this->Join(this->UsualRoom(TestFixture::kBetting, 5));
  auto hidden = this->Result("D-7");
  hidden.set_is_show(0);
  this->EndsRound(hidden);
  this->Advance(5s);
  EXPECT_FALSE(this->IsResultOpen());

  this->EndsRound(this->Result("D-8"));
  this->Advance(7s);
  EXPECT_TRUE(this->IsResultOpen());
  this->Advance(4s);
  EXPECT_FALSE(this->IsResultOpen());
  this->EndsRound(this->Result("D-8"));
  this->Advance(5s);
  EXPECT_FALSE(this->IsResultOpen());
  EXPECT_EQ(this->Heard(SoundName::Diceopen), 2);
  this->Leave();
  this->ExpectNothingLeft();
}

// A round start one second after the result stops the opening, and one six seconds after it the
// payout; a sync (a re-login) does the same at either time, and so does a second result. Nothing of
// the cut result shows later: no box, no dice opening again.
TYPED_TEST(DiceRound, WhatCutsAResultShortDropsItsBox) {
  using Duration = typename TestFixture::Duration;
  enum class Cut { Start, Sync, SecondResult };
  for (const Cut cut : {Cut::Start, Cut::Sync, Cut::SecondResult}) {
    for (const Duration after : {Duration(1s), Duration(6s)}) {
      this->Join(this->UsualRoom(TestFixture::kBetting, 3));
      this->EndsRound(this->Result("D-1"));
      this->Advance(after);
      EXPECT_FALSE(this->IsResultOpen());
      this->heard_->effects.clear();
      switch (cut) {
        case Cut::Start:
          this->StartsGame();
          EXPECT_EQ(this->game().phase(), TestFixture::Phase::Start);
          break;
        case Cut::Sync:
          this->Hear(TypeParam::kLogin, this->UsualRoom(TestFixture::kBetting, 10));
          EXPECT_EQ(this->game().phase(), TestFixture::Phase::Bet);
          break;
        case Cut::SecondResult: {
          auto second = this->Result("D-2");
          second.set_is_show(0);
          this->EndsRound(second);
          break;
        }
      }
      const std::string what = Format("cut %d after %ss", static_cast<int>(cut), after.count());
      // The cut result's box would be open now, and for its three seconds.
      this->Advance(1s);
      EXPECT_FALSE(this->IsResultOpen()) << what;
      this->Advance(9s);
      EXPECT_FALSE(this->IsResultOpen()) << what;
      // Only a second result opens the cup again.
      EXPECT_EQ(this->Heard(SoundName::Diceopen), cut == Cut::SecondResult ? 1 : 0) << what;
      this->Leave();
      this->ExpectNothingLeft();
    }
  }
}

// A result or a sync in the middle of the shake leaves the cup upright and at its size.
TYPED_TEST(DiceRound, ACutShakeLeavesTheCupUpright) {
  for (const bool isSync : {false, true}) {
    this->Join(this->UsualRoom(TestFixture::kWaiting, 0));
    this->StartsGame();
    this->Advance(3s);
    ASSERT_NE(this->Widget("DiceCup").Rotation(), 0);
    if (isSync) {
      this->Hear(TypeParam::kLogin, this->UsualRoom(TestFixture::kBetting, 10));
    } else {
      this->EndsRound(this->Result());
    }
    this->Advance(1s);
    EXPECT_EQ(this->Widget("DiceCup").Rotation(), 0) << isSync;
    if (isSync) {
      EXPECT_EQ(this->Widget("DiceCup").Scale(), 1);
    }
    this->Leave();
    this->ExpectNothingLeft();
  }
}

// The hint shows from the fourth to the ninth second of a betting of ten seconds or more, until the
// player's first bet in either dice game.
TYPED_TEST(DiceRound, TheFingerShowsUntilTheFirstBet) {
  Cache().SetCache(dice::kPlayedKey, Json());
  this->Join(this->UsualRoom(TestFixture::kWaiting, 0));
  this->StartsBetting(8);
  this->Advance(5s);
  EXPECT_FALSE(this->IsShown("Finger"));

  this->StartsBetting(15);
  this->Advance(3.5s);
  EXPECT_TRUE(this->IsShown("Finger"));
  this->Advance(1s);
  EXPECT_TRUE(this->IsShown("Finger/PromptLabel"));
  this->Shot(Format("dice-%s-finger", GameCode(TypeParam::kGame)));
  this->Advance(4s);
  EXPECT_FALSE(this->IsShown("Finger"));

  this->StartsBetting(15);
  this->Advance(4s);
  EXPECT_TRUE(this->IsShown("Finger"));
  this->game().finger().StopPlay();
  EXPECT_FALSE(this->IsShown("Finger"));
  EXPECT_EQ(Cache().GetCache(dice::kPlayedKey).Text(), "1");
  this->Leave();
  this->ExpectNothingLeft();

  this->Join(this->UsualRoom(TestFixture::kBetting, 15));
  this->Advance(5s);
  EXPECT_FALSE(this->IsShown("Finger"));
  this->Leave();
  this->ExpectNothingLeft();
}

// Two quick taps outside the betting flicker the prompt once, for 0.8 seconds.
TYPED_TEST(DiceRound, ThePromptFlickersOnceAndTellsTheLimit) {
  this->Join(this->UsualRoom(TestFixture::kWaiting, 0));
  const auto tint = [this] { return this->Widget("Prompt/PromptLabel").Get("color").Text(); };
  this->game().prompt().FlickerPromptLabel();
  this->Advance(0.5s);
  this->game().prompt().FlickerPromptLabel();
  EXPECT_EQ(tint(), "#ffff00");
  this->Advance(0.4s);
  EXPECT_EQ(tint(), "#ffffff");

  this->game().prompt().ChangePromptLabel();
  this->Frame();
  EXPECT_TRUE(this->IsShown("Prompt/PromptLabel1"));
  EXPECT_EQ(this->Widget("Prompt/PromptLabel").Alpha(), 0);
  this->Advance(3s);
  EXPECT_FALSE(this->IsShown("Prompt/PromptLabel1"));
  EXPECT_EQ(this->Widget("Prompt/PromptLabel").Alpha(), 1);
  this->Leave();
  this->ExpectNothingLeft();
}

// Reason 515 offers any room of the game again; another reason the same room in the hall, and any
// room at sic-bo. The table stays under the box.
TYPED_TEST(DiceRound, AKickOutOffersAWayBack) {
  for (const int reason : {KICKOUT_SERVER_RETIRED, KICKOUT_TIMEOUT}) {
    this->Join(this->UsualRoom(TestFixture::kBetting, 5));
    TickoutRoomPushMsg push;
    push.set_reson(reason);
    push.set_user_money(3'000'000);
    this->Hear(GameServerCmd::Kickout_Room_Push, push);
    EXPECT_EQ(Player().money, 3'000'000);
    const bool isUpgrade = reason == KICKOUT_SERVER_RETIRED;
    EXPECT_TRUE(this->Sees(_txt(isUpgrade ? "重新进入" : "再玩会儿")));
    EXPECT_TRUE(this->Sees(_txt(isUpgrade ? "取消" : "返回大厅")));
    this->Choose("BtnCancel");
    EXPECT_EQ(this->server.template Last<LoginRoomReqMsg>().game_id(), GameId(TypeParam::kGame));
    const bool keepsRoom = !isUpgrade && TypeParam::kGame == GameType::ExtendH;
    EXPECT_EQ(this->server.template Last<LoginRoomReqMsg>().room_id(),
              keepsRoom ? TestFixture::kRoomId : 0);
    this->Hear(TypeParam::kLogin, this->UsualRoom());
    EXPECT_FALSE(GameLoading().IsOpen());
    this->Leave();
    this->ExpectNothingLeft();
  }
}

}  // namespace
}  // namespace meja
