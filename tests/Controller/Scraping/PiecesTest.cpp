// Asking friends for a piece by private chat, and giving a piece to a friend.
#include <array>
#include <climits>

#include "Common/EventMessage.h"
#include "Controller/Dialog/Scraping/ScrapingFriendCtrls.h"
#include "Controller/Scraping/ScrapingTest.h"
#include "Http/Answer.h"
#include "Http/Http.h"
#include "standin/Friends.h"

namespace meja {
namespace {

class ScrapingPieces : public ScrapingTest {
 protected:
  // The friends come in the order of the dialog's rows, but counted from 0: friends[0] stands in
  // Friend_1. The pointers lead to the server's own accounts.
  std::vector<standin::Account*> Friends() {
    return server.State<standin::FriendBook>().FriendsOf(server.account());
  }
  // A missing tip reads as -1, so it cannot pass for a dot that is out, which is 0.
  int PresentDot() { return ServerTips()["scratchPresent"].Int(-1); }
  // Gives a yellow piece by the server's own method, past the dialog; answers the code.
  int GiveYellow(const standin::Account& to) { return Give(1, to); }
  int Give(int piece, const standin::Account& to) {
    // The scope and the code live through the wait below, so the callback writes to a variable
    // that still exists. Without an answer in that time the code stays -1 and counts as a failure.
    Scope scope;
    int code = -1;
    Http().ScratchSendPuzzle(scope, piece, to.id,
                             [&code](const Json& answer) { code = CodeOf(answer); });
    Advance(500ms);
    // A refusal raises an alert, which has to go before the test can use the screen again.
    if (code != 0) DismissAlert();
    return code;
  }
  std::string Slot(std::string_view dialog, int number) {
    return std::string(dialog) + "/Friend_" + std::to_string(number);
  }
};

TEST_F(ScrapingPieces, AskingThreeFriendsSendsEachTheMessageAndTellsTheServerWhoWasAsked) {
  HoldPieces({1, 0, 0, 0, 0});
  OpenCard();
  Tap("ScrapingView/DebrisRed/BtnAdd");
  Advance(1s);
  const std::string message = Format(_txt("江湖救急，只差一%s，送我一%s，涌泉相报"),
                                     Served("Red piece"), Served("Red piece"));
  EXPECT_EQ(Widget("ScrapingCallFriendView/TextInput").Input(), message);
  // The dialog opens with the first three of its nine friends already chosen.
  for (int number = 1; number <= 9; ++number) {
    EXPECT_EQ(Widget(Slot("ScrapingCallFriendView", number)).Sprite(),
              number <= 3 ? "item_selected" : "item_unselected");
  }
  Shot("Scraping-ask");

  // Nobody chosen, or no words: the dialog stays and says why.
  for (int number = 1; number <= 3; ++number) Tap(Slot("ScrapingCallFriendView", number));
  Tap("ScrapingCallFriendView/BtnSend");
  EXPECT_TRUE(Sees(_txt("请选择至少一个玩家")));
  Advance(3s);
  // Chosen again from the last to the first, so that the order of the taps differs from that of
  // the rows. The request below must follow the taps: friends 2, 1, 0.
  for (int number : {3, 2, 1}) Tap(Slot("ScrapingCallFriendView", number));
  Type("ScrapingCallFriendView/TextInput", "");
  Tap("ScrapingCallFriendView/BtnSend");
  Advance(500ms);
  EXPECT_TRUE(Sees(_txt("请输入您想发送的消息")));
  Type("ScrapingCallFriendView/TextInput", "One red piece, please!");
  Advance(3s);

  Tap("ScrapingCallFriendView/BtnSend");
  Advance(1s);
  EXPECT_FALSE(IsShown("ScrapingCallFriendView"));
  EXPECT_TRUE(Sees(_txt("发送成功,请关注您的好友回信")));
  // Each friend gets a chat message of his own over the socket, while the server is told of all
  // three in a single request.
  EXPECT_EQ(server.Count(GameServerCmd::FriendChat_Msg_Req), 3);
  const std::vector<standin::Account*> friends = Friends();
  const Json params = server.LastParams("Scratch.cacheChatFriends");
  EXPECT_EQ(params["puzzle_id"].Int(), 2);
  EXPECT_EQ(params["mids"].Dump(),
            Json::List().Push(friends[2]->id).Push(friends[1]->id).Push(friends[0]->id).Dump());

  // They are now the recent chat partners, the last one asked first.
  Advance(3s);
  Tap("ScrapingView/DebrisYellow/BtnSend");
  Advance(1s);
  // The friend asked last leads the list, and that is friends[0] because row 1 was tapped last.
  EXPECT_EQ(server.LastParams("Scratch.recentFriends")["mids"].Items().front().Int(),
            friends[0]->id);
  EXPECT_EQ(Label(Slot("ScrapingSendFriendView/RecentFriends", 1) + "/LbName"), friends[0]->name);
  Shot("Scraping-give-recent");
}

TEST_F(ScrapingPieces, AskingWhileTheSocketIsDownSendsNothingAndAnnouncesNothing) {
  OpenCard();
  Tap("ScrapingView/DebrisBlue/BtnAdd");
  Advance(1s);
  // The socket goes down with the dialog already open and its friends chosen, so only the sending
  // can fail.
  server.SetReachable(false);
  Advance(100ms);
  Tap("ScrapingCallFriendView/BtnSend");
  Advance(500ms);
  EXPECT_TRUE(Sees(_txt("网络错误，请检查网络后重试!")));
  EXPECT_FALSE(Sees(_txt("发送成功,请关注您的好友回信")));
  // The server must not note friends as asked when no message went out. The dialog stays open, so
  // the choice and the words are not lost.
  EXPECT_EQ(server.Calls("Scratch.cacheChatFriends"), 0);
  EXPECT_TRUE(IsShown("ScrapingCallFriendView"));
}

TEST_F(ScrapingPieces, AFriendAtTheDailyLimitTakesNoPieceAndAnotherOneDoes) {
  // Three yellow pieces cover the two gifts that one friend may take in a day and leave one for
  // the second friend.
  HoldPieces({3, 1, 1, 1, 0});
  const std::vector<standin::Account*> friends = Friends();
  // The first friend takes the day's pieces, and then no more.
  const int64_t theirs = scratch().byPlayer[friends[0]->id].pieces[0];
  for (int given = 0; given < standin::Scratch::kSendsAFriend; ++given) {
    EXPECT_EQ(GiveYellow(*friends[0]), 0);
  }
  EXPECT_NE(GiveYellow(*friends[0]), 0);
  EXPECT_EQ(scratch().byPlayer[friends[0]->id].pieces[0], theirs + standin::Scratch::kSendsAFriend);
  // 3 - 2 = 1: the refused third gift took no piece from the giver.
  EXPECT_EQ(standing().pieces[0], 1);
  // With no recent partners the dialog opens with its empty mark, and the friend has to come from
  // the friend list.
  server.Answer("Scratch.recentFriends", Json::List());
  OpenCard();
  Tap("ScrapingView/DebrisYellow/BtnSend");
  Advance(1s);
  EXPECT_TRUE(IsShown("ScrapingSendFriendView/NoFriend"));
  EXPECT_TRUE(IsShown("ScrapingSendFriendView/LbPickHint"));
  Shot("Scraping-give-nobody");
  server.Restore("Scratch.recentFriends");

  // A friend at the limit, picked from the friend list.
  Bus().Publish(EventMessage::Select_Friend, Json{{"playerId", friends[0]->id},
                                                  {"name", friends[0]->name},
                                                  {"sex", friends[0]->sex},
                                                  {"fbUid", ""}});
  Advance(1s);
  EXPECT_EQ(Label("ScrapingSendFriendView/LbPrompt"),
            StripMarkup(Format(_txt("本日已赠送给该玩家%s/%s次"), 2, 2)));
  EXPECT_FALSE(IsShown("ScrapingSendFriendView/BtnSend"));
  // A friend stands in the circle: the hint to tap it is gone.
  EXPECT_FALSE(IsShown("ScrapingSendFriendView/LbPickHint"));
  Shot("Scraping-give-limit");
  // A confirm without a choice changes nothing.
  Bus().Publish(EventMessage::Select_Friend, Json());
  Advance(1s);
  EXPECT_EQ(Label("ScrapingSendFriendView/SendTo/Friend/LbName"), friends[0]->name);

  Bus().Publish(EventMessage::Select_Friend, Json{{"playerId", friends[1]->id},
                                                  {"name", friends[1]->name},
                                                  {"sex", friends[1]->sex},
                                                  {"fbUid", ""}});
  Advance(1s);
  EXPECT_TRUE(IsShown("ScrapingSendFriendView/BtnSend"));
  EXPECT_FALSE(IsShown("ScrapingSendFriendView/LbPrompt"));
  Shot("Scraping-give");
  // The limit counts for each friend separately, so the second friend can still take the last
  // piece: yellow goes from 1 to 0.
  Tap("ScrapingSendFriendView/BtnSend");
  Advance(1s);
  EXPECT_TRUE(Sees(_txt("赠送成功")));
  EXPECT_EQ(server.LastParams("Scratch.sendPuzzle")["tomid"].Int(), friends[1]->id);
  EXPECT_EQ(standing().pieces[0], 0);
  // The last yellow piece went: the open card redraws, and the activity's dot stays as it was.
  EXPECT_TRUE(IsShown("ScrapingView/DebrisYellow/BtnAdd"));
  EXPECT_EQ(Label("ScrapingView/LbReceivePrompt"), _txt("集齐碎片领取大奖"));
}

TEST_F(ScrapingPieces, ThePieceRecordDotStandsForPiecesReceivedAndNotYetRead) {
  const std::vector<standin::Account*> friends = Friends();
  standing() = {};  // A new card: a friend's welcome piece comes with the server's next look.
  EXPECT_EQ(PresentDot(), 1);
  Scope scope;
  // Fetching the record of received pieces marks them as read, and the dot goes from 1 to 0.
  Http().ScratchGetReceiveRecord(scope, 1, 1);
  Advance(500ms);
  EXPECT_EQ(PresentDot(), 0);
  // A piece given is no piece received: the giver's dot stays out, and the friend's lights.
  EXPECT_EQ(GiveYellow(*friends[0]), 0);
  EXPECT_EQ(PresentDot(), 0);
  EXPECT_TRUE(scratch().byPlayer[friends[0]->id].hasUnseenPieces);
}

TEST_F(ScrapingPieces, AGiftAnsweredAfterTheCardClosedRedrawsNothing) {
  HoldPieces({2, 0, 0, 0, 0});
  const std::vector<standin::Account*> friends = Friends();
  OpenCard();
  Tap("ScrapingView/DebrisYellow/BtnSend");
  Advance(1s);
  Bus().Publish(EventMessage::Select_Friend,
                Json{{"playerId", friends[2]->id}, {"name", friends[2]->name}, {"sex", 1}});
  Advance(1s);
  // The answer comes 2 s after the tap and the card closes after 1 s, so it finds no card to
  // redraw. The notice still shows, and the gift still counts: 2 - 1 = 1.
  server.Delay("Scratch.sendPuzzle", 2s);
  Tap("ScrapingSendFriendView/BtnSend");
  Advance(1s);
  CloseCard();
  Advance(2s);
  EXPECT_TRUE(Sees(_txt("赠送成功")));
  EXPECT_EQ(standing().pieces[0], 1);
}

TEST_F(ScrapingPieces, APieceOfNoColourIsRefusedAndNothingMoves) {
  HoldPieces({1, 1, 1, 1, 1});
  const std::vector<standin::Account*> friends = Friends();
  // The colours are numbered 1 to 5. 0 and 6 lie just outside, and the extremes of int would
  // overflow if the number were shifted to an index before its range is checked.
  for (const int piece : {0, 6, -1, INT_MIN, INT_MAX}) {
    EXPECT_NE(Give(piece, *friends[0]), 0) << piece;
  }
  // All five counts are compared, since a wrong index could take a piece of another colour.
  EXPECT_EQ(standing().pieces, (std::array<int64_t, 5>{1, 1, 1, 1, 1}));
}

TEST_F(ScrapingPieces, APieceDialogWithoutAPieceRecordOnlyLogs) {
  // New answers false for an empty record and for a list alike, and neither dialog opens its view.
  EXPECT_FALSE(Module<ScrapingCallFriendCtrl>().New(Json()));
  EXPECT_FALSE(Module<ScrapingSendFriendCtrl>().New(Json::List()));
  Advance(1s);
  EXPECT_FALSE(IsShown("ScrapingCallFriendView"));
  EXPECT_FALSE(IsShown("ScrapingSendFriendView"));
}

}  // namespace
}  // namespace meja
