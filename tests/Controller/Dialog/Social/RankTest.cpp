/*
 * Checks the wealth ranking with its two tabs, all players and friends. Board() makes an answer of
 * any length, the server returns it for either tab, and the tests read the podium, the rows below
 * it and the player's own line. A tab asks the server once per opening and keeps the answer, even
 * one that arrives while the other tab is chosen. Failed tabs are asked again, and closing the
 * screen drops what is still on its way. Call counts, cleared after the lobby has loaded, prove
 * this.
 */
#include "Common/Destinations/Social.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Controller/Dialog/Rank/RankCtrl.h"
#include "Host/Scene/Markup.h"
#include "Http/Data/GamePlayer.h"
#include "Support/OnlineTest.h"

namespace meja {
namespace {

// The id is a Json so that a caller may pass a number or text.
Json Row(int rank, Json id, std::string nick, int64_t money, int site, int vip = 0) {
  return {{"rank", rank}, {"mid", std::move(id)}, {"nick", std::move(nick)},
          {"fbuid", ""},  {"sex", rank % 2},      {"money", money},
          {"vip", vip},   {"site", site}};
}

// Some lifelike names, long Thai ones among them.
std::string NameOf(int rank) {
  const char* names[] = {"Hafiz",    "ศิริพรรณ วงศ์สวัสดิ์เจริญสุข", "Dewi Lestari",
                         "Wei Ling", "ณัฐวุฒิ ประเสริฐศักดิ์ศรี",    "Joko Santoso"};
  // Ranks 1 to 6 take the plain names and later ones start over with a suffix: rank 7 is "Hafiz
  // II".
  return names[(rank - 1) % std::size(names)] + std::string(rank > 6 ? " II" : "");
}

// The last place has lastMoney and each place above it 1,000 more, so seven rows run from
// 1,006,000 down to 1,000,000. Ids are 100 plus the rank.
Json Board(int count, Json myRank, int64_t lastMoney = 1'000'000) {
  Json list = Json::List();
  for (int rank = 1; rank <= count; ++rank) {
    // Indexed by rank modulo 4, so the first four rows below the podium show every kind of place:
    // rank 4 the lobby, 5 offline, 6 a known game and 7 a number without a name.
    const int sites[] = {0, -1, 14, 99};
    list.Push(Row(rank, 100 + rank, NameOf(rank), lastMoney + (count - rank) * 1'000,
                  sites[rank % 4], rank == 2 ? 10 : 0));
  }
  return {{"list", list}, {"myrank", std::move(myRank)}};
}

// What a label shows of a text with markup.
template <class... Values>
std::string Plain(std::string_view key, const Values&... values) {
  return StripMarkup(Format(_txt(key), values...));
}

class WealthRank : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    EnterLobby();
    server.ForgetTraffic();  // The lobby's wealth strip asked too.
    Navigate().Register<PersonScreen>(
        [this](const PersonScreen& person) { profiles.push_back(person.playerId.value_or(0)); });
    Navigate().Register<FriendsScreen>([this](const FriendsScreen&) { ++friendsOpened; });
  }

  void Open(RankScreen screen = {}) {
    Navigate().Open(screen);
    Advance(500ms);
  }
  void Close() {
    Tap("RankView/BtnBack");
    Advance(500ms);
  }
  void SelectTab(int tab) {
    Tap("RankView/Tabs/Tab_" + std::to_string(tab));
    Advance(100ms);
  }
  RankCtrl& rank() { return Module<RankCtrl>(); }
  int Asked(std::string_view type) {
    // The count is tested first, so parameters are read only once there is a request. Just the
    // latest request is looked at, not earlier ones.
    return server.Calls("Rank.wealth") > 0 &&
           server.LastParams("Rank.wealth")["type"].Text() == type;
  }

  std::vector<int64_t> profiles;
  int friendsOpened = 0;
};

