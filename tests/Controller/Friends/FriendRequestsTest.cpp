/*
 * Tests the tab that answers friend requests and the panel that sends them, both opened on a
 * shared desk that holds the friends list. The rule throughout is that the screen follows the
 * server: rows, messages and friends change when an answer agrees, and a refusal leaves them as
 * they were. Several waits let a debounce or a slide run out before the next tap, so shortening
 * them can make a tap go unheard.
 */
#include <cmath>

#include "Common/Functions.h"
#include "Controller/Dialog/Friends/AddFriendsPanel.h"
#include "Controller/Dialog/Friends/FriendRequestsTab.h"
#include "FriendsDesk.h"
#include "Host/Scene/Markup.h"
#include "Http/Data/GameConfig.h"

namespace meja {
namespace {

// Builds one entry in the server's order. The id is a Json, so that a case can send it as a
// number, as text or empty.
Json Asker(Json id, std::string name, int vip = 0) {
  return Json::List({std::move(id), std::move(name), 1, "", vip});
}

class FriendRequests : public FriendTabTest<FriendRequestsTab> {
 protected:
  // The base sets up first, then the requests are served, before any case opens the tab.
  void SetUp() override {
    FriendTabTest::SetUp();
    ServeFriendRequests(requests_);
  }

  // Opens the tab a second time without letting time pass, so an answer to the first opening can
  // still be on its way.
  void Reopen() {
    desk.Close(tab());
    Open();
  }
  // Waits 600 ms, enough for a prompt answer and for the rows to slide into place.
  void TapRow(int row, std::string_view button) {
    Tap("FriendsReqList/FriendReq_" + std::to_string(row) + "/" + std::string(button));
    Advance(600ms);
  }
  bool IsDotOn() { return Config().reddottips.IsOn("friendsRequest"); }

