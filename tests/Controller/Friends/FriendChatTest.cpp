/*
 * Exercises friend chat from the message box to the saved history. The FriendChat cases run a
 * whole client: they serve a friend list, enter the lobby, open a conversation and then compare
 * three places, namely what the server received, what Chats() stores and what the rows show. The
 * FriendChatStore cases leave the screen out and work on Chats() and the cache alone. Both depend
 * on the current player id, which decides whose conversations Chats() reads.
 */
#include "Common/Destinations/Lobby.h"
#include "Common/Destinations/Social.h"
#include "Common/PlayerCache.h"
#include "Controller/Dialog/Friends/FriendChats.h"
#include "Controller/Friends/FriendsTest.h"
#include "Http/Data/GameConfig.h"
#include "Support/FakePlatform.h"
#include "Support/HeardSounds.h"
#include "standin/FriendChat.h"

namespace meja {
namespace {

constexpr int64_t kBudi = kFirstBot;
constexpr int64_t kSiti = kFirstBot + 1;

// Rows are addressed by their place on the screen, counted from 1, while Chats() is addressed by
// player id, so each case has to know which friend stands in which row.
class FriendChat : public FriendsTest {
 protected:
  // The row is a place in the sorted list, not an id. After ServeBudiAndSiti, row 1 is Siti and
  // row 2 is Budi.
  void OpenChatWith(int row) {
    OpenFriends();
    Tap(Format("Friend_%s/BtnChat", row));
    Settle();
  }

  // Advances a single frame after the tap, so the checks that follow see the state before a bot's
  // answer has had time to come in.
  void Say(std::string_view text) {
    Type("MsgInput", text);
    Tap("MsgInput/BtnSend");
    Frame();
  }