TEST_F(WealthRank, ShowsThePodiumTheRowsWithTheirPlacesAndTheOwnLine) {
  Player().money = 900'000;
  server.Answer("Rank.wealth", Board(7, 5));
  Tap("MenuView/BtnRank");
  Advance(500ms);
  EXPECT_EQ(server.LastParams("Rank.wealth")["type"].Text(), "all");
  for (const char* slot : {"Player1", "Player2", "Player3"}) EXPECT_TRUE(IsShown(slot));
  EXPECT_EQ(Label("Player2/Name"), NameOf(2));
  EXPECT_FALSE(IsShown("Friend1"));

  // The podium takes the first three, so row n of the list is rank n + 3.
  EXPECT_EQ(Label("RankPlayers/Player_1/Rank"), "4");
  EXPECT_EQ(Label("RankPlayers/Player_1/Place"), Plain("[e0360f]大厅[-]"));
  EXPECT_TRUE(IsShown("RankPlayers/Player_1/IconOnline"));
  EXPECT_EQ(Label("RankPlayers/Player_2/Place"), Plain("[4c4c4c]离线[-]"));
  EXPECT_FALSE(IsShown("RankPlayers/Player_2/IconOnline"));
  EXPECT_EQ(Label("RankPlayers/Player_3/Place"), GameName(GameType::GamePoker));
  EXPECT_EQ(Label("RankPlayers/Player_4/Place"), _txt("未知"));  // A game with no name.
  EXPECT_TRUE(IsShown("RankPlayers/Player_4/IconOnline"));
  // The own rank in the answer is 5, which makes the second row the player's own.
  EXPECT_TRUE(Widget("RankPlayers/Player_2").Get("mine").Bool());
  EXPECT_FALSE(Widget("RankPlayers/Player_1").Get("mine").Bool());
  EXPECT_EQ(Label("MyRankLabel"), Plain("[612600]恭喜你排行.No%s[-]", 5));
  Shot("rank-global");

  Tap("RankPlayers/Player_1/Photo");
  // Rank 4 carries id 104, so the photo opened the profile of the right row.
  EXPECT_EQ(profiles, std::vector<int64_t>{104});
  Back();
  Advance(500ms);
  EXPECT_FALSE(rank().IsOpen());
}

