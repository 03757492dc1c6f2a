// The end of a Susun game at the table: the busts, the three rows compared in turn, the shots, the
// all-shot and the special hands, then the chips, each at its rate; and what a game start, a
// second game over and a close do to a show that still runs.
#include "Common/Functions.h"
#include "GameBase/TurnTable/SeatPlace.h"
#include "GameSusun/RowCheck.h"
#include "GameSusun/ScriptedSusun.h"
#include "GameSusun/SeatBanners.h"
#include "Host/Scene/GameManager.h"
#include "Http/Data/GameConfig.h"

namespace meja {
namespace {

using namespace std::chrono_literals;

class SusunShow : public ScriptedSusun {
 protected:
  // The screen place of a server seat.
  int PlaceOf(int seatId) {
    return static_cast<SeatPlace*>(Games().GetCurrentGame()->GetPlayerSeat(seatId))->index();
  }
  std::string BannerOf(int seatId, std::string_view part) {
    return Format("EffectLayer/SeatBanner_%d/%s", PlaceOf(seatId), part);
  }
  // A game that everybody has arranged, up to its game over.
  void PlaysUpToTheEnd() {
    StartsGame();
    Deals();
    StartsArranging();
    Advance(1.5s);
    for (const int seat : {0, 1, kOwnSeat, 3}) Finishes(seat);
  }
  std::string TotalOf(int seatId) { return Label(BannerOf(seatId, "Total")); }
  int ShownChips() {
    int count = 0;
    for (const Node& chip : Widget("ChipsLayer").Children()) count += chip.IsActive() ? 1 : 0;
    return count;
  }
  int ShownCards(int seatId) {
    int count = 0;
    const Node hand = Widget("PokerLayer").Child(Format("Poker_%d", PlaceOf(seatId)));
    for (const Node& card : hand.Children()) {
      count += card.IsShown() ? 1 : 0;
    }
    return count;
  }
  static void AddScore(google::protobuf::RepeatedPtrField<susun::ScoresInfo>& list, int seatId,
                       int scorer, int seat) {
    susun::ScoresInfo& score = *list.Add();
    score.set_seat_id(seatId);
    score.set_shot_score_a(scorer);
    score.set_shot_score_b(seat);
  }
  // Seat 1 busts; seat 0 shoots seat 1; seats 0 and 1 both shoot everyone, so only seat 1's
  // all-shot counts; seat 3 holds a special hand.
  static susun::GameOverPushMsg EventfulResult(int calcuProcess = 0) {
    susun::GameOverPushMsg result = Result(calcuProcess);
    for (susun::PlayerInfo& player : *result.mutable_player_info()) {
      susun::CalcuInfo& calcu = *player.mutable_caclu_info();
      switch (player.seat_id()) {
        case 0:
          AddScore(*calcu.mutable_shot_list(), 1, 6, -6);
          AddScore(*calcu.mutable_all_shot(), 2, 50, -50);
          break;
        case 1:
          player.mutable_poker_data()->set_is_bust(true);
          AddScore(*calcu.mutable_all_shot(), 0, 9, -9);
          AddScore(*calcu.mutable_all_shot(), 2, 12, -12);
          break;
        case 3:
          // Six pairs and a king.
          *player.mutable_poker_data() = Hand(
              {Card(1, 14), Card(2, 14), Card(1, 13), Card(1, 2), Card(2, 2), Card(1, 3),
               Card(2, 3), Card(1, 4), Card(2, 4), Card(1, 5), Card(2, 5), Card(1, 6), Card(2, 6)},
              3);
          AddScore(*calcu.mutable_special_list(), 0, 20, -4);
          break;
      }
    }
    return result;
  }
};

TEST_F(SusunShow, TheRowsOpenOneByOneThenTheChipsMoveAndTheTableClearsAfterSeventeenSeconds) {
  Join(UsualRoom());
  PlaysUpToTheEnd();
  const susun::GameOverPushMsg result = Result();
  EndsGame(result);
  Advance(1.4s);
  EXPECT_FALSE(IsShown(BannerOf(kOwnSeat, "PlainBanner"))) << "the game-over banner first";
  Advance(0.2s);
  // The front row: the winner's banner plays, the losers' are plain, and every seat scores.
  EXPECT_EQ(Label(BannerOf(0, "WinBanner/Label")), _txt(susun::GetStackName(1)));
  EXPECT_EQ(Label(BannerOf(kOwnSeat, "PlainBanner/Label")), _txt(susun::GetStackName(1)));
  EXPECT_EQ(Label(BannerOf(kOwnSeat, "Row_1")), Format(_txt("头墩 %s"), "-1"));
  EXPECT_EQ(TotalOf(kOwnSeat), Format(_txt("总积分 %s"), "-1"));
  EXPECT_EQ(TotalOf(0), "+1");
  Shot("susun-show-front-row");
  Advance(2s);
  EXPECT_FALSE(IsShown(BannerOf(0, "WinBanner"))) << "the row closes after 2 s";
  Advance(1s);
  EXPECT_EQ(Label(BannerOf(0, "WinBanner/Label")), _txt(susun::GetStackName(4)));
  Advance(3s);
  EXPECT_EQ(Label(BannerOf(0, "WinBanner/Label")), _txt(susun::GetStackName(5)));
  EXPECT_EQ(Label(BannerOf(kOwnSeat, "Row_3")), Format(_txt("尾墩 %s"), "-1"));
  EXPECT_EQ(TotalOf(0), "+3");
  Shot("susun-show-back-row");
  // The rows end at 10.5 s; a second before the specials and one after them, the scores go.
  Advance(4.8s);
  EXPECT_TRUE(IsShown(BannerOf(0, "Total")));
  EXPECT_EQ(ShownChips(), 0);
  Advance(0.2s);
  EXPECT_FALSE(IsShown(BannerOf(0, "Total")));
  EXPECT_GT(ShownChips(), 0) << "the losers' chips fly in";
  EXPECT_EQ(Games().GetCurrentGame()->GetPlayerSeat(1)->player().playerMoney,
            result.player_info(1).money_info().user_money())
      << "a loser's money drops as his chips leave";
  Shot("susun-show-chips");
  Advance(4.2s);
  EXPECT_TRUE(game().IsShowingResult());
  Advance(0.3s);
  EXPECT_FALSE(game().IsShowingResult()) << "17 s from the push to the cleared table";
  EXPECT_EQ(ShownChips(), 0);
  EXPECT_EQ(ShownCards(0), 0);
  Leave();
  ExpectNothingLeft();
}

TEST_F(SusunShow, BustShotsAllShotAndSpecialHandPlayInTheirOrderAtFullRate) {
  Join(UsualRoom());
  PlaysUpToTheEnd();
  EndsGame(EventfulResult());
  Advance(1.6s);
  EXPECT_TRUE(IsShown(Format("EffectLayer/CardExplodeEffect/CardExplodeEffect_%d", PlaceOf(1))));
  EXPECT_FALSE(IsShown(Format("EffectLayer/ExplodeEffect/ExplodeEffect_%d", PlaceOf(1))));
  Advance(1.3s);
  EXPECT_EQ(Widget(Format("EffectLayer/ExplodeEffect/ExplodeEffect_%d/txt", PlaceOf(1))).Sprite(),
            "card_explode_" + Config().languageName);
  Shot("susun-show-bust");
  // After the bust's 2.5 s, the rows; the special hand's are not opened.
  Advance(1.3s);
  EXPECT_TRUE(IsShown(BannerOf(0, "WinBanner")));
  EXPECT_FALSE(IsShown(BannerOf(3, "WinBanner")));
  EXPECT_FALSE(IsShown(BannerOf(3, "Total")));
  // The rows end at 13 s: seat 0 shoots seat 1.
  Advance(9.1s);
  EXPECT_TRUE(IsShown(Format("EffectLayer/GunsEffect/Gun_%d", PlaceOf(0))));
  EXPECT_EQ(TotalOf(0), "+6");
  EXPECT_EQ(TotalOf(1), "-6");
  Shot("susun-show-shot");
  // After 2 s the all-shot, only seat 1's, scored 3.5 s later.
  Advance(2s);
  EXPECT_TRUE(IsShown("EffectLayer/BaseballEffect"));
  Advance(3.5s);
  EXPECT_EQ(TotalOf(0), "-9");
  EXPECT_EQ(TotalOf(kOwnSeat), Format(_txt("总积分 %s"), "-12"));
  EXPECT_EQ(TotalOf(1), "+12");
  // A second's pause, then the special hand: half a second later its banner.
  Advance(1.6s);
  ASSERT_TRUE(IsShown("PokerLayer/SpecialEffect"));
  EXPECT_EQ(Label("PokerLayer/SpecialEffect/txt"), _txt(susun::GetSpecialName(3)));
  Shot("susun-show-special");
  Advance(4.2s);
  EXPECT_TRUE(IsShown(BannerOf(3, "SpecialBanner")));
  EXPECT_EQ(TotalOf(3), "+20");
  EXPECT_EQ(TotalOf(0), "-4");
  // The scores go a second and a half later; then 4.5 s of chips and the last pause.
  Advance(1.5s);
  EXPECT_FALSE(IsShown(BannerOf(3, "Total")));
  EXPECT_TRUE(game().IsShowingResult());
  Advance(4.6s);
  EXPECT_FALSE(game().IsShowingResult());
  EXPECT_FALSE(IsShown(BannerOf(3, "SpecialBanner")));
  Leave();
  ExpectNothingLeft();
}

TEST_F(SusunShow, TheStepsThatTheServerHasPassedHurryByWithoutTheirAnimations) {
  struct Case {
    int calcuProcess;
    Duration fullFrom;  // When the first step in full begins.
    Duration clearedBy;
  };
  // 4: the banner, the bust and the front and middle rows nearly at once, the back row in full.
  // 7: everything but the chips and the last pause.
  const Case kCases[] = {{susun::VS_PROCESS_GROUP3, 200ms, 25s},
                         {susun::VS_PROCESS_MONEY_FLUSH, 500ms, 6s}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.calcuProcess);
    Join(UsualRoom());
    PlaysUpToTheEnd();
    EndsGame(EventfulResult(c.calcuProcess));
    Advance(c.fullFrom);
    for (int place = 0; place < 4; ++place) {
      EXPECT_FALSE(IsShown(Format("EffectLayer/CardExplodeEffect/CardExplodeEffect_%d", place)));
      EXPECT_FALSE(IsShown(Format("EffectLayer/GunsEffect/Gun_%d", place)));
    }
    if (c.calcuProcess == susun::VS_PROCESS_GROUP3) {
      EXPECT_EQ(Label(BannerOf(0, "WinBanner/Label")), _txt(susun::GetStackName(5)));
      EXPECT_EQ(Label(BannerOf(kOwnSeat, "Row_1")), Format(_txt("头墩 %s"), "-1"))
          << "the passed rows have scored";
      Advance(2.9s);
      EXPECT_FALSE(IsShown("EffectLayer/BaseballEffect")) << "the shots are in full";
      Advance(0.2s);
      EXPECT_TRUE(IsShown(Format("EffectLayer/GunsEffect/Gun_%d", PlaceOf(0))));
    } else {
      EXPECT_GT(ShownChips(), 0);
      EXPECT_FALSE(IsShown(BannerOf(0, "Total"))) << "the scores have come and gone";
      EXPECT_FALSE(IsShown("PokerLayer/SpecialEffect"));
      EXPECT_FALSE(IsShown("EffectLayer/BaseballEffect"));
    }
    AdvanceUntil([this] { return !game().IsShowingResult(); }, c.clearedBy);
    EXPECT_EQ(ShownChips(), 0);
    Leave();
    ExpectNothingLeft();
  }
}

TEST_F(SusunShow, AGameStartInTheMiddleOfTheShowClearsItAtOnce) {
  Join(UsualRoom());
  EndsGame(EventfulResult());
  // The explosion's picture is due at 2.8 s.
  Advance(2s);
  StartsGame();
  EXPECT_FALSE(game().IsShowingResult());
  Advance(1s);
  EXPECT_FALSE(IsShown(Format("EffectLayer/ExplodeEffect/ExplodeEffect_%d", PlaceOf(1))))
      << "the picture of the last game's bust never shows";
  // Another show, stopped while its chips fly.
  EndsGame(Result());
  Advance(13s);
  ASSERT_GT(ShownChips(), 0);
  StartsGame();
  EXPECT_EQ(ShownChips(), 0);
  for (int seat : {0, 1, kOwnSeat, 3}) EXPECT_FALSE(IsShown(BannerOf(seat, "Total")));
  Advance(20s);
  EXPECT_EQ(ShownChips(), 0) << "no chip of the stopped show comes back";
  Leave();
  ExpectNothingLeft();
}

TEST_F(SusunShow, ASecondGameOverStopsTheFirstShowAndACloseStopsTheSecond) {
  Join(UsualRoom());
  EndsGame(Result());
  Advance(13s);
  ASSERT_GT(ShownChips(), 0);
  EndsGame(Result(susun::VS_PROCESS_MONEY_FLUSH));
  Advance(0.5s);
  EXPECT_TRUE(game().IsShowingResult());
  Advance(4.6s);
  EXPECT_FALSE(game().IsShowingResult()) << "the second show alone, at its own rate";
  EXPECT_EQ(ShownChips(), 0);

  EndsGame(EventfulResult());
  Advance(8s);
  Leave();
  ExpectNothingLeft();
}

TEST_F(SusunShow, ASyncShowsTheSpecialHandsThatTheSeatsRecordsName) {
  // Seat 1 holds a special hand while the server still counts him arranging; seat 3 has finished
  // with one.
  susun::LoginRoomSuccessRepMsg room = ArrangingRoom();
  for (susun::PlayerInfo& player : *room.mutable_player_info()) {
    if (player.seat_id() == 1) player.mutable_poker_data()->set_special_type(3);
    if (player.seat_id() == 3) {
      player.mutable_base_info()->set_user_status(susun::USER_STATE_FINICARDS);
      player.mutable_poker_data()->set_special_type(5);
    }
  }
  Join(room);
  EXPECT_EQ(Label(Format("PlayerSeat_%d/OrderState", PlaceOf(1))), _txt("已完成"));
  EXPECT_EQ(Label(Format("PlayerSeat_%d/OrderState", PlaceOf(0))), _txt("组牌中..."));
  ASSERT_TRUE(IsShown(BannerOf(1, "PlainBanner")));
  EXPECT_EQ(Label(BannerOf(1, "PlainBanner/Label")), _txt(susun::GetSpecialName(3)));
  ASSERT_TRUE(IsShown(BannerOf(3, "PlainBanner")));
  EXPECT_EQ(Label(BannerOf(3, "PlainBanner/Label")), _txt(susun::GetSpecialName(5)));
  EXPECT_FALSE(IsShown(BannerOf(0, "PlainBanner")));
  Leave();
  ExpectNothingLeft();
}

TEST_F(SusunShow, TheDealComesFromTheHeapAndTheOpponentsArrangeUntilTheGameOver) {
  Join(UsualRoom());
  StartsGame();
  Deals();
  EXPECT_TRUE(IsShown("PokerLayer/PokerHeap"));
  Advance(0.55s);
  EXPECT_EQ(ShownCards(0), 6) << "one card a seat every 0.1 s";
  // The arranging begins before the deal is done: the deal goes on, and ends.
  StartsArranging();
  Advance(1s);
  EXPECT_FALSE(IsShown("PokerLayer/PokerHeap"));
  EXPECT_EQ(ShownCards(0), kHandSize);
  EXPECT_EQ(ShownCards(kOwnSeat), 0) << "the panel holds the player's own";
  Shot("susun-arranging");
  EndsGame(Result(susun::VS_PROCESS_MONEY_FLUSH));
  Advance(6s);
  EXPECT_EQ(ShownCards(0), 0);

  // A new game stops a deal where it stands.
  StartsGame();
  Deals();
  Advance(0.3s);
  StartsGame();
  Advance(2s);
  EXPECT_EQ(ShownCards(0), 0);
  EXPECT_FALSE(IsShown("PokerLayer/PokerHeap"));
  Leave();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