  // Both friends get the same state and have nothing unread, so the higher id decides the order:
  // Siti, at kFirstBot + 1, comes above Budi, who was served first.
  void ServeBudiAndSiti() {
    ServeFriends(
        {Entry(kBudi, "Budi", 0), Entry(kSiti, "Siti Nurhaliza binti Abdullah", 0, 0, 3, 0)});
  }
};

using FriendChatStore = ClientTest;

// The text holds "<3" and "[b]", which look like markup, and must reach both the server and the
// row unchanged.
TEST_F(FriendChat, ALineGoesOutAndTheBotsAnswerComesIn) {
  ServeBudiAndSiti();
  EnterLobby();
  OpenChatWith(2);
  // Listening starts after the chat is open, so the taps that led here are not counted and the one
  // tap in Say accounts for the one effect.
  const auto heard = HeardSounds::Listen();
  Say("Halo Budi <3 [b]");
  EXPECT_EQ(heard->effects.size(), 1u) << "one click for one tap";
  const auto sent = server.Last<ChatReqMsg>(GameServerCmd::FriendChat_Msg_Req);
  EXPECT_EQ(sent.recv_uid(), kBudi);
  EXPECT_EQ(sent.msg_cont(), "Halo Budi <3 [b]");
  EXPECT_EQ(sent.msg_type(), 1);
  EXPECT_EQ(Label("Msg_1/Msg"), "Halo Budi <3 [b]");
  EXPECT_EQ(Widget("MsgInput").Input(), "");

  // Time for the bot to answer. The answer is the second line, is marked as not sent by the
  // player, and leaves the unread count at 0 because its conversation is open.
  Advance(3s);
  ASSERT_EQ(Chats().Lines(kBudi).size(), 2u);
  EXPECT_FALSE(Chats().Lines(kBudi)[1].msgIsSend);
  EXPECT_EQ(Label("Msg_2/Msg"), Chats().Lines(kBudi)[1].msgCont);
  EXPECT_EQ(Chats().Unread(kBudi), 0);
  EXPECT_EQ(Chats().RecentPartners(), std::vector<int64_t>{kBudi});
}

// With the server out of reach, the typed text stays in the input for another try, and neither the
// store nor the screen gets a line that was never sent.
TEST_F(FriendChat, ALineThatCannotLeaveIsNeitherStoredNorLost) {
  ServeBudiAndSiti();
  EnterLobby();
  OpenChatWith(1);
  server.SetReachable(false);
  Advance(1s);
  Say("Are you there?");
  EXPECT_TRUE(Sees(_txt("网络错误，请检查网络后重试!")));
  EXPECT_EQ(Widget("MsgInput").Input(), "Are you there?");
  EXPECT_FALSE(Chats().Has(kSiti));
  EXPECT_FALSE(IsShown("Msg_1"));
}

// Lines for the open conversation count as read on arrival, while those for another friend raise
// his count and light the dot until his chat is opened.
TEST_F(FriendChat, LinesOfAnotherFriendCountAsUnreadAndLightTheDot) {
  ServeBudiAndSiti();
  EnterLobby();
  OpenChatWith(1);
  PushChat(kSiti, {"one", "two", "three", "four"});
  EXPECT_EQ(Label("Msg_4/Msg"), "four");
  EXPECT_EQ(Chats().Unread(kSiti), 0);
  PushChat(kBudi, {"[ff0000]red?", "<b>"});
  EXPECT_EQ(Chats().Unread(kBudi), 2);
  EXPECT_TRUE(Config().reddottips.IsOn("friendsMessage"));
  Back();
  Settle();
  // Budi is still in row 2 although he now has two unread lines: a push updates the number on the
  // button without sorting the list again.
  EXPECT_EQ(Label("Friend_2/BtnChat/Label"), "2");
  EXPECT_TRUE(IsShown("Tab_1/RedDot"));
  Shot("friends-unread");
  Advance(1s);
  Tap("Friend_2/BtnChat");
  Settle();
  EXPECT_EQ(Label("Msg_1/Msg"), "[ff0000]red?");
  EXPECT_FALSE(Config().reddottips.IsOn("friendsMessage"));
}

// Conversations with people who are no longer friends are dropped, but that can be judged only
// once the friend list has arrived. A push that comes earlier must not trigger the clean-up
// against an empty list.
TEST_F(FriendChat, APushBeforeTheListCostsNoStoredHistory) {
  ServeBudiAndSiti();
  EnterLobby();
  // Budi starts with one read line and the stranger 404 with one unread line. The list is held
  // back for two seconds so that the push overtakes it.
  Chats().Merge(kBudi, {FriendChats::Line("old", true)}, 0);
  Chats().Merge(404, {FriendChats::Line("stranger", false)}, 1);
  server.Delay("Friend.friends", 2s);
  OpenFriends();
  PushChat(kBudi, {"new"});
  EXPECT_TRUE(Chats().Has(404));
  Advance(2s);
  Frame();
  EXPECT_FALSE(Chats().Has(404));
  ASSERT_EQ(Chats().Lines(kBudi).size(), 2u);
  EXPECT_EQ(Chats().Unread(kBudi), 1);
  // Here the unread line was counted before the list was sorted, so Budi stands above Siti in
  // spite of his lower id.
  EXPECT_EQ(Label("Friend_1/Name"), "Budi");
  EXPECT_EQ(Label("Friend_1/BtnChat/Label"), "1");
}

// Without any lines the button just says so. With one, it asks, and the conversation goes when the
// question is confirmed.
TEST_F(FriendChat, DeletingAConversationAsksFirst) {
  ServeBudiAndSiti();
  EnterLobby();
  OpenChatWith(1);
  Tap("BtnDelete");
  EXPECT_TRUE(Sees(_txt("没有可删除的聊天记录")));
  Advance(2500ms);
  PushChat(kSiti, {"hi"});
  Tap("BtnDelete");
  Settle();
  EXPECT_TRUE(Sees(_txt("确认删除与该玩家的聊天记录吗?")));
  Tap("BtnSubmit");
  Settle();
  EXPECT_FALSE(Chats().Has(kSiti));
  EXPECT_FALSE(IsShown("Msg_1"));
}

// A conversation keeps 200 lines. Of the 205 merged here the five oldest go, so the first one kept
// is lines[5], made with i = 6.
TEST_F(FriendChat, ALongHistoryShowsItsNewestLines) {
  ServeBudiAndSiti();
  EnterLobby();
  const std::vector<std::string> said{"Halo, sudah online?", "Main QiuQiu yuk, meja 1001",
                                      "Sebentar, aku isi ulang dulu", "Tadi aku menang 2M!",
                                      "Besok main lagi ya"};
  std::vector<ChatLine> lines;
  // Every third line is a long Thai one, and even numbers are the player's own. For example, i = 4
  // gives said[4] as a sent line, one minute after i = 3.
  for (int i = 1; i <= 205; ++i) {
    lines.push_back(FriendChats::Line(
        i % 3 == 0 ? Format("ไปเล่นไพ่กันไหม รอบที่ %s? วันนี้ดวงดีมาก ๆ เลย", i) : said[i % said.size()],
        i % 2 == 0, 1'700'000'000 + i * 60));
  }
  Chats().Merge(kSiti, lines, 3);
  ASSERT_EQ(Chats().Lines(kSiti).size(), 200u);
  EXPECT_EQ(Chats().Lines(kSiti).front(), lines[5]);
  OpenChatWith(1);
  Advance(1s);
  Shot("friends-chat");
}

// The same tip has two effects: with the dialog closed it lights the dot, and with the dialog open
// it makes the client ask for the waiting lines.
TEST_F(FriendChat, TheOfflineTipLightsTheButtonOrFetchesTheLines) {
  ServeBudiAndSiti();
  EnterLobby();
  OfflineMsgTips tip;
  tip.set_msg_type(1);
  server.Push(GameServerCmd::Offline_MsgPush, tip);
  Frame();
  EXPECT_TRUE(Config().reddottips.IsOn("friendsMessage"));
  OpenFriends();
  // Counted after the dialog has opened, so requests made by the opening itself do not blur the
  // one caused by the tip.
  const int flags = server.Count(GameServerCmd::ChatMsg_FlagReq);
  server.Push(GameServerCmd::Offline_MsgPush, tip);
  Frame();
  EXPECT_EQ(server.Count(GameServerCmd::ChatMsg_FlagReq), flags + 1);
}

// Until the dialog opens, the client knows that something waits but holds no text. Opening fetches
// the line as unread, and the server then holds nothing more for this player.
TEST_F(FriendChat, LinesWaitAtTheServerUntilTheDialogAsksForThem) {
  EnterLobby();
  standin::Account& budi = *server.accounts().Find(kBudi);
  server.State<standin::FriendChat>().Send(budi, server.account(), "Where are you?");
  Frame();
  EXPECT_TRUE(Config().reddottips.IsOn("friendsMessage"));
  EXPECT_FALSE(Chats().Has(kBudi));
  OpenFriends();
  ASSERT_EQ(Chats().Lines(kBudi).size(), 1u);
  EXPECT_EQ(Chats().Lines(kBudi)[0].msgCont, "Where are you?");
  EXPECT_EQ(Chats().Unread(kBudi), 1);
  EXPECT_EQ(server.State<standin::FriendChat>().HeldFor(server.account()), 0u);
}

// Chats are stored under the player's id, so a change of account hides the first player's
// conversations without erasing them, as the last check on the cache shows.
TEST_F(FriendChat, ASecondAccountOnTheDeviceSeesNoneOfTheFirstsChats) {
  EnterLobby();
  const int64_t first = Player().playerId;
  OpenFriends();
  PushChat(kBudi, {"for the guest only"});
  Tap("BtnClose");
  Settle();
  ASSERT_TRUE(Chats().Has(kBudi));

  Navigate().Open(LogoutStep{});
  Advance(3s);
  Tap("BtnFacebook");
  Frame();
  platform().social.answerLogin({.ok = true, .userId = "10203040", .accessToken = "secret"});
  platform().social.answerQuery(
      Json{{"id", "10203040"}, {"name", "Ayu"}, {"token_for_business", "ayu-biz"}});
  AdvanceUntil([this] { return !IsShown("LoginView"); });
  Advance(1s);
  // Had the login given the same player again, the checks below would say nothing about keeping
  // accounts apart.
  ASSERT_NE(Player().playerId, first);
  Navigate().Open(FriendsScreen{});
  Advance(1s);
  EXPECT_TRUE(Module<FriendsCtrl>().IsOpen());
  EXPECT_FALSE(Chats().Has(kBudi));
  EXPECT_TRUE(Chats().RecentPartners().empty());
  EXPECT_TRUE(
      Cache().GetCache("FriendsChatData_" + std::to_string(first)).Has(std::to_string(kBudi)));
}

TEST_F(FriendChatStore, KeepsEachPlayersChatsApartAndThroughARestart) {
  Player().playerId = 1;
  Cache().SetPlayerId(1);
  Chats().Merge(7, {FriendChats::Line("for one", true)}, 0);
  Chats().Merge(8, {FriendChats::Line("gone", false)}, 2);
  Chats().Save();
  // Deleted after the Save, with no second Save before the restart, so the deletion has to reach
  // the stored document without one.
  Chats().Delete(8);

  RestartClient();
  Player().playerId = 2;
  EXPECT_FALSE(Chats().Has(7));
  EXPECT_TRUE(Chats().RecentPartners().empty());
  Player().playerId = 1;
  ASSERT_EQ(Chats().Lines(7).size(), 1u);
  EXPECT_EQ(Chats().Lines(7)[0].msgCont, "for one");
  EXPECT_FALSE(Chats().Has(8));

  // The last conversation gone leaves an empty document, which is written as well.
  Chats().Delete(7);
  RestartClient();
  Player().playerId = 1;
  EXPECT_FALSE(Chats().Has(7));
  EXPECT_TRUE(Chats().Partners().empty());
}

// Merging counts as contact even without lines. A partner already listed moves to the front
// instead of appearing twice, as 9 does, and a sixth pushes out the oldest: 5 comes in and 8 drops
// off.
TEST_F(FriendChatStore, RecentPartnersAreTheLastFiveMostRecentFirst) {
  Player().playerId = 1;
  for (const int64_t id : {8, 4, 9, 3, 7}) Chats().Merge(id, {}, 0);
  EXPECT_EQ(Chats().RecentPartners(), (std::vector<int64_t>{7, 3, 9, 4, 8}));
  Chats().Merge(9, {}, 0);
  EXPECT_EQ(Chats().RecentPartners(), (std::vector<int64_t>{9, 7, 3, 4, 8}));
  Chats().Merge(5, {}, 0);
  EXPECT_EQ(Chats().RecentPartners(), (std::vector<int64_t>{5, 9, 7, 3, 4}));
}

// Stored documents may hold numbers as text. "4" reads as 4, a count of -3 becomes 0, and the
// entry "junk" is left out of the recent partners.
TEST_F(FriendChatStore, ReadsCountsAsNumbersOrText) {
  Player().playerId = 3;
  Cache().SetCache("FriendsChatData_3", Json::Parse(R"({"7": {"noReadNum": "4", "msgInfo": [
    {"msgTime": "01/02/2026 10:00", "msgCont": "hi", "msgIsSend": false}]},
    "x": 5, "9": {"noReadNum": -3}})"));
  Cache().SetCache("RecentChatFriends_3", Json::Parse(R"(["7", 9, "junk"])"));
  EXPECT_EQ(Chats().Unread(7), 4);
  EXPECT_EQ(Chats().Unread(9), 0);
  EXPECT_TRUE(Chats().AnyUnread());
  EXPECT_EQ(Chats().RecentPartners(), (std::vector<int64_t>{7, 9}));
}

}  // namespace
}  // namespace meja
