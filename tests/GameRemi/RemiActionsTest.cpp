// The player's own controls at the Remi table: what each turn shows, pass, win and discard, the two
// sort buttons, the card tool with its discard record and its purchase, and hosted play.
#include "Common/EventMessage.h"
#include "Controller/Dialog/Room/RoomRewardsCtrl.h"
#include "Controller/ErrorCtrl.h"
#include "GameBase/TurnTable/HostedPlay.h"
#include "GameRemi/OperateControl.h"
#include "GameRemi/PokerControl.h"
#include "GameRemi/ScriptedRemi.h"
#include "Host/Runtime/EventBus.h"
#include "Http/Data/GoodsCatalog.h"
#include "Net/Proto/GlobalProtobuf.pb.h"
#include "standin/Store/Shelves.h"

namespace meja {
namespace {

using remi::OperateControl;

class RemiActions : public ScriptedRemi {
 protected:
  OperateControl& operate() { return game().operate(); }

  // The player plays a hand that is under way, with `tools` card tools.
  void Play(int tools = 2) {
    Player().notetoolRemi = tools;
    Join(PlayingRoom());
  }

  bool ShowsButtons(bool prompt, bool discard, bool pass, bool win) {
    return IsShown("OperateLayer/Prompt") == prompt && IsShown("BtnCard") == discard &&
           IsShown("BtnPass") == pass && IsShown("BtnWin") == win;
  }

  std::vector<int> OwnCodes() {
    std::vector<int> codes;
    for (const auto& card : game().poker().GetHandPoker(0).pokers()) {
      codes.push_back(card->number());
    }
    return codes;
  }

  // Taps the card at this index of the own hand on its left edge, which the next card leaves
  // uncovered, and answers its code.
  int SelectOwnCard(int index) {
    const auto& card = game().poker().GetHandPoker(0).pokers().at(index);
    const Node face = card->card();
    TapAt(face.Position() - Vec2{face.Size().x * 0.35, 0});
    Advance(0.3s);
    return card->number();
  }

