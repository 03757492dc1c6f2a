// The Susun table's seats through the table's own pushes: watching and sitting down, the turn kept
// for the next visit, an own entry without a seat, the stand-up for lack of money, and the raised
// VIP level that the table reports until the server's push confirms it.
#include <vector>

#include "Common/EventMessage.h"
#include "GameBase/TurnTable/SeatControl.h"
#include "GameSusun/ScriptedSusun.h"
#include "Host/Runtime/EventBus.h"
#include "Http/Data/GameConfig.h"
#include "Net/Proto/GlobalProtobuf.pb.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"

namespace meja {
namespace {

// Two numberings meet in these tests: pushes and requests carry server seats, while widget names
// and NameAt use places on the screen. Once the player has been seated, place = (server seat - his
// seat + 4) % 4, so with kOwnSeat at 2, server seat 3 is drawn at place 1, seat 0 at place 2 and
// seat 1 at place 3.
class SusunSeatDown : public ScriptedSusun {
 protected:
  void SetUp() override {
    ScriptedSusun::SetUp();
    Config().minCarry = 0;
  }

  void SitsDown(const susun::PlayerInfo& player) {
    susun::SomeSitDownPushMsg push;
    *push.mutable_player_info() = player;
    Hear(susun::SERVER_MSGSU_USER_SITDOWN, push);
  }

