// Whole matches against the stand-in's bots, from the hall to the result and on.
#include "Common/Destinations/Social.h"
#include "Controller/GameCtrl.h"
#include "Controller/Tournament/AccountSngCtrl.h"
#include "Controller/Tournament/TournamentRecords.h"
#include "Controller/Tournament/TournamentTest.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "Net/Proto/RoomServerSng.pb.h"
#include "Support/FakePlatform.h"
#include "standin/Tables/HoldemHands.h"
#include "standin/Tables/Matches.h"
#include "standin/Tables/QiuQiuHands.h"

namespace meja {
namespace {

using namespace GameServerCmd;
using standin::Cards;
using standin::Move;
using standin::Tile;

// Plays each test once for QiuQiu and once for Holdem. The script decides cards, chips and the
// bots' moves, and must be written before the match that it is meant for begins. Seat 0 is the
// player's.
class TournamentMatch : public TournamentTest, public testing::WithParamInterface<GameType> {
 protected:
  static constexpr int kLevel = 3;  // The one that is recommended for the player's gold.

  void SetUp() override {
    TournamentTest::SetUp();
    // The base has to be set up first. Short times for thinking and gathering then keep a whole
    // match brief.
    script.Calm({});
    script.thinkSeconds = 0.3;
    script.gatherSeconds = 1;
  }

  bool IsQiuQiu() const { return GetParam() == GameType::Game99Sng; }
  void ShotOfGame(std::string_view name) {
    Shot(Format("tournament-%s-%s", IsQiuQiu() ? "qiuqiu" : "holdem", name));
  }

  // This seat gets the best cards there are, in every hand.
  void Favour(int seat) {
    // With the board this makes a royal flush. For QiuQiu the hand is replaced by four tiles that
    // each add up to six.
    standin::StackedHand hand{.cards = {{seat, Cards("Ah Kh")}}, .board = Cards("Qh Jh Th 2c 3d")};
    if (IsQiuQiu()) hand = {.cards = {{seat, {Tile(0, 6), Tile(1, 5), Tile(2, 4), Tile(3, 3)}}}};
    script.hands.assign(40, hand);
  }

  void RegisterInHall() {
    TapAndWait("Game_18");
    // The recommended match is listed first, so the first row is the one of level 3 in either tab.
    if (!IsQiuQiu()) TapAndWait("Tab_2");
    Tap("Match_1/BtnRegist");
  }
  void AwaitTable() {
    // There may be no current game while matching, so that is asked before whether it is ready.
    AdvanceUntil([] { return Games().GetCurrentGame() && Games().GetCurrentGame()->IsReady(); });
    EXPECT_FALSE(IsShown("TournamentView") || IsShown("MatchingView"));
  }

  // Checks or calls whatever is asked. The player's gold never holds the match's chips.
  void PlayUntil(const std::function<bool()>& isDone) {
    // A thousand steps of 0.4 seconds bound the wait, so a match that hangs fails the test instead
    // of running forever. A failed assertion in here leaves only this helper, and the calling test
    // goes on.
    for (int step = 0; step < 1000 && !isDone(); ++step) {
      ASSERT_LE(Player().money, server.gold());
      // Checking comes before calling and calling before going all in, so the player stays in the
      // hand at the lowest price.
      for (const char* button : {"BtnCheck", "BtnCall", "BtnAllIn", "BtnSure"}) {
        if (IsShown(button)) TryTap(Widget(button));
      }
      Advance(0.4s);
    }
    ASSERT_TRUE(isDone());
  }
  void PlayToResult() {
    PlayUntil([&] { return IsShown("AccountSngView"); });
    Advance(0.8s);
  }
  // The player is the first to go, and the others play on.
  void LoseFirstHand() {
    // The bot in seat 1 raises to more than the player has: with a first stake of 100 he holds 300
    // and faces 400. Calling therefore takes all his chips, and the best cards in seat 1 win them.
    script.chips[0] = 3 * kind.firstStake;
    script.moves[1] = {{Move::Raise, 4 * kind.firstStake}};
    Favour(1);
  }