TEST_F(WealthRank, ReadsIdsAndCountsGivenAsText) {
  Player().money = 400'000;
  // An own rank of "0" means unranked. The line then compares the player's gold with the last
  // place: 1,000,000 - 400,000 leaves 600,000 to go for the top 4.
  Json board = Board(4, "0", 1'000'000);
  Json list = Json::List();
  for (const Json& row : board["list"].Items()) {
    Json copy = row;
    copy.Set("rank", std::to_string(row["rank"].Int()));
    copy.Set("mid", std::to_string(row["mid"].Int64()));
    copy.Set("money", std::to_string(row["money"].Int64()));
    list.Push(copy);
  }
  board.Set("list", list);
  server.Answer("Rank.wealth", board);
  Open();
  EXPECT_EQ(Label("RankPlayers/Player_1/Rank"), "4");
  EXPECT_EQ(Label("RankPlayers/Player_1/Money"), numberFormat(1'000'000));
  EXPECT_EQ(Label("MyRankLabel"),
            Plain("[612600]你还差%s金币进入Top%s[-]", numberFormat(600'000), 4));
  Tap("Player1/Photo");
  EXPECT_EQ(profiles, std::vector<int64_t>{101});

  // Having exactly as much as the last place already counts as enough, so the line never names a
  // gap of 0 or less.
  for (const int64_t money : {int64_t{1'000'000}, int64_t{4'747'245}}) {
    Player().money = money;  // As much as the last place, or more.
    Close();
    Open();
    EXPECT_EQ(Label("MyRankLabel"), Plain("[612600]你的金币已够进入Top%s[-]", 4)) << money;
  }
  Shot("rank-within-reach");

  // Rank 2 is worded as "Top", while rank 5 in the test above was "No". With two rows the third
  // podium place and the list below must stay empty, though earlier openings filled them.
  server.Answer("Rank.wealth", Board(2, 2));
  Close();
  Open();
  EXPECT_EQ(Label("MyRankLabel"), Plain("[612600]恭喜你排行.Top%s[-]", 2));
  EXPECT_FALSE(IsShown("Player3"));
  EXPECT_FALSE(IsShown("RankPlayers/Player_1"));
}

TEST_F(WealthRank, TheFriendsTabInvitesAndNamesNoFriendsWhenEmpty) {
  server.Answer("Rank.wealth", {{"list", Json::List()}, {"myrank", 0}});
  Open({.tabId = 2});
  // Opening straight on the friends' tab asks for friends alone, without a first request for all
  // players.
  EXPECT_EQ(server.Calls("Rank.wealth"), 1);
  EXPECT_TRUE(Asked("friends"));
  EXPECT_TRUE(IsShown("NoneFriends"));
  EXPECT_TRUE(IsShown("RankFriends/AddFriend"));
  EXPECT_FALSE(IsShown("Friend1"));
  EXPECT_FALSE(IsShown("MyRankLabel"));
  Shot("rank-no-friends");

  server.Answer("Rank.wealth", Board(2, 1));
  SelectTab(1);
  EXPECT_TRUE(Asked("all"));
  EXPECT_FALSE(IsShown("NoneFriends"));
  SelectTab(2);
  SelectTab(1);
  // One request for friends and one for all players; going back and forth adds none.
  EXPECT_EQ(server.Calls("Rank.wealth"), 2);  // Each tab once an opening.

  SelectTab(2);
  Tap("RankFriends/AddFriend");
  Advance(500ms);
  EXPECT_FALSE(rank().IsOpen());
  EXPECT_EQ(friendsOpened, 1);
}

TEST_F(WealthRank, ALateAnswerWaitsUntilItsTabIsChosen) {
  // An own rank of 0 again, and the same board for both tabs, so only the names of the shown
  // widgets tell the tabs apart.
  server.Answer("Rank.wealth", Board(5, 0));
  server.Delay("Rank.wealth", 2s);
  Open();
  SelectTab(2);
  Advance(1900ms);  // The answer for all players comes while the friends' tab is chosen.
  EXPECT_FALSE(IsShown("Player1"));
  EXPECT_FALSE(IsShown("RankPlayers"));
  Advance(500ms);
  EXPECT_TRUE(IsShown("Friend1"));
  EXPECT_TRUE(IsShown("RankFriends/Friend_1"));

  server.Restore("Rank.wealth");
  SelectTab(1);
  // Still the two requests from before: the answer that came while the tab was hidden was kept and
  // is shown without asking.
  EXPECT_EQ(server.Calls("Rank.wealth"), 2);
  EXPECT_TRUE(IsShown("Player1"));
  EXPECT_FALSE(IsShown("Friend1"));
  EXPECT_TRUE(IsShown("RankPlayers/Player_2"));
}

TEST_F(WealthRank, AFailedTabIsAskedAgainAndAnAnswerAfterTheCloseIsDropped) {
  // The refusal leaves no board behind, so choosing the tab again counts as a first visit. The
  // calls add up to three: the refused one, the friends' and the repeat.
  server.Refuse("Rank.wealth", 5, "Busy.");
  Open();
  Tap("AlertBox/BtnSubmit");
  Advance(500ms);
  EXPECT_FALSE(IsShown("RankView/Loading"));
  server.Restore("Rank.wealth");
  SelectTab(2);
  SelectTab(1);
  EXPECT_EQ(server.Calls("Rank.wealth"), 3);
  EXPECT_TRUE(IsShown("Player1"));

  Close();
  // The fourth request is answered after the close. If that answer were kept, the next opening
  // would show a board at once; instead it makes a fifth request and shows the loading sign.
  server.Delay("Rank.wealth", 1s);
  Open();
  Close();
  Advance(2s);
  Open();
  EXPECT_EQ(server.Calls("Rank.wealth"), 5);
  EXPECT_TRUE(IsShown("RankView/Loading"));
  Advance(1s);
  EXPECT_TRUE(IsShown("Player1"));

  // A new login closes the screen, because its boards and own line belong to the player before.
  Bus().Publish(EventMessage::Login_Game);
  Advance(500ms);
  EXPECT_FALSE(rank().IsOpen());
}

}  // namespace
}  // namespace meja