  int SitsAsked() const { return server.Count(susun::CLIENT_MSGSU_REQUEST_SITDOWN); }
  // The answer is a server seat, so it can differ from the place that was tapped.
  int LastSitAsked() const {
    return server.Last<susun::UserSitDownReqMsg>(susun::CLIENT_MSGSU_REQUEST_SITDOWN).seat_id();
  }
  std::string NameAt(int place) {
    return Label("PlayerSeat_" + std::to_string(place) + "/PlayerName");
  }
  // A cast to a reference throws std::bad_cast if the game's seat set is of another type, so a
  // wrong table fails here instead of yielding null.
  const SeatControl& seats() { return dynamic_cast<const SeatControl&>(game().seatSet()); }
};

TEST_F(SusunSeatDown, AWatcherSitsOnTheFreeSeatAndIsSeatedByTheNextSync) {
  Join(WatchedRoom());
  EXPECT_EQ(seats().GetSelfSeat(), nullptr);
  EXPECT_EQ(NameAt(3), "Agus") << "a watcher who never sat sees the server's seats";
  EXPECT_TRUE(IsShown("PlayerSeat_2/SpaceSeat"));
  Tap("PlayerSeat_2");
  ASSERT_EQ(SitsAsked(), 1);
  EXPECT_EQ(LastSitAsked(), kOwnSeat);

  // The sit-down push fills the seat where it is already drawn, at place 2, and does not turn the
  // table. The login-success sync that follows makes it his own seat and moves it to place 0.
  SitsDown(Me(kOwnSeat));
  EXPECT_EQ(NameAt(2), Player().name);
  EXPECT_EQ(seats().GetSelfSeat(), nullptr) << "only a sync seats him";
  Hear(susun::SERVER_MSGSU_LOGINROOM_SUCCESS, UsualRoom());
  Frame();
  EXPECT_EQ(seats().GetSelfSeat(), &seats().At(0));
  EXPECT_EQ(NameAt(0), Player().name);
  EXPECT_EQ(NameAt(1), "Agus");
  EXPECT_EQ(NameAt(2), "Dewi");
  EXPECT_EQ(NameAt(3), "Budi");
  Shot("susun-seated");

  // At a full table a watcher has no place to tap.
  Hear(susun::SERVER_MSGSU_LOGINROOM_SUCCESS, FullRoom());
  Frame();
  for (int place = 0; place < 4; ++place) {
    EXPECT_FALSE(IsShown("PlayerSeat_" + std::to_string(place) + "/SpaceSeat")) << place;
  }
  Leave();
  ExpectNothingLeft();
}

// The first visit seats him at server seat 2, which sets the turn to 2. The second visit has no
// own seat to derive a turn from, so these names hold only if the turn outlives Leave().
TEST_F(SusunSeatDown, TheTurnOfTheTableLastsIntoTheNextVisit) {
  Join(UsualRoom());
  EXPECT_EQ(NameAt(1), "Agus");
  Leave();
  ExpectNothingLeft();

  Join(WatchedRoom());
  EXPECT_EQ(seats().GetSelfSeat(), nullptr);
  EXPECT_EQ(NameAt(1), "Agus") << "server seat 3 stays left of his old place";
  EXPECT_EQ(NameAt(2), "Dewi");
  EXPECT_TRUE(IsShown("PlayerSeat_0/SpaceSeat"));
  Tap("PlayerSeat_0");
  ASSERT_EQ(SitsAsked(), 1);
  // The tap is translated back through the kept turn: place 0 plus 2 gives server seat 2, not 0.
  EXPECT_EQ(LastSitAsked(), kOwnSeat);
  Leave();
  ExpectNothingLeft();
}

// The decision: the player's entry without a seat lists him as a watcher, and the rest of
// the table is built as usual.
TEST_F(SusunSeatDown, AnOwnEntryWithSeatIdMinusOneWatchesAndTheTablePlaysOn) {
  Join(UsualRoom());
  // This sync replaces one that had seated him, so it must both empty his seat and keep its turn.
  // Server seats 0 and 3 remain, which is why two occupied seats are counted below.
  Hear(susun::SERVER_MSGSU_LOGINROOM_SUCCESS, Room({Other(0), Me(-1), Other(3)}));
  Frame();
  EXPECT_EQ(seats().GetSelfSeat(), nullptr);
  EXPECT_EQ(NameAt(1), "Agus") << "the turn stays";
  EXPECT_EQ(NameAt(2), "Dewi");
  EXPECT_TRUE(IsShown("PlayerSeat_0/SpaceSeat"));
  EXPECT_EQ(seats().GetAllNoNilSeat().size(), 2u);

  StartsGame({0, 3});
  Frame();
  EXPECT_EQ(Label("PlayerSeat_2/OrderState"), _txt("组牌中..."));
  EXPECT_EQ(Label("PlayerSeat_1/OrderState"), _txt("组牌中..."));
  // Full opacity marks a seat that takes part in the game; a dimmed one would show that the start
  // had missed it.
  EXPECT_EQ(Widget("PlayerSeat_2").Alpha(), 1);
  EndsGame(Result(susun::VS_PROCESS_MONEY_FLUSH, {0, 3}));
  Frame();
  EXPECT_EQ(Label("PlayerSeat_2/LbChips"), Figures("1,800,000")) << "the chips fly first";
  Leave();
  ExpectNothingLeft();
}

TEST_F(SusunSeatDown, AStandUpForLackOfMoneyOffersAnotherRoomAndTheWatcherSitsAgain) {
  Join(UsualRoom());
  // 8,000 is above the threshold of 5,000, so he can still afford another room and gets the box
  // that offers one.
  Config().bankruptMoney = 5'000;
  Player().money = 8'000;
  // The same error code for server seat 3 comes first, to show that the box depends on whose
  // stand-up it is and not on the reason alone.
  HearStandUp(UidAt(3), 3, ERROR_LESS_MONEY_STANDUP);
  Advance(0.4s);
  EXPECT_FALSE(IsShown("ConfirmBox")) << "another player's stand-up";

  HearStandUp(Player().playerId, kOwnSeat, ERROR_LESS_MONEY_STANDUP);
  Advance(0.4s);
  EXPECT_EQ(seats().GetSelfSeat(), nullptr);
  EXPECT_TRUE(IsShown("PlayerSeat_0/SpaceSeat")) << "his place is free to sit on again";
  EXPECT_EQ(NameAt(2), "Dewi") << "the turn stays";
  ChangeRoomForLackOfMoney("susun-low-money");

  // The stand-up left the turn at 2, so place 0 again asks for server seat 2, and the sync seats
  // him there as on the first visit.
  Tap("PlayerSeat_0");
  ASSERT_EQ(SitsAsked(), 1);
  EXPECT_EQ(LastSitAsked(), kOwnSeat);
  Hear(susun::SERVER_MSGSU_LOGINROOM_SUCCESS, UsualRoom());
  Frame();
  EXPECT_EQ(seats().GetSelfSeat(), &seats().At(0));
  Leave();
  ExpectNothingLeft();
}

// Only a game that the player played counts in his results; one that leaves him even is won.
TEST_F(SusunSeatDown, TheGameOverPublishesTheResultOfAPlayedGameOnly) {
  Scope scope;
  std::vector<bool> results;
  Bus().Listen(scope, EventMessage::Game_Result, [&](bool isWin, GameType type) {
    EXPECT_EQ(type, GameType::GameSusun);
    results.push_back(isWin);
  });
  // An empty published list means that no event may arrive. Comparing whole lists checks the
  // number of events as well as their value, so a result published twice would fail too.
  struct Case {
    const char* what;
    bool plays;
    int64_t allAddMoney;
    std::vector<bool> published;
  };
  for (const Case& game :
       {Case{"lost", true, -3 * kAnte, {false}}, Case{"even", true, 0, {true}},
        Case{"won", true, 5 * kAnte, {true}}, Case{"not dealt in", false, 0, {}}}) {
    results.clear();
    Join(UsualRoom());
    const std::vector<int> playing =
        game.plays ? std::vector<int>{0, 1, kOwnSeat, 3} : std::vector<int>{0, 1, 3};
    StartsGame(playing);
    susun::GameOverPushMsg result = Result(susun::VS_PROCESS_MONEY_FLUSH, playing);
    for (susun::PlayerInfo& player : *result.mutable_player_info()) {
      // Overwrites the total of the player's own entry, found by uid. Its sign decides the
      // outcome: -3 * kAnte is lost, while 0 and 5 * kAnte are won.
      if (player.uid() == Player().playerId) {
        player.mutable_money_info()->set_all_addmoney(game.allAddMoney);
      }
    }
    EndsGame(result);
    Frame();
    EXPECT_EQ(results, game.published) << game.what;
    Leave();
    ExpectNothingLeft();
  }
}

TEST_F(SusunSeatDown, ARaisedVipLevelIsReportedUntilTheServersPushBringsIt) {
  Join(UsualRoom());
  const int before = server.Count(GameServerCmd::User_InfoModify_Rep);
  // Three above the level that his seat shows, so the table and the player's data disagree until
  // the push arrives.
  Player().vipLv = seats().GetSelfSeat()->vipLv() + 3;
  Bus().Publish(EventMessage::Update_Player);
  // The second event shows that a report already sent does not silence the next: each update is
  // reported while the seat still has the old level, hence before + 2.
  Bus().Publish(EventMessage::Update_Player);
  Frame();
  EXPECT_EQ(server.Count(GameServerCmd::User_InfoModify_Rep), before + 2);
  EXPECT_EQ(PlayerPublicInfo::Parse(
                server.Last<ModifyUserInfoRepMsg>(GameServerCmd::User_InfoModify_Rep).user_info())
                .vipLv,
            Player().vipLv);

  susun::ModifyUserInfoPushMsg risen;
  *risen.mutable_new_info() = Me(kOwnSeat);
  // The push goes out without money info, so the level has to be taken over from an entry that
  // carries no money.
  risen.mutable_new_info()->clear_money_info();
  Hear(GameServerCmd::User_Info_Modify, risen);
  Frame();
  EXPECT_EQ(seats().GetSelfSeat()->vipLv(), Player().vipLv);
  Bus().Publish(EventMessage::Update_Player);
  Frame();
  // Seat and player now agree on the level, so a third update adds no report and the count stays
  // at before + 2.
  EXPECT_EQ(server.Count(GameServerCmd::User_InfoModify_Rep), before + 2);
  Leave();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
