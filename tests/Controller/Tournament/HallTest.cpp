/*
 * Drives the tournament hall, and the matching view that opens from it, by taps and a simulated
 * clock against a server whose replies each test can refuse, delay, replace, extend or silence. A
 * test arranges those replies first and then makes the tap that sends the request, because a
 * change made later would miss it. The hall tests follow the lists, the season's pop-ups and what
 * a logout leaves behind. The matching tests share a fixture that registers, withdraws and checks
 * the return to the hall. Several of them end by comparing the lobby's gold with the server's
 * ledger, so that no way out of matching costs the player anything.
 */
#include "Common/ActionQueue.h"
#include "Common/Destinations/Store.h"
#include "Common/Whereabouts.h"
#include "Controller/Tournament/TournamentRecords.h"
#include "Controller/Tournament/TournamentTest.h"
#include "Net/Network.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "Support/HeardSounds.h"

namespace meja {
namespace {

using namespace GameServerCmd;
using TournamentHall = TournamentTest;

// The limits are exclusive below and inclusive above: exactly 20,000,000 keeps the order, one more
// brings the second match forward, and 100,000,000 brings the third. The others keep their order,
// so "ABCD" becomes "CABD" and not "CBAD". With two rows there is no third match to bring forward,
// and an empty list stays empty.
TEST(TournamentRules, TheMatchForThePlayersGoldComesFirst) {
  const struct {
    int64_t money;
    std::string rows, expected;
  } cases[] = {{20'000'000, "ABCD", "ABCD"}, {20'000'001, "ABCD", "BACD"},
               {99'999'999, "ABCD", "BACD"}, {100'000'000, "ABCD", "CABD"},
               {100'000'000, "AB", "AB"},    {0, "", ""}};
  for (const auto& [money, titles, expected] : cases) {
    std::vector<MatchRow> rows;
    // Each letter becomes the title of one row, so the order can be read back as a string.
    for (const char title : titles) rows.emplace_back().title = title;
    PutRecommendedFirst(rows, money);
    std::string order;
    for (const MatchRow& row : rows) order += row.title;
    EXPECT_EQ(order, expected) << money;
  }
}

TEST_F(TournamentHall, ListsEachGamesMatchesPageByPage) {
  TapAndWait("Game_18");
  EXPECT_EQ(Label("Top/LbTitle"), "S5x");
  EXPECT_EQ(Label("LbGold"), numberFormat(server.gold()));
  EXPECT_EQ(Label("Bottom/LbRank"), Player().matchRank);
  EXPECT_EQ(Label("Match_1/LbRegistMoney"), Figures("50,000"));
  EXPECT_TRUE(IsShown("Match_1/IconHot"));
  Shot("tournament-hall");

  // Opening the hall asked for the first page and the first drag asks for the second. The other
  // drag sends nothing, so the count stays at two.
  DragToEnd("MatchList");
  DragToEnd("MatchList");
  EXPECT_EQ(server.Calls("Match.lt"), 2);
  EXPECT_EQ(Label("Match_12/LbRegistMoney"), Figures("20,000,000"));
  EXPECT_FALSE(IsShown("IconHot"));
  // A tab that was loaded before shows its rows again without a request.
  TapAndWait("Tab_1");
  EXPECT_TRUE(IsShown("Match_1"));
  EXPECT_EQ(server.Calls("Match.lt"), 2);

  // A page that comes while its tab is not selected waits, in the server's order.
  server.Delay("Match.lt", 1s);
  TapAndWait("Tab_2");
  EXPECT_TRUE(IsShown("MainView/Loading"));
  EXPECT_FALSE(IsShown("Match_1"));
  Tap("Tab_1");
  Advance(1s);
  EXPECT_EQ(Label("Match_1/LbGameName"), "Domino QQ");
  TapAndWait("Tab_2");
  // The third call is the delayed one. Its page was kept for the second tab while the first was on
  // screen, so coming back asks for nothing.
  EXPECT_EQ(server.Calls("Match.lt"), 3);
  EXPECT_EQ(Label("Match_1/LbGameName"), "Texas Poker");
  EXPECT_EQ(Label("Match_1/LbRegistMoney"), Figures("10,000"));
  Tap("Match_2/BtnRegist");
  // The request names the game of the selected tab and the level of the tapped row, here the
  // second.
  EXPECT_EQ(server.Last<SNGPlayReqMsg>(SNG_Play_Req).game_id(), 19);
  EXPECT_EQ(server.Last<SNGPlayReqMsg>(SNG_Play_Req).game_level(), 2);
}

TEST_F(TournamentHall, AsksAgainAfterAFailedPageAndIgnoresAStaleOne) {
  server.Refuse("Match.lt", 1, "Busy");
  OpenHall();
  // Back takes away only what the refusal brought up. The hall stays open, as the drag on its list
  // below needs.
  BackAndWait();
  EXPECT_FALSE(IsShown("MainView/Loading"));
  Shot("tournament-hall-empty");
  server.Restore("Match.lt");
  DragToEnd("MatchList");
  EXPECT_EQ(RowCount("MatchList"), 8);

  server.Delay("Match.lt", 4s);
  DragToEnd("MatchList");
  // Makes sure that a second page is under way. Without it the rest would pass with no stale
  // answer to ignore.
  ASSERT_EQ(server.LastParams("Match.lt")["page"].Int(), 2);
  // The reopened hall gets its own first page at once, while the old request still has its four
  // seconds to run. If the late page were added to the new list, there would be more than 8 rows.
  server.Restore("Match.lt");
  BackAndWait();
  OpenHall();
  Advance(4s);
  EXPECT_EQ(RowCount("MatchList"), 8);
}

TEST_F(TournamentHall, WithoutMatchesShowsTheServersTextAndStillTheSummary) {
  const std::string tips = Served("The next season opens on Monday.");
  Json answer =
      Json::Parse(R"({"season": 5, "summary": {"season": 4, "point": 38, "reward": "5M"}})");
  answer.Set("tips", tips);
  // Answer replaces the whole reply, so there are no matches in it, whereas Extend would keep the
  // usual ones.
  server.Answer("Match.index", answer);
  Navigate().Open(TournamentScreen{});
  Advance(0.2s);
  // The summary begins with the season that ended, 4, and has moved on to the current one, 5, by
  // 2.7 seconds.
  EXPECT_EQ(Label("LbSeason"), "S4x");
  EXPECT_FALSE(IsShown("SeasonSummaryView/BtnClose"));
  Advance(2.5s);
  EXPECT_EQ(Label("LbSeason"), "S5x");
  // The summary carries no rank, which reads as "500+".
  EXPECT_TRUE(Sees(Format(_txt("排名： [4089F6]%s[-]"), "500+")));
  // Neither a tap nor Back may close the summary before its close button appears.
  TapAt({});
  BackAndWait();
  Advance(0.3s);
  Shot("tournament-summary");
  EXPECT_TRUE(IsShown("SeasonSummaryView/BtnClose"));
  TapAt({-600, 320});
  Advance(kAnimation);
  EXPECT_FALSE(IsShown("SeasonSummaryView"));

  EXPECT_EQ(Label("NoTournament"), tips);
  EXPECT_FALSE(IsShown("LeftTabs") || IsShown("Bottom"));
  // With no matches in the index there is no page to ask for.
  EXPECT_EQ(server.Calls("Match.lt"), 0);
  Shot("tournament-hall-closed");
}

// The button is missing after two seconds and there after four. The test above closes the summary
// by a tap on a point of the screen, this one by the button itself.
TEST_F(TournamentHall, TheSeasonSummarysCloseButtonClosesItOnceItMayClose) {
  server.Answer("Match.index", Json::Parse(R"({"season": 5, "summary": {"season": 4}})"));
  Navigate().Open(TournamentScreen{});
  Advance(2s);
  EXPECT_FALSE(IsShown("SeasonSummaryView/BtnClose"));
  Advance(2s);
  Tap("SeasonSummaryView/BtnClose");
  Advance(kAnimation);
  EXPECT_FALSE(IsShown("SeasonSummaryView"));
  EXPECT_TRUE(IsShown("TournamentView"));
}

TEST_F(TournamentHall, AHallThatFailedToLoadStopsWaitingAndCanBeLeft) {
  server.Refuse("Match.index", 1, "Busy");
  OpenHall();
  BackAndWait();
  // Neither the loading sign nor the parts that depend on the reply may remain, yet the close
  // button at the top has to work.
  EXPECT_FALSE(IsShown("TournamentView/Loading") || IsShown("LeftTabs") || IsShown("Bottom"));
  TapAndWait("Top/BtnClose");
  EXPECT_FALSE(IsShown("TournamentView"));
}

TEST_F(TournamentHall, OffersGoldWhenTheFeeIsOneTooHigh) {
  std::vector<PaymentScene> offers;
  Navigate().Register<QuickPayScreen>([&](const auto& offer) { offers.push_back(offer.scene); });
  // A null "top" stands for a player without a rank, which gives "500+" and the text for the
  // unranked.
  server.Extend("Match.index", Json{{"top", nullptr}});
  // The first match costs 10,000, so 9,999 is short by one and 10,000 is just enough.
  Player().money = 9'999;
  OpenHall();
  EXPECT_EQ(Player().matchRank, "500+");
  EXPECT_EQ(Label("LbRewardDesc"), _txt("您当前未上榜"));
  Tap("Match_1/BtnRegist");
  EXPECT_EQ(offers, std::vector{PaymentScene::Fastpay_Matching});

  Player().money = 10'000;
  // Taps that follow the offer this closely do nothing: no registration is sent and the hall stays
  // open, as the last tap shows by registering from it a tenth of a second later.
  TapAndWait("Match_1/BtnRegist");
  TapAndWait("Top/BtnClose");
  EXPECT_EQ(server.Count(SNG_Play_Req), 0);
  Advance(0.1s);
  Tap("Match_1/BtnRegist");
  EXPECT_EQ(server.Count(SNG_Play_Req), 1);
}

TEST_F(TournamentHall, ExplainsMatchesAndSeasons) {
  OpenHall();
  TapAndWait("Top/BtnHelp");
  // Listening starts after the help has opened, so the sound of that tap is not counted.
  const auto heard = HeardSounds::Listen();
  Tap("Tabs/Tab_1");
  EXPECT_TRUE(heard->effects.empty());
  EXPECT_EQ(Label("item1/title"), _txt("报名"));
  Shot("tournament-help");
  Tap("Tabs/Tab_2");
  EXPECT_EQ(Label("item1/title"), _txt("赛季积分"));
  Shot("tournament-help-season");
  TapAndWait("BtnBack");
  EXPECT_FALSE(IsShown("TournamentHelpView"));
}

TEST_F(TournamentHall, ALogoutClosesItAndWhateverLiesOverIt) {
  // Each button puts a different view over the hall, and the last one starts matching.
  for (const char* button : {"Top/BtnHelp", "BtnEmail", "BtnRanking", "Match_1/BtnRegist"}) {
    SCOPED_TRACE(button);
    OpenHall();
    TapAndWait(button);
    Navigate().Open(LogoutStep{});
    Advance(1.5s);
    // Logging in again gives the next round a lobby to start from, and the time after it lets
    // anything that outlived the logout show itself.
    ASSERT_TRUE(TryTap(Widget("BtnGuest")));
    Advance(3s);
    EXPECT_FALSE(IsShown("TournamentView") || IsShown("MatchingView"));
  }
}

TEST_F(TournamentHall, ALogoutEndsTheLoginChainAtTheSeasonsPopUp) {
  Navigate().Open(TournamentOverScreen{});
  // This action waits in the queue behind the pop-up. Closing the pop-up by a logout must not run
  // it, or a pop-up of the login would open for a player who has left.
  AddAction([] { ADD_FAILURE() << "the next pop-up opened"; });
  Navigate().Open(LogoutStep{});
  EXPECT_FALSE(IsShown("TournamentOverView"));
}

TEST_F(TournamentHall, TheSeasonsEndGreetsAtLoginAndLeadsHere) {
  server.Extend("User.login", Json::Parse(R"({"switch": {"season_pop": 0}})"));
  // The switch comes with the reply to the login, so the client has to start and log in anew to
  // see it.
  RestartClient();
  Launch();
  LogInAsGuest();
  AdvanceUntil([&] { return IsShown("TournamentOverView"); });
  Advance(1.5s);
  // The pop-up is on screen before it asks for its contents.
  EXPECT_EQ(server.Calls("Match.popup"), 0);
  Shot("tournament-season-over-waiting");
  Advance(3s);
  EXPECT_EQ(Label("LastSeason/ranking"), "12");
  EXPECT_EQ(Label("Player1/PlayerName"), "Hafiz");
  EXPECT_EQ(Label("Player3/award"),
            StripMarkup(Format(_txt("[AC6036]奖励:[-][E97332]%s[-]"), "166M")));
  EXPECT_EQ(Label("Player4/award"), "125M");
  Shot("tournament-season-over");
  TapAndWait("btn_Check");
  EXPECT_TRUE(IsShown("Match_1"));

  // Rank 0 means unranked, and a list of one leaves the other places hidden. Markup in a nickname
  // is shown as typed.
  server.Answer("Match.popup", Json::Parse(R"({"rank": 0, "list": [{"nick": "[b]Al"}]})"));
  Navigate().Open(TournamentOverScreen{});
  Advance(3s);
  EXPECT_TRUE(IsShown("noRanking"));
  EXPECT_EQ(Label("Player1/PlayerName"), "[b]Al");
  EXPECT_FALSE(IsShown("Player2"));
  TapAndWait("btn_Close");
  EXPECT_FALSE(IsShown("TournamentOverView"));
}

// Adds the steps that the matching tests share. Register leaves the matching view open with the
// hall's top bar hidden, and ExpectBackInHall checks the opposite.
class TournamentMatching : public TournamentTest {
 protected:
  void Register() {
    OpenHall();
    TapAndWait("Match_1/BtnRegist");
    EXPECT_FALSE(IsShown("Top"));
  }
  // The match begins, but neither its terms nor its table arrive.
  void RegisterIntoAMatchWithoutItsTable() {
    // Heartbeats pass, so the connection stays up. Every other push is lost, except matching
    // statuses after the first: the counter rises only for those, because the left side of the
    // "or" is false for them alone.
    server.Intercept([statuses = 0](Traffic& traffic) mutable {
      if (traffic.kind != Traffic::Kind::Push || traffic.command == Heart_Beat_Res) return;
      traffic.lost = traffic.command != SngMatchingMsg_Push || ++statuses == 1;
    });
    Register();
    // Once the server has seated the player the match has begun, and from here on pushes arrive
    // again.
    AdvanceUntil([&] { return server.rooms().Of(server.account()) != nullptr; });
    server.Intercept({});
  }
  void Withdraw() {
    AdvanceUntil([&] { return IsShown("BtnWithdraw"); });
    TapAndWait("BtnWithdraw");
    TapAndWait("BtnSubmit");
  }
  void ExpectBackInHall() {
    Advance(kAnimation);
    EXPECT_FALSE(IsShown("MatchingView"));
    EXPECT_TRUE(IsShown("Match_1"));
  }
};

TEST_F(TournamentMatching, ShowsTheTermsAndOffersWithdrawalAfterTenSeconds) {
  const int64_t gold = server.gold();
  Register();
  EXPECT_EQ(Label("LbMaxPeople"), "7");
  EXPECT_EQ(Label("LbGold_1"), Figures("245,000"));
  EXPECT_EQ(Label("LbIntegral_2"), PointsText(12));
  EXPECT_EQ(Label("LbRaiseBlind"), Format(_txt("底注增加间隔:  %sS"), 45));
  // Back must not end the matching, and the clock below goes on counting.
  Back();
  // The button appears only past ten seconds, so at 00:10 it is still missing and at 00:11 it is
  // there. The picture at step 9 is taken before the clock moves and shows 00:08.
  for (int second = 1; second <= 11; ++second) {
    if (second == 9) Shot("tournament-matching");
    Advance(1s);
    EXPECT_EQ(Label("LbTime"), Format("00:%02d", second));
    EXPECT_EQ(IsShown("BtnWithdraw"), second > 10) << second;
  }
  Shot("tournament-matching-withdraw");
  Withdraw();
  ExpectBackInHall();
  EXPECT_TRUE(Sees(_txt("退赛成功")));
  EXPECT_EQ(server.gold(), gold);
  ExpectLedgerGoldInLobby();
}

TEST_F(TournamentMatching, FindsAMatchThatBeganWithoutItsTable) {
  RegisterIntoAMatchWithoutItsTable();
  Withdraw();
  AdvanceUntil([&] { return IsShown("Game99SngView") && !IsShown("MatchingView"); }, 5s);
}

// A table that the client still shows, from before the registration, is not the match's: the
// refusal to withdraw leads back to the match all the same.
TEST_F(TournamentMatching, FindsAMatchThatBeganWithoutItsTableOverAStaleRingTable) {
  RegisterIntoAMatchWithoutItsTable();
  Where().type = GameType::Game99;
  Withdraw();
  EXPECT_TRUE(
      AdvanceUntil([&] { return IsShown("Game99SngView") && !IsShown("MatchingView"); }, 5s));
}

TEST_F(TournamentMatching, GivesUpAfterEightSilentSeconds) {
  server.Silence(SNG_Play_Req);
  Register();
  Shot("tournament-matching-silent");
  // Registering already used some of the eight seconds, so 7 more stay below the limit and another
  // 0.6 pass it.
  Advance(7s);
  EXPECT_TRUE(IsShown("MatchingView"));
  Advance(0.6s);
  ExpectBackInHall();
  EXPECT_TRUE(Sees(_txt("匹配超时")));
  EXPECT_EQ(server.Count(CancelMatch_Req), 0);
  ExpectLedgerGoldInLobby();
}

TEST_F(TournamentMatching, CopesWithStatusesThatLackTheTermsOrThePrizes) {
  server.Silence(SNG_Play_Req);
  Register();
  SngMatchMsg status;
  // Three of three players are there, but without the terms the view does not announce success.
  // The status does end the silence, so the view outlives the eight seconds and offers withdrawal.
  status.set_match_cnt(3);
  status.set_total_cnt(3);
  server.Push(SngMatchingMsg_Push, status);
  Advance(12s);
  EXPECT_TRUE(IsShown("BtnWithdraw"));
  EXPECT_FALSE(IsShown("IconSlash") || IsShown("LbMatchSuccess"));

  // The blind time is enough to make the terms count as present. Prizes that are still missing
  // read as 0.
  status.set_up_blind_time(30);
  server.Push(SngMatchingMsg_Push, status);
  Advance(kAnimation);
  EXPECT_EQ(Label("LbGold_2"), "0");
  EXPECT_TRUE(IsShown("LbMatchSuccess"));
}

TEST_F(TournamentMatching, OnlyThreeErrorsEndIt) {
  // An empty handler takes any offer of gold, so that none covers the hall.
  Navigate().Register<QuickPayScreen>([](const auto&) {});
  server.Silence(SNG_Play_Req);
  for (const int code : {ERROR_LOGIN_LESS_MONEY, ERROR_SYSTEM_UNKNOW, ERROR_ROOM_HAS_CLOSE}) {
    Register();
    // An error outside the three comes first in each round and must leave the matching alone.
    server.PushError(server.account(), ERROR_INVALID_DATA);
    Advance(kAnimation);
    EXPECT_TRUE(IsShown("MatchingView"));
    server.PushError(server.account(), code);
    ExpectBackInHall();
  }
  ExpectLedgerGoldInLobby();
}

TEST_F(TournamentMatching, WithTheConnectionDownSaysSoAndGivesUp) {
  OpenHall();
  server.SetReachable(false);
  server.DropConnection();
  // The client has to notice the loss before the tap, or the registration would go out on the old
  // connection.
  AdvanceUntil([] { return !Net().IsConnected(); });
  Tap("Match_1/BtnRegist");
  EXPECT_TRUE(Sees(_txt("网络错误，请检查网络后重试!")));
  // The network returns before the time is up, yet the registration is not sent late: the view
  // gives up after 8.1 seconds and the server has counted no request.
  server.SetReachable(true);
  Advance(7.5s);
  EXPECT_TRUE(IsShown("MatchingView"));
  Advance(0.6s);
  ExpectBackInHall();
  EXPECT_EQ(server.Count(SNG_Play_Req), 0);
  ExpectLedgerGoldInLobby();
}

TEST_F(TournamentMatching, AfterALostConnectionThePlayerWithdrawsAndPaysNothing) {
  const int64_t gold = server.gold();
  Register();
  server.SetReachable(false);
  // The connection is lost while the player waits. Matching survives that, and withdrawal is still
  // offered afterwards.
  Advance(3s);
  server.SetReachable(true);
  Advance(15s);
  Withdraw();
  ExpectBackInHall();
  EXPECT_EQ(server.gold(), gold);
  ExpectLedgerGoldInLobby();
}

}  // namespace
}  // namespace meja