  void Answer(const std::vector<int>& pushed, int left) {
    remi::PushedCardsRspMsg answer;
    for (const int code : pushed) answer.add_pushed_card(code);
    answer.set_note_count(left);
    Hear(remi::SERVER_MSG_REMI_RSP_PUSHED_CARDS, answer);
  }
};

TEST_F(RemiActions, EachTurnShowsWhatItAllowsAndOnlyToThePlayer) {
  Play();
  struct Case {
    int seat;
    int action;
    bool prompt, discard, pass, win;
  };
  const Case cases[] = {
      {kOwnSeat, remi::OPERA_TYPE_GETTING, true, false, false, false},
      {kOwnSeat, remi::OPERA_TYPE_PUSH, false, true, false, false},
      {kOwnSeat, remi::OPERA_TYPE_WIN, false, false, true, true},
      {kOwnSeat, remi::OPERA_TYPE_UNKNOWN, false, false, false, false},
      {1, remi::OPERA_TYPE_PUSH, false, false, false, false},
      {7, remi::OPERA_TYPE_PUSH, false, false, false, false},  // Names no seat.
  };
  for (const Case& turn : cases) {
    SCOPED_TRACE(testing::Message() << "seat " << turn.seat << ", action " << turn.action);
    TurnOf(Turn(turn.seat, turn.action));
    EXPECT_TRUE(ShowsButtons(turn.prompt, turn.discard, turn.pass, turn.win));
  }
  TurnOf(Turn(kOwnSeat, remi::OPERA_TYPE_GETTING));
  Shot("remi-own-turn");

  // The own draw shows the next choice; any discard hides the buttons.
  std::vector<int> drawn = OwnHand();
  drawn.push_back(Card(3, 7));
  Draws(kOwnSeat, Card(3, 7), drawn, remi::PAIDUI_TYPE_NEW, remi::OPERA_TYPE_WIN);
  EXPECT_TRUE(ShowsButtons(false, false, true, true));
  Advance(1s);  // The drawn card lands in the hand.
  Shot("remi-offered-win");
  Discards(1, Card(2, 6));
  EXPECT_TRUE(ShowsButtons(false, false, false, false));
  Leave();
  ExpectNothingLeft();
}

// A turn that names no seat is nobody's, not that of the player at seat 0.
TEST_F(RemiActions, ATurnWithoutASeatShowsNothing) {
  remi::LoginRoomSuccessRepMsg room =
      Room({Me(0, OwnHand()), Other(1, kHandSize), Other(3, kHandSize)}, remi::TABLE_STATE_PLAYING);
  remi::OperaInfo nobody = Turn(0, remi::OPERA_TYPE_PUSH);
  nobody.clear_seat_id();
  *room.mutable_opera_info() = nobody;
  Join(room);
  EXPECT_TRUE(IsShown("BtnsMyOperate"));
  EXPECT_TRUE(ShowsButtons(false, false, false, false));
  TurnOf(Turn(0, remi::OPERA_TYPE_PUSH));
  EXPECT_TRUE(ShowsButtons(false, true, false, false));
  TurnOf(nobody);
  EXPECT_TRUE(ShowsButtons(false, false, false, false));
  Leave();
  ExpectNothingLeft();
}

TEST_F(RemiActions, PassGoesOnWithADiscardAndWinWaitsForTheServer) {
  Play();
  TurnOf(Turn(kOwnSeat, remi::OPERA_TYPE_WIN));
  Tap("BtnPass");
  EXPECT_EQ(server.Count(remi::CLIENT_MSG_REMI_REQ_PASS), 1);
  // At once, before any answer.
  EXPECT_TRUE(ShowsButtons(false, true, false, false));

  TurnOf(Turn(kOwnSeat, remi::OPERA_TYPE_WIN));
  Advance(0.3s);
  Tap("BtnWin");
  EXPECT_EQ(server.Count(remi::CLIENT_MSG_REMI_REQ_WIN), 1);
  EXPECT_TRUE(ShowsButtons(false, false, true, true));
  Leave();
  ExpectNothingLeft();
}

// One debounce for all six: a second tap on any of them within 0.2 s is ignored.
TEST_F(RemiActions, ATapSoonAfterAnotherOnAnyOfTheSixIsIgnored) {
  Play();
  TurnOf(Turn(kOwnSeat, remi::OPERA_TYPE_WIN));
  Tap("BtnStraight");
  Tap("BtnWin");
  Tap("BtnSamevalue");
  EXPECT_EQ(server.Count(remi::CLIENT_MSG_REMI_REQ_CHANGE_MODEL), 1);
  EXPECT_EQ(server.Count(remi::CLIENT_MSG_REMI_REQ_WIN), 0);
  Advance(0.25s);
  Tap("BtnWin");
  EXPECT_EQ(server.Count(remi::CLIENT_MSG_REMI_REQ_WIN), 1);
  Leave();
  ExpectNothingLeft();
}

TEST_F(RemiActions, TheSortButtonsAskForEitherOrderAtAnyTime) {
  Play();
  Tap("BtnStraight");
  EXPECT_EQ(server.Last<remi::ChangeCardReq>(remi::CLIENT_MSG_REMI_REQ_CHANGE_MODEL).change_type(),
            remi::CHANGE_TYPE_SHUN);
  Advance(0.3s);
  Tap("BtnSamevalue");
  EXPECT_EQ(server.Last<remi::ChangeCardReq>(remi::CLIENT_MSG_REMI_REQ_CHANGE_MODEL).change_type(),
            remi::CHANGE_TYPE_TONG);
  EXPECT_EQ(server.Count(remi::CLIENT_MSG_REMI_REQ_CHANGE_MODEL), 2);
  Leave();
  ExpectNothingLeft();
}

// The group shows only while the player plays a hand: not to a watcher, not at a table that waits,
// and not after the hand's end.
TEST_F(RemiActions, TheSortAndToolGroupShowsOnlyWhileThePlayerPlays) {
  Join(UsualRoom());
  EXPECT_FALSE(IsShown("BtnsMyOperate"));
  Leave();

  remi::LoginRoomSuccessRepMsg watched = PlayingRoom();
  watched.mutable_player_info()->DeleteSubrange(kOwnSeat, 1);
  *watched.mutable_opera_info() = Turn(kOwnSeat, remi::OPERA_TYPE_PUSH);
  Join(watched);
  EXPECT_FALSE(IsShown("BtnsMyOperate"));
  EXPECT_FALSE(IsShown("BtnCard"));
  Leave();

  Play();
  EXPECT_TRUE(IsShown("BtnsMyOperate"));
  EndsGame();
  EXPECT_FALSE(IsShown("BtnsMyOperate"));
  Leave();
  ExpectNothingLeft();
}

// A sync of a table that plays restores the player's turn; one of a table that waits restores none,
// even with a turn in it.
TEST_F(RemiActions, TheSyncRestoresATurnOnlyWhileTheTablePlays) {
  remi::LoginRoomSuccessRepMsg playing = PlayingRoom();
  *playing.mutable_opera_info() = Turn(kOwnSeat, remi::OPERA_TYPE_PUSH);
  Join(playing);
  EXPECT_TRUE(ShowsButtons(false, true, false, false));

  remi::LoginRoomSuccessRepMsg waiting = UsualRoom();
  *waiting.mutable_opera_info() = Turn(kOwnSeat, remi::OPERA_TYPE_PUSH);
  Hear(remi::SERVER_MSG_REMI_LOGIN_SUCCESS, waiting);
  EXPECT_TRUE(ShowsButtons(false, false, false, false));
  EXPECT_FALSE(IsShown("BtnsMyOperate"));
  Leave();
  ExpectNothingLeft();
}

TEST_F(RemiActions, ADiscardWithoutASelectedCardAsksForOne) {
  Play();
  TurnOf(Turn(kOwnSeat, remi::OPERA_TYPE_PUSH));
  Tap("BtnCard");
  EXPECT_EQ(server.Count(remi::CLIENT_MSG_REMI_REQ_PUSH_CARD), 0);
  EXPECT_TRUE(Sees(_txt("请选择要出的牌！")));
  EXPECT_TRUE(IsShown("BtnCard"));
  Advance(2.5s);
  EXPECT_FALSE(Sees(_txt("请选择要出的牌！")));
  Leave();
  ExpectNothingLeft();
}

// The discard sends the selected card. The server refuses it with its error push: the player reads
// why, his hand and his turn stand, and he discards another card.
TEST_F(RemiActions, ADiscardSendsTheSelectedCardAndARefusalLetsThePlayerChooseAgain) {
  Module<ErrorCtrl>().New();
  Play();
  TurnOf(Turn(kOwnSeat, remi::OPERA_TYPE_PUSH));
  Advance(1s);  // The synced hand slides into place.
  const int first = SelectOwnCard(2);
  Tap("BtnCard");
  EXPECT_EQ(server.Last<remi::PushCardReq>(remi::CLIENT_MSG_REMI_REQ_PUSH_CARD).push_card(), first);
  EXPECT_TRUE(IsShown("BtnCard")) << "until the discard's broadcast";

  ErrorPushMsg refusal;
  refusal.set_error_code(ERROR_FORBID_OUT_QI_CARD);
  Hear(GameServerCmd::Error_Message_Push, refusal);
  Advance(0.5s);
  EXPECT_TRUE(Sees(_txt("不能打出刚摸到的弃牌")));
  EXPECT_TRUE(game().IsReady());
  EXPECT_TRUE(ShowsButtons(false, true, false, false));
  EXPECT_TRUE(IsShown("BtnsMyOperate"));
  EXPECT_EQ(OwnCodes(), OwnHand());

  const int second = SelectOwnCard(5);
  Tap("BtnCard");
  EXPECT_EQ(server.Count(remi::CLIENT_MSG_REMI_REQ_PUSH_CARD), 2);
  EXPECT_EQ(server.Last<remi::PushCardReq>(remi::CLIENT_MSG_REMI_REQ_PUSH_CARD).push_card(),
            second);
  std::vector<int> after = OwnHand();
  std::erase(after, second);
  Discards(kOwnSeat, second, after);
  EXPECT_FALSE(IsShown("BtnCard"));
  EXPECT_EQ(OwnCodes(), after);
  Leave();
  ExpectNothingLeft();
}

// The own draw during the shuffle shows the discard at once; the card and the choice wait for the
// deal, and the player then discards the drawn card.
TEST_F(RemiActions, ADrawDuringTheShuffleIsDiscardedOnceDealt) {
  Player().notetoolRemi = 1;
  Join(UsualRoom());
  StartsGame();
  TurnOf(Turn(kOwnSeat));
  std::vector<int> after = OwnHand();
  after.push_back(Card(4, 7));
  Draws(kOwnSeat, Card(4, 7), after);
  EXPECT_TRUE(OwnCodes().empty());
  EXPECT_FALSE(IsShown("BtnsMyOperate")) << "the group waits for the deal";
  ASSERT_TRUE(AdvanceUntil([&] { return OwnCodes().size() == after.size(); }, 5s));
  EXPECT_TRUE(IsShown("BtnsMyOperate"));
  EXPECT_TRUE(ShowsButtons(false, true, false, false));
  Advance(1s);
  EXPECT_EQ(SelectOwnCard(static_cast<int>(after.size()) - 1), Card(4, 7));
  Tap("BtnCard");
  EXPECT_EQ(server.Last<remi::PushCardReq>(remi::CLIENT_MSG_REMI_REQ_PUSH_CARD).push_card(),
            Card(4, 7));
  Leave();
  ExpectNothingLeft();
}

// The record marks what the server lists, the own draws and, once the record is open, the cards
// covered on the discard pile; the own discards go back. Codes that name no card are ignored.
TEST_F(RemiActions, TheCardToolOpensTheRecordOfDiscards) {
  Play(/*tools=*/2);
  EXPECT_EQ(Label("CardtoolNum"), "2");
  Tap("BtnCardtool");
  EXPECT_EQ(server.Count(remi::CLIENT_MSG_REMI_REQ_PUSHED_CARDS), 1);
  EXPECT_FALSE(IsShown("CardtoolView"));  // Nothing until the answer.

  Answer({Card(1, 14), Card(2, 10), 0, Card(5, 3), Card(1, 1), Card(4, 15), -7}, 1);
  EXPECT_TRUE(IsShown("CardtoolView"));
  EXPECT_EQ(Player().notetoolRemi, 1);
  EXPECT_EQ(Label("CardtoolNum"), "1");
  EXPECT_TRUE(IsShown("followText"));
  EXPECT_TRUE(operate().IsMarked(Card(1, 14)));
  EXPECT_TRUE(operate().IsMarked(Card(2, 10)));
  EXPECT_FALSE(operate().IsMarked(Card(1, 13)));
  EXPECT_EQ(Label("ValueLabel_1"), "A  K  Q  J  10  9  8  7  6  5  4  3  2  ");
  Advance(1.2s);
  EXPECT_FALSE(IsShown("followText"));
  Shot("remi-card-tool");

  // The drawn card is held, and marked; once discarded it is the server's to list again.
  Draws(kOwnSeat, Card(3, 5), {}, remi::PAIDUI_TYPE_NEW, remi::OPERA_TYPE_PUSH);
  EXPECT_TRUE(operate().IsMarked(Card(3, 5)));
  Discards(kOwnSeat, Card(3, 5));
  EXPECT_FALSE(operate().IsMarked(Card(3, 5)));
  Draws(kOwnSeat, Card(3, 5), {}, remi::PAIDUI_TYPE_NEW, remi::OPERA_TYPE_PUSH);
  Draws(kOwnSeat, 0);
  Discards(kOwnSeat, 0);
  EXPECT_TRUE(operate().IsMarked(Card(3, 5)));
  EXPECT_TRUE(operate().IsMarked(Card(1, 14)));

  // A second answer while open changes nothing but the count.
  Answer({Card(4, 4)}, 0);
  EXPECT_FALSE(operate().IsMarked(Card(4, 4)));
  EXPECT_EQ(Label("CardtoolNum"), "0");

  // A tap closes it whatever the count, and the marks go.
  Advance(0.3s);
  Tap("BtnCardtool");
  EXPECT_FALSE(operate().IsRecordOpen());
  EXPECT_FALSE(operate().IsMarked(Card(3, 5)));
  Advance(0.5s);
  EXPECT_FALSE(IsShown("CardtoolView"));
  EXPECT_EQ(server.Count(remi::CLIENT_MSG_REMI_REQ_PUSHED_CARDS), 1);

  // The second opening in the hand shows no "-1".
  Player().notetoolRemi = 1;
  Advance(0.3s);
  Tap("BtnCardtool");
  Answer({}, 0);
  EXPECT_TRUE(IsShown("CardtoolView"));
  EXPECT_FALSE(IsShown("followText"));

  // Marks stay closed: the sync closes the record, and a draw then marks nothing.
  Hear(remi::SERVER_MSG_REMI_LOGIN_SUCCESS, PlayingRoom());
  EXPECT_FALSE(operate().IsRecordOpen());
  Draws(kOwnSeat, Card(3, 6));
  EXPECT_FALSE(operate().IsMarked(Card(3, 6)));
  Leave();
  ExpectNothingLeft();
}

TEST_F(RemiActions, TheFirstOpeningOfEachHandShowsTheSpentTool) {
  Play(/*tools=*/3);
  remi::LoginRoomSuccessRepMsg used = PlayingRoom();
  used.set_is_used_record(true);
  Hear(remi::SERVER_MSG_REMI_LOGIN_SUCCESS, used);
  Tap("BtnCardtool");
  Answer({}, 3);
  EXPECT_FALSE(IsShown("followText"));

  EndsGame();
  EXPECT_FALSE(operate().IsRecordOpen());
  StartsGame();
  EXPECT_FALSE(operate().IsUsed());
  Leave();
  ExpectNothingLeft();
}

TEST_F(RemiActions, WithoutToolsATapOffersToBuyOne) {
  Goods().SetGoodsList(standin::ShelfOf(server).GoodsList());
  Play(/*tools=*/0);
  Tap("BtnCardtool");
  ASSERT_TRUE(IsShown("PropPayView"));
  EXPECT_EQ(server.Count(remi::CLIENT_MSG_REMI_REQ_PUSHED_CARDS), 0);
  EXPECT_GT(Widget("PropPayArrow").Position().y, Widget("BtnCardtool").Position().y);
  Advance(0.5s);
  Shot("remi-card-tool-offer");

  // Tools delivered: the count shows them.
  Player().notetoolRemi = 5;
  Bus().Publish(EventMessage::Update_Player);
  EXPECT_EQ(Label("CardtoolNum"), "5");

  // The group hides at the hand's end, and the offer with it.
  EndsGame();
  EXPECT_FALSE(IsShown("PropPayView"));
  Leave();
  ExpectNothingLeft();
}

TEST_F(RemiActions, HostedPlayHidesTheButtonsUntilTheServerEndsIt) {
  Play();
  TurnOf(Turn(kOwnSeat, remi::OPERA_TYPE_PUSH));
  Managed(kManagedOn, UidAt(1));  // Another's flag.
  EXPECT_FALSE(IsShown("Hosting"));
  Managed(kManagedOn);
  EXPECT_TRUE(IsShown("Hosting"));
  EXPECT_TRUE(ShowsButtons(false, false, false, false));
  TurnOf(Turn(kOwnSeat, remi::OPERA_TYPE_GETTING));
  EXPECT_TRUE(ShowsButtons(false, false, false, false));
  Shot("remi-hosting");

  Tap("BtnHostingCancel");
  EXPECT_EQ(server.Count(GameServerCmd::User_CancelManagered_Req), 1);
  EXPECT_TRUE(IsShown("Hosting"));  // Until the server says so.
  Managed(kManagedOff);
  EXPECT_FALSE(IsShown("Hosting"));
  TurnOf(Turn(kOwnSeat, remi::OPERA_TYPE_GETTING));
  EXPECT_TRUE(ShowsButtons(true, false, false, false));

  // The own stand-up and the sync end it too; the stand-up ends the play box's count as well.
  Managed(kManagedOn);
  ASSERT_TRUE(Module<RoomRewardsCtrl>().IsPlayboxRunning());
  SomeStandUpPushMsg up;
  up.set_uid(static_cast<int>(Player().playerId));
  up.set_seat_id(kOwnSeat);
  Hear(GameServerCmd::Player_StandUp_Push, up);
  EXPECT_FALSE(IsShown("Hosting"));
  EXPECT_FALSE(Module<RoomRewardsCtrl>().IsPlayboxRunning());
  Managed(kManagedOn);
  Hear(remi::SERVER_MSG_REMI_LOGIN_SUCCESS, PlayingRoom());
  EXPECT_FALSE(IsShown("Hosting"));
  Leave();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