  // Levels count from one and the list from zero, so level 3 is the entry at index 2.
  const standin::MatchKind kind = standin::MatchList(GetParam())[kLevel - 1];
};

TEST_P(TournamentMatch, IsWonThroughRisingStakesThenSharedAndPlayedAgain) {
  const int64_t gold = server.gold();
  Favour(0);
  // A bot with a single stake is soon knocked out, which gives the match its first spectator while
  // the others play on.
  script.chips[2] = kind.firstStake;
  RegisterInHall();
  AdvanceUntil([&] { return IsShown("LbMatchSuccess"); });
  Advance(0.4s);
  ShotOfGame("full");
  AwaitTable();
  EXPECT_EQ(server.gold(), gold - kind.fee);

  PlayUntil([&] { return Label("LbAudience") == "1"; });
  PlayUntil([&] { return IsShown("MatchLayer/LbPrompt"); });
  // The prompt must name the new stake, twice the first one.
  EXPECT_NE(Label("MatchLayer/LbPrompt").find(numberFormat(2 * kind.firstStake)),
            std::string::npos);
  ShotOfGame("rise");
  // From now on the bots put everything in, and the player's winning cards end the match quickly.
  script.botMove = Move{Move::AllIn};
  PlayToResult();

  EXPECT_EQ(Label("ResultAnim/LbNo"), "MEGA WINNER");
  EXPECT_EQ(Label("Reward/LbGold"), numberFormat(kind.prizes[0].gold));
  EXPECT_FALSE(IsShown("BtnSidelines") || IsShown("WinerPhoto"));
  // The fee is paid once and the first prize added once. The match's chips appear nowhere in the
  // sum.
  EXPECT_EQ(Player().money, gold - kind.fee + kind.prizes[0].gold);
  ShotOfGame("won");
  // Back must leave the result open, since the player still has to share and choose from it.
  BackAndWait();
  Tap("BtnShare");
  ASSERT_EQ(platform().share.shared.size(), 1u);
  EXPECT_NE(platform().share.shared[0].text.find(GameName(GetParam())), std::string::npos);

  TapAndWait("BtnNext");
  EXPECT_TRUE(IsShown("MatchingView"));
  // The match is over, so going on needs no request to leave the table.
  EXPECT_EQ(server.Count(Logout_Room_Req), 0);
  EXPECT_EQ(server.Count(SNG_Play_Req), 2);
  EXPECT_EQ(server.Last<SNGPlayReqMsg>(SNG_Play_Req).game_level(), kLevel);
  AwaitTable();
  Advance(1s);
  TapAndWait("MatchBar/BtnClose");
  // Leaving a running match may ask for confirmation, which depends on how far the new one has
  // got.
  if (IsShown("BtnSubmit")) TapAndWait("BtnSubmit");
  Advance(1s);

  TapAndWait("BtnEmail");
  TapAndWait("Tab2");
  // The match that was just left stands above the won one, which is therefore in the second row.
  EXPECT_EQ(Label("Message_2/ranking"), "1");
  BackAndWait();
  ExpectLedgerGoldInLobby();
}

TEST_P(TournamentMatch, IsWatchedToItsEndAfterAKnockOut) {
  LoseFirstHand();
  RegisterInHall();
  AwaitTable();
  PlayToResult();
  // The first player out takes the last place, which equals the number of players.
  EXPECT_EQ(Label("No_3/LbNo"), std::to_string(kind.players));
  EXPECT_EQ(Label("Reward/LbIntegral"), PointsText(-3));
  EXPECT_FALSE(IsShown("BtnShare"));
  ShotOfGame("out");
  TapAndWait("BtnSidelines");

  TapAndWait("LbAudience");
  // Once he watches, the player heads the list of spectators himself, on a background of his own.
  EXPECT_EQ(Label("Player_1/PlayerName"), Player().name);
  EXPECT_EQ(Widget("PlayerList/Player_1").Sprite(), "noseat_itembg1");
  script.botMove = Move{Move::AllIn};
  PlayToResult();
  EXPECT_TRUE(IsShown("WinerPhoto"));
  EXPECT_EQ(Label("Reward/LbReward"), _txt("排名奖励："));
  ShotOfGame("watched");

  // Set just before leaving: the hall can show rank 3 only if it asks for its index again on the
  // way back.
  server.Extend("Match.index", Json::Parse(R"({"top": {"rank": 3}})"));
  TapAndWait("BtnExit");
  EXPECT_EQ(server.Count(Logout_Room_Req), 0);
  EXPECT_FALSE(IsShown("NoSeatUsers"));
  Advance(1s);
  EXPECT_EQ(Label("Bottom/LbRank"), "3");
  ExpectLedgerGoldInLobby();
}

// Here the player stays on his own result while the bots finish. The end takes away only the
// button for watching and does not turn the view into the winner's.
TEST_P(TournamentMatch, ASecondResultOnlyEndsTheWatching) {
  LoseFirstHand();
  RegisterInHall();
  AwaitTable();
  PlayToResult();
  script.botMove = Move{Move::AllIn};
  PlayUntil([&] { return !IsShown("BtnSidelines"); });
  EXPECT_FALSE(IsShown("WinerPhoto"));
  BackAndWait();
  TapAndWait("BtnExit");
  ExpectLedgerGoldInLobby();
}

TEST_P(TournamentMatch, IsLeftBeforeTheNextIsAskedForWithOrWithoutAHall) {
  std::vector<int> asked;
  // Records just the two commands whose order matters: the table must be left before the next
  // match is asked for, or the server would still hold the player at the old one.
  server.Intercept([&](Traffic& traffic) {
    const bool matters = traffic.command == Logout_Room_Req || traffic.command == SNG_Play_Req;
    if (traffic.kind == Traffic::Kind::Command && matters) asked.push_back(traffic.command);
  });
  LoseFirstHand();
  // Registers without going through the hall, so that the first round runs with the hall closed.
  Games().RegistSNGGame(GetParam(), kLevel);
  for (const char* hall : {"closed", "behind the table"}) {
    SCOPED_TRACE(hall);
    AwaitTable();
    PlayToResult();
    // The registration that led to this match was recorded as well and must not count.
    asked.clear();
    LoseFirstHand();
    TapAndWait("BtnNext");
    EXPECT_EQ(asked, (std::vector<int>{Logout_Room_Req, SNG_Play_Req}));
    EXPECT_TRUE(IsShown("MatchingView"));
    EXPECT_FALSE(IsShown("Top") || IsShown("AccountSngView"));
  }
  // The interceptor refers to the list above, so it has to go before the test's variables do.
  server.Intercept({});
}

TEST_P(TournamentMatch, ALogoutBeforeTheLeaveReplyDropsTheNextMatch) {
  LoseFirstHand();
  RegisterInHall();
  AwaitTable();
  PlayToResult();
  server.Silence(Logout_Room_Req);
  TapAndWait("BtnNext");
  // The count before the error tells the new login apart from the first one.
  const int logins = server.Calls("User.login");
  server.PushError(server.account(), ERROR_SYSTEM_UNKNOW_RELOGIN);
  AdvanceUntil([&] { return server.Calls("User.login") > logins; });
  // Still seated at the last match, he comes back to it and its result; the next is forgotten.
  AdvanceUntil([&] { return IsShown("AccountSngView"); });
  Advance(3s);
  // The one registration is that of the first match. The next waited for the reply to the leave,
  // and the logout dropped it before it was sent.
  EXPECT_EQ(server.Count(SNG_Play_Req), 1);
  EXPECT_FALSE(IsShown("MatchingView"));
  // Leaving has to be answered again, or the exit below would not complete.
  server.Restore(Logout_Room_Req);
  TapAndWait("BtnExit");
  ExpectLedgerGoldInLobby();
}

// The leave is lost, the registration is not: the server seats the player at the next match
// while the last one's table is still on screen. That table gives way to the new one, and nothing
// of the hall covers it.
TEST_P(TournamentMatch, TheNextMatchTakesTheScreenWhenTheLeaveIsLost) {
  LoseFirstHand();
  Games().RegistSNGGame(GetParam(), kLevel);
  AwaitTable();
  PlayToResult();
  // Both matches are of the same game, so the room's number is what tells the new table from the
  // old.
  const int firstRoom = Games().GetCurrentGame()->RoomId();
  server.Silence(Logout_Room_Req);
  // Takes the winning cards away from seat 1, so that the player lasts in the next match until he
  // is asked to act, which shows that the new table responds.
  Favour(0);
  TapAndWait("BtnNext");
  EXPECT_TRUE(IsShown("MatchingView"));
  AdvanceUntil([&] { return Games().GetCurrentGame()->RoomId() != firstRoom; });
  AwaitTable();
  EXPECT_FALSE(IsShown("AccountSngView") || IsShown("Top"));
  PlayUntil([&] { return IsShown("BtnCheck") || IsShown("BtnCall") || IsShown("BtnSure"); });
}

TEST_P(TournamentMatch, AnErrorThatClosesTheTableLeavesTheLedgersGold) {
  RegisterInHall();
  AwaitTable();
  PlayUntil([&] { return IsShown("BtnCheck") || IsShown("BtnCall"); });
  // The server closes the table in the middle of a hand. The chips in play must leave no trace in
  // the gold.
  server.PushError(server.account(), ERROR_LONG_TIME_NO_ACTION);
  Advance(4s);
  ExpectLedgerGoldInLobby();
}

// The names take the place of plain indexes, so a failing test tells which game it was playing.
INSTANTIATE_TEST_SUITE_P(Games, TournamentMatch,
                         testing::Values(GameType::Game99Sng, GameType::GamePokerSng),
                         [](const auto& info) {
                           return info.param == GameType::Game99Sng ? "QiuQiu" : "Holdem";
                         });

using TournamentTable = TournamentTest;

TEST_F(TournamentTable, TheSecondPlaceMayShareAndAResultWithoutAPrizeKeepsTheGold) {
  sng::SngOver result;
  result.set_rank_num(2);
  result.mutable_user_info()->set_uid(server.account().id);
  // Opens the result without a match behind it. There is no reward in it yet, so the gold must
  // stay at the server's amount.
  Navigate().Open(TournamentResultStep{result});
  Advance(1s);
  EXPECT_EQ(Label("ResultAnim/LbNo"), "CONGRATULATIONS");
  EXPECT_TRUE(IsShown("BtnShare"));
  EXPECT_EQ(Player().money, server.gold());
  Back();
  EXPECT_FALSE(IsShown("AccountSngView"));

  result.mutable_reward()->set_add_chips(105'000);
  result.mutable_reward()->set_add_score(12);
  Navigate().Open(TournamentResultStep{result});
  Advance(1s);
  Shot("tournament-second");
}

// The end of the match takes the way to watch on away, and leaves the other buttons under the
// finger.
TEST_F(TournamentTable, TheResultsButtonsStayInPlaceWhenTheMatchEnds) {
  sng::SngOver result;
  result.set_rank_num(5);
  result.mutable_user_info()->set_uid(server.account().id);
  Navigate().Open(TournamentResultStep{result});
  Advance(1s);
  EXPECT_EQ(Widget("BtnSidelines").Position().x, 0);
  const Vec2 exit = Widget("BtnExit").Position();
  const Vec2 next = Widget("BtnNext").Position();
  result.set_match_over(1);
  // The view is still open, so this updates the result in place. Buttons that moved now could make
  // a tap hit the wrong one.
  Navigate().Open(TournamentResultStep{result});
  Advance(1s);
  EXPECT_FALSE(IsShown("BtnSidelines"));
  EXPECT_EQ(Widget("BtnExit").Position(), exit);
  EXPECT_EQ(Widget("BtnNext").Position(), next);
  Shot("tournament-result-over");

  // A result that comes with the end lays out only the buttons that it shows.
  Module<AccountSngCtrl>().Close();
  Navigate().Open(TournamentResultStep{result});
  Advance(1s);
  // The two remaining buttons lie at equal distances from the centre, where the missing third
  // would have been.
  EXPECT_EQ(Widget("BtnExit").Position().x, -Widget("BtnNext").Position().x);
}

TEST_F(TournamentTable, SpectatorsAreListedOnceAndLeadToTheirProfiles) {
  std::optional<int64_t> profile;
  Navigate().Register<PersonScreen>([&](const auto& person) { profile = person.playerId; });
  server.Silence(AudienceList_Req);
  // The second opening comes while the first still waits for its list, and must not send another
  // request.
  for (int taps = 0; taps < 2; ++taps) Navigate().Open(SpectatorListScreen{});
  Advance(kAnimation);
  EXPECT_EQ(server.Count(AudienceList_Req), 1);
  EXPECT_TRUE(IsShown("Prompt/Loading"));

  NoSeatRep list;
  for (const standin::Account* bot : server.accounts().bots()) {
    NoseatUserInfo& user = *list.add_noseat_user();
    user.set_uid(bot->id);
    user.set_user_name(bot->name);
    user.set_all_momey(bot->gold.balance());
    user.set_photo(bot->avatarUrl);
    user.set_sex(bot->sex);
    user.set_vip_lvl(bot->vip);
  }
  // The player takes the third entry over from a bot, so the count stays at 20.
  list.mutable_noseat_user(2)->set_uid(server.account().id);
  server.Push(AudienceList_Res, list);
  Advance(kAnimation);
  EXPECT_TRUE(Sees(Format(_txt("当前无座玩家共[2eff29]%s[-]人"), 20)));
  EXPECT_TRUE(IsShown("Player_2/VipFrame"));
  Shot("tournament-spectators");
  Tap("Player_2");
  // Rows count from one and the message's entries from zero, so the second row is entry 1.
  EXPECT_EQ(profile, list.noseat_user(1).uid());
  BackAndWait();
  EXPECT_FALSE(IsShown("NoSeatUsers"));
}

}  // namespace
}  // namespace meja
