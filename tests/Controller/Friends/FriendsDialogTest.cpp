/*
 * Checks the friends dialog from the lobby button to its close: rows and their order, following,
 * deleting, requests, tabs, the back key and the periodic refresh. Tests script the server's
 * answers before they open the dialog, because the list is asked for at the opening. Steps opened
 * through Navigate reach the dialog's controller, and the tests then read rows, messages and the
 * requests that the server has recorded. Both suite names are aliases of FriendsTest, so they
 * share its set-up.
 */
#include "Common/BranchConfig.h"
#include "Common/EventMessage.h"
#include "Controller/Dialog/Friends/FriendChats.h"
#include "Controller/Friends/FriendsTest.h"
#include "Http/Data/GameConfig.h"

namespace meja {
namespace {

using FriendsDialog = FriendsTest;
using FriendsRefresh = FriendsTest;

TEST_F(FriendsDialog, ShowsTheFriendsInTheirOrderWithWhereTheyAre) {
  // Served as 5, 9, 1, 7 and shown as 7, 5, 1, 9: Bram, offline with state -1, drops from second
  // to last. Chai's ante of 1000 is shown with its double, 1K/2K.
  ServeFriends({Entry(5, "Alice", 0), Entry(9, "Bram", -1, 0, 0, 0), Entry(1, "Chai", 14, 1000, 4),
                Entry(7, "สมศักดิ์ ศรีสวัสดิ์วงศ์ตระกูล", 8, 500, 10)});
  EnterLobby();
  OpenFriends();
  EXPECT_EQ(Label("Friend_1/Name"), "สมศักดิ์ ศรีสวัสดิ์วงศ์ตระกูล");
  EXPECT_EQ(Label("Friend_2/Name"), "Alice");
  EXPECT_EQ(Label("Friend_3/Name"), "Chai");
  EXPECT_EQ(Label("Friend_4/Name"), "Bram");
  EXPECT_EQ(Label("Friend_2/Position"), _txt("大厅"));
  EXPECT_EQ(Label("Friend_3/Position"), GameName(GameType::GamePoker) + " - 1K/2K");
  EXPECT_EQ(Label("Friend_4/Position"), _txt("离线"));
  EXPECT_TRUE(IsShown("Friend_1/IconOnline"));
  EXPECT_FALSE(IsShown("Friend_4/IconOnline"));
  EXPECT_TRUE(Widget("Friend_1/BtnJoin").IsEnabled());
  EXPECT_FALSE(Widget("Friend_2/BtnJoin").IsEnabled());
  EXPECT_EQ(server.Last<SetChatMsgFlagReqMsg>(GameServerCmd::ChatMsg_FlagReq).recv_flag(), 1);
  Shot("friends");

  // A table's scene is ready.
  Bus().Publish(EventMessage::Login_Game);
  Settle();
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(server.Last<SetChatMsgFlagReqMsg>(GameServerCmd::ChatMsg_FlagReq).recv_flag(), 2);
}

TEST_F(FriendsDialog, AnEmptyListStillTakesChatAndRefreshes) {
  ServeFriends({}, 5);
  EnterLobby();
  OpenFriends();
  EXPECT_TRUE(IsShown("NoFriends"));
  EXPECT_EQ(server.Count(GameServerCmd::ChatMsg_FlagReq), 1);
  Shot("friends-empty");
  // With an interval of 5 this reaches the first refresh but not a second, which would come at 10
  // s.
  Advance(5s);
  EXPECT_EQ(server.Calls("Friend.refresh"), 1);
}

TEST_F(FriendsDialog, FollowsOnlyWhereAFriendMayBeFollowed) {
  ServeFriends({Entry(3, "Hall", GameId(GameType::Game99H)),
                Entry(2, "Gaple", GameId(GameType::GameGaple)),
                Entry(1, "QiuQiu", GameId(GameType::Game99))});
  EnterLobby();
  Player().level = 2;
  OpenFriends();
  // The icon and message below hold only while Gaple is among the games closed to following, so
  // the test stops here if that changes.
  ASSERT_TRUE(BranchConfig::IsUnfollowGame(GameType::GameGaple));
  EXPECT_EQ(Widget("Friend_2/BtnJoin").Sprite(), "icon_fllowlimit");
  Tap("Friend_2/BtnJoin");
  EXPECT_TRUE(Sees(_txt("该游戏禁止好友追踪")));
  Advance(2500ms);
  Tap("Friend_1/BtnJoin");
  EXPECT_TRUE(Sees(_txt("要达到Level 3才解锁此游戏哟")));
  EXPECT_EQ(server.Count(GameServerCmd::Fllow_Friend_Req), 0);
  Advance(2500ms);
  Tap("Friend_3/BtnJoin");
  EXPECT_EQ(server.Last<FllowFriendLoginRoomReqMsg>(GameServerCmd::Fllow_Friend_Req).fllow_uid(),
            1);
}

TEST_F(FriendsDialog, ADeletedFriendLeavesTheListAndTheChats) {
  ServeFriends({Entry(kFirstBot, "Budi"), Entry(kFirstBot + 1, "Siti")});
  EnterLobby();
  // Without a chat to lose, the last check would pass whatever the deletion did.
  Chats().Merge(kFirstBot, {FriendChats::Line("halo", true)}, 0);
  OpenFriends();
  Navigate().Open(DeleteFriendStep{kFirstBot});
  Settle();
  EXPECT_TRUE(Sees(_txt("删除成功!")));
  EXPECT_EQ(Label("Friend_1/Name"), "Siti");
  EXPECT_FALSE(IsShown("Friend_2"));
  EXPECT_FALSE(Chats().Has(kFirstBot));
}

TEST_F(FriendsDialog, AFriendRequestGoesOutOpenOrClosedAndReportsOnlyASuccess) {
  // The dialog stays closed throughout, so the request is served without it.
  EnterLobby();
  server.Answer("Friend.addfriend", Json::Object());
  int sent = 0;
  Scope scope;
  Navigate().Open(AddFriendStep{kFirstBot + 20, {scope, [&sent] { ++sent; }}});
  Settle();
  EXPECT_EQ(server.LastParams("Friend.addfriend")["tomid"].Int(), kFirstBot + 20);
  EXPECT_TRUE(Sees(_txt("申请成功！请等待对方回复")));
  EXPECT_EQ(sent, 1);
  // The first message has to be gone, or the check that no new one appears would find it.
  Advance(3s);
  server.Refuse("Friend.addfriend", 1);
  Navigate().Open(AddFriendStep{kFirstBot + 21, {scope, [&sent] { ++sent; }}});
  Settle();
  EXPECT_FALSE(Sees(_txt("申请成功！请等待对方回复")));
  EXPECT_EQ(sent, 1);
}

TEST_F(FriendsDialog, AFullListSaysSoAndANewFriendGoesFirst) {
  server.Answer("Friend.friends",
                {{"qty", "2"}, {"list", Json::List({Entry(1, "Sari"), Entry(2, "Budi")})}});
  EnterLobby();
  OpenFriends();
  EXPECT_TRUE(IsShown("FriendsFull"));
  EXPECT_TRUE(Sees(Format(_txt("[1C5FF8]当前好友数量已达上限[-][000000] ( %s/%s )[-]"), 2, 2)));
  Shot("friends-full");
  // Ayu is offline and still goes first: a friend added here isn't sorted in. Player 1 is in the
  // list already, so the second call adds no row and three remain.
  Module<FriendsCtrl>().AddFriendAtTop({.playerId = 3, .name = "Ayu", .onlineState = {-1}});
  Module<FriendsCtrl>().AddFriendAtTop({.playerId = 1, .name = "again"});
  Frame();
  EXPECT_EQ(Label("Friend_1/Name"), "Ayu");
  EXPECT_EQ(Label("Friend_2/Name"), "Budi");
  EXPECT_FALSE(IsShown("Friend_4"));
}

// The stand-in's requests, gifts and share, each in its tab of the dialog itself.
TEST_F(FriendsDialog, EachTabShowsItsPartInTheDialog) {
  EnterLobby();
  OpenFriends();
  Tap("BlackBack/Tab_2");
  Settle();
  EXPECT_TRUE(IsShown("FriendsRequest"));
  EXPECT_FALSE(IsShown("FriendsList"));
  EXPECT_TRUE(IsShown("FriendReq_1"));
  Shot("friends-dialog-requests");
  Tap("BlackBack/Tab_3");
  Settle();
  EXPECT_TRUE(IsShown("FriendsGift"));
  EXPECT_FALSE(IsShown("FriendsRequest"));
  Shot("friends-dialog-gifts");
  Tap("BlackBack/Tab_4");
  Settle();
  EXPECT_TRUE(IsShown("FriendsShare"));
  EXPECT_TRUE(IsShown("shareBtn"));
  Shot("friends-dialog-share");
  Tap("BtnAddFriends");
  Settle();
  EXPECT_TRUE(IsShown("AddFriendsView"));
  EXPECT_TRUE(IsShown("RecommendPerson_1"));
  Shot("friends-dialog-add");
  Back();
  Settle();
  EXPECT_FALSE(IsShown("RecommendPerson_1"));
  EXPECT_TRUE(IsOpen());
  Tap("BlackBack/Tab_1");
  Settle();
  EXPECT_TRUE(IsShown("FriendsList"));
}

TEST_F(FriendsDialog, TheBackKeyClosesTheChatBeforeTheDialog) {
  EnterLobby();
  OpenFriends();
  Tap("Friend_1/BtnChat");
  Settle();
  EXPECT_TRUE(IsShown("ChatView"));
  Back();
  Settle();
  EXPECT_FALSE(IsShown("ChatView"));
  EXPECT_TRUE(IsOpen());
  Back();
  Settle();
  EXPECT_FALSE(IsOpen());
}

TEST_F(FriendsRefresh, RunsOnlyWithAPositiveInterval) {
  for (const Json& interval : {Json(), Json(0), Json(-5), Json("abc")}) {
    ServeFriends({Entry(1, "A")}, interval);
    EnterLobby();
    OpenFriends();
    Advance(30s);
    EXPECT_EQ(server.Calls("Friend.refresh"), 0) << interval.Dump();
    Tap("BtnClose");
    Settle();
    // A fresh client for each interval, so that no timer of an earlier round can count.
    RestartClient();
  }
}

TEST_F(FriendsRefresh, RedrawsTheListAndStopsAtAFailure) {
  // The interval also counts when it comes as text, here "10".
  ServeFriends({Entry(1, "A", -1), Entry(2, "B", 0)}, "10");
  EnterLobby();
  OpenFriends();
  EXPECT_EQ(Label("Friend_1/Name"), "B");
  // Names only friend 1, now at game 14 with ante 100; B isn't in it and stays in its row.
  server.Answer("Friend.refresh", {{"list", Json::Parse(R"([["1", "14", 100, 0, 1]])")}});
  Advance(10s);
  Frame();
  EXPECT_EQ(server.Calls("Friend.refresh"), 1);
  EXPECT_EQ(Label("Friend_1/Name"), "B");
  EXPECT_EQ(Label("Friend_2/Name"), "A");
  EXPECT_EQ(Label("Friend_2/Position"), GameName(GameType::GamePoker) + " - 100/200");
  server.Refuse("Friend.refresh", 1);
  Advance(10s);
  EXPECT_EQ(server.Calls("Friend.refresh"), 2);
  // Six more refreshes would fit into 60 s if the refusal hadn't ended the chain.
  Advance(60s);
  EXPECT_EQ(server.Calls("Friend.refresh"), 2);
}

TEST_F(FriendsRefresh, ALateListOfAnEarlierOpeningStartsNoSecondChain) {
  ServeFriends({Entry(1, "A")}, 10);
  server.Delay("Friend.friends", 2s);
  EnterLobby();
  OpenFriends();
  Tap("BtnClose");
  Settle();
  OpenFriends();
  Advance(3s);
  EXPECT_EQ(server.Calls("Friend.friends"), 2);
  EXPECT_EQ(Label("Friend_1/Name"), "A");
  // Both lists have come by now, the second more than 1 s ago. A chain for each would make two
  // calls in these 10 s; only one runs.
  Advance(10s);
  EXPECT_EQ(server.Calls("Friend.refresh"), 1);
  // Off at the first close, on once the second opening's list has come.
  EXPECT_EQ(server.Count(GameServerCmd::ChatMsg_FlagReq), 2);
}

}  // namespace
}  // namespace meja