 private:
  Scope requests_;
};

// The toast waits for the server, so a refused answer leaves the row and says nothing of success.
TEST_F(FriendRequests, AnAcceptedPlayerGoesFirstOnlyOnceTheServerAgrees) {
  desk.LoadFriends({{"list", Json::List({Json::List({5, "Budi", 1, "", 0, 0, 0, 0, 0})})}});
  Config().reddottips.Set("friendsRequest", 1);
  Open();
  ASSERT_TRUE(IsShown("FriendReq_2"));
  EXPECT_EQ(Label("FriendReq_1/Name"), "Niran");
  Shot("friends-requests");

  // The refusal ends in an alert. The request stays in its row, and the desk still has its one
  // friend.
  server.Refuse("Friend.approve", 1, "This request is no longer there.");
  TapRow(1, "BtnAccept");
  EXPECT_FALSE(Sees(_txt("添加好友成功")));
  Tap("AlertBox/BtnSubmit");
  Advance(400ms);
  EXPECT_TRUE(IsShown("FriendReq_2"));
  EXPECT_EQ(desk.friends().size(), 1u);

  server.Restore("Friend.approve");
  const double first = Widget("FriendsReqList/FriendReq_1").Position().y;
  Tap("FriendsReqList/FriendReq_1/BtnAccept");
  Advance(100ms);  // The row below slides up into the answered one's place.
  EXPECT_GT(std::abs(Widget("FriendsReqList/FriendReq_1").Position().y - first), 1.0);
  Advance(500ms);
  EXPECT_DOUBLE_EQ(Widget("FriendsReqList/FriendReq_1").Position().y, first);
  EXPECT_TRUE(Sees(_txt("添加好友成功")));
  EXPECT_EQ(desk.friends().records().front().name, "Niran");
  EXPECT_FALSE(IsShown("FriendReq_2"));
  // One request is left, so the dot stays lit until that one is answered too.
  EXPECT_TRUE(IsDotOn());

  Advance(2s);
  TapRow(1, "BtnRefuse");
  EXPECT_TRUE(Sees(_txt("你已拒绝此玩家的好友请求")));
  // Niran and Budi: refusing a request empties the row without adding a friend.
  EXPECT_EQ(desk.friends().size(), 2u);
  EXPECT_TRUE(IsShown("NoFriendsReq"));
  EXPECT_FALSE(IsDotOn());
  Shot("friends-requests-none");
}

TEST_F(FriendRequests, ReadIdsAndCountsAsTextAndShowTheFullList) {
  // The list counts as full at two. The third entry has no id and is dropped, so the prompt reads
  // 2/2.
  server.Answer("Friend.apply",
                {{"qty", "2"},
                 {"list", Json::List({Asker("200014", "สมหญิง ใจดีมากมายเหลือเกิน", 7),
                                      Asker(200015, "Ratna"), Asker("", "Nobody")})}});
  server.Answer("Friend.approve",
                {{"mid", "200015"}, {"nick", "Ratna"}, {"sex", 0}, {"site", "8"}});
  // Ratna is already a friend here, so accepting her must not list her twice. Her request still
  // goes away, which leaves one of two and hides the prompt.
  desk.LoadFriends({{"list", Json::List({Json::List({200015, "Ratna", 0, "", -1})})}});
  Open();
  EXPECT_FALSE(IsShown("FriendReq_3"));  // An entry without an id.
  EXPECT_EQ(
      Label("RequestFull/LbPrompt"),
      StripMarkup(Format(_txt("[1C5FF8]请求列表已满,请及时处理[-][000000] ( %s/%s )[-]"), 2, 2)));
  Shot("friends-requests-full");

  TapRow(2, "BtnAccept");  // One who is listed already.
  EXPECT_EQ(desk.friends().size(), 1u);
  EXPECT_FALSE(IsShown("RequestFull"));
  EXPECT_EQ(server.LastParams("Friend.approve")["tomid"].Int64(), 200015);
}

// Both openings send a request and both answers arrive, but the first belongs to a tab that has
// been closed since.
TEST_F(FriendRequests, AnswersOfAnEarlierOpeningTouchNothing) {
  server.Delay("Friend.apply", 1s);
  Open();
  Reopen();
  Advance(2s);
  EXPECT_EQ(server.Calls("Friend.apply"), 2);
  EXPECT_TRUE(IsShown("FriendReq_2"));

  server.Delay("Friend.approve", 1s);
  // TapRow waits 600 ms and the answer takes a second, so the tab closes in between. The late
  // agreement then neither shows the message nor adds to the desk's friends.
  TapRow(1, "BtnAccept");
  desk.Close(tab());
  Advance(2s);
  EXPECT_FALSE(Sees(_txt("添加好友成功")));
  EXPECT_EQ(desk.friends().size(), 0u);
}

// Takes over the set-up of the requests cases and opens the panel in place of the tab.
class AddFriends : public FriendRequests {
 protected:
  void OpenPanel() {
    desk.Open(Module<AddFriendsPanel>());
    Advance(400ms);
  }
};

// A request goes out, and the row says so, only when the server takes it.
TEST_F(AddFriends, ASearchFindsAPlayerWhoIsMarkedAskedOnlyOnSuccess) {
  OpenPanel();
  for (int row = 1; row <= 4; ++row) EXPECT_TRUE(IsShown("RecommendPerson_" + std::to_string(row)));
  EXPECT_FALSE(IsShown("SearchPerson"));
  // Checked here because the end of the case calls it to close the panel.
  ASSERT_TRUE(desk.closeFront);

  Advance(600ms);  // The dialog's one debounce took the recommendations.
  // An empty input sends nothing and does not use up the debounce either, for the real search
  // follows without a wait.
  Tap("IdInput/BtnSearch");
  EXPECT_FALSE(server.Calls("Friend.search"));
  Type("IdInput", "200018");
  Tap("IdInput/BtnSearch");
  Advance(300ms);
  EXPECT_EQ(server.LastParams("Friend.search")["tomid"].Int64(), 200018);
  EXPECT_EQ(Widget("IdInput").Input(), "");
  EXPECT_EQ(Label("SearchPerson/Name"), "Bambang");
  Shot("friends-add");

  // After a refusal the button has to stay, so that the player can ask again.
  server.Refuse("Friend.addfriend", 1, "You are friends already.");
  Advance(600ms);
  Tap("SearchPerson/BtnAdd");
  Advance(300ms);
  Tap("AlertBox/BtnSubmit");
  Advance(400ms);
  EXPECT_TRUE(IsShown("SearchPerson/BtnAdd"));
  EXPECT_FALSE(IsShown("SearchPerson/ReqAlready"));

  server.Restore("Friend.addfriend");
  Tap("SearchPerson/BtnAdd");
  Tap("SearchPerson/BtnAdd");  // Within the debounce: nothing more is sent.
  Advance(300ms);
  // One call was refused and one was taken; the second of the two quick taps sent none.
  EXPECT_EQ(server.Calls("Friend.addfriend"), 2);
  EXPECT_FALSE(IsShown("SearchPerson/BtnAdd"));
  EXPECT_TRUE(IsShown("SearchPerson/ReqAlready"));

  desk.closeFront();
  Advance(400ms);
  EXPECT_FALSE(IsShown("AddFriendsView"));
}

// Two new players fill rows 1 and 2, while row 3 keeps the player it showed before instead of
// being hidden or cleared.
TEST_F(AddFriends, AShorterRecommendationRedrawsOnlyItsOwnRows) {
  OpenPanel();
  const std::string third = Label("RecommendPerson_3/Name");
  ASSERT_FALSE(third.empty());
  server.Answer("Friend.recommend", {{"list", Json::List({Asker("7", "Ana"), Asker(8, "Bo")})}});
  // Lets the debounce taken by the first recommendations run out, or the tap on refresh would be
  // dropped.
  Advance(600ms);
  Tap("BtnRefresh");
  Advance(300ms);
  EXPECT_EQ(Label("RecommendPerson_1/Name"), "Ana");
  EXPECT_EQ(Label("RecommendPerson_2/Name"), "Bo");
  EXPECT_TRUE(IsShown("RecommendPerson_3"));
  EXPECT_EQ(Label("RecommendPerson_3/Name"), third);
  EXPECT_FALSE(IsShown("RecommendPerson_1/IconOnline"));
}

}  // namespace
}  // namespace meja
