/*
 * Plays the server's side to the panel on which the player arranges his thirteen cards, and
 * compares what the panel shows with what it sends. A test joins a room in its arranging phase,
 * acts by taps, drags or the passing of time, then reads the server's counters and last messages.
 * Those counters add up over a test, so the expected numbers grow from step to step. The panel
 * does not close on its own submit: it stays until the server's finish push, which a test has to
 * send. After leaving or closing the room, each test checks that nothing is left behind.
 */
#include <set>

#include "Common/EventMessage.h"
#include "Common/PlayerCache.h"
#include "Common/SoundName.h"
#include "GameSusun/GuideGameControl.h"
#include "GameSusun/OperateControl.h"
#include "GameSusun/ScriptedSusun.h"
#include "Host/Runtime/EventBus.h"
#include "Host/Runtime/Random.h"
#include "Http/Data/GoodsCatalog.h"
#include "Net/Proto/GlobalProtobuf.pb.h"
#include "Support/HeardSounds.h"
#include "standin/Store/Shelves.h"

namespace meja {
namespace {

using susun::PokerExchangInfo;
using susun::UserExchangPosReqMsg;
using susun::UserFinishExchangReqMsg;

class SusunPanel : public ScriptedSusun {
 protected:
  susun::OperateControl& panel() { return game().operate(); }

  // The player is arranging his usual thirteen, with `tools` group-tips props.
  void Arranges(int tools = 0, int countDown = 40) {
    // The prop count has to be in place before the join, because the join itself opens the panel.
    Player().trimtool = tools;
    Join(ArrangingRoom(countDown));
    // A failed ASSERT here ends only this helper, not the test that called it, so the test's later
    // checks still run and may fail after it.
    ASSERT_TRUE(IsShown("PokerView"));
  }

  // Drags the card at one position onto the card at another, both counted from 1.
  void DragCard(int from, int onto) {
    // Both nodes are looked up before the drag, since a swap changes which card stands at a
    // position. The drag takes the card's name for its path and the difference of the two
    // positions for its way.
    const Node card = panel().CardAt(from);
    const Node target = panel().CardAt(onto);
    // The table's card layer names its hands "Poker_0" to "Poker_3" too.
    Drag("PokerView/" + card.Name(), target.Position() - card.Position());
  }

  // Flattens each swap to start card, start position, end card, end position, so that a whole
  // message compares in one check. Positions in the message count from 0 while the panel counts
  // from 1: a drag from 1 onto 5 gives positions 0 and 4.
  static std::vector<std::array<int, 4>> Records(const UserExchangPosReqMsg& message) {
    std::vector<std::array<int, 4>> records;
    for (const PokerExchangInfo& info : message.exchange_poker()) {
      records.push_back({info.start_poker(), info.start_pos(), info.end_data(), info.end_pos()});
    }
    return records;
  }

  // Builds one suggestion: the thirteen codes in position order and one type for each row, front
  // row first. A special hand is given by its number with an empty list of rows.
  static susun::PokerData Tip(const std::vector<int>& codes, std::vector<int> rows,
                              int special = 0) {
    susun::PokerData tip = Hand(codes, special);
    for (const int type : rows) tip.add_poker_group()->set_poker_type(type);
    return tip;
  }
  // The count in the answer is the number of props the player has left, not the number used: with
  // 3 before, an answer of 2 leaves him 2.
  void AnswersTips(const std::vector<susun::PokerData>& tips, int left) {
    susun::PokerGroupTips answer;
    for (const susun::PokerData& tip : tips) *answer.add_poker_data() = tip;
    answer.set_prop_cnt(left);
    Hear(susun::SERVER_MSGSU_REP_GROUP_TIP, answer);
  }
};

TEST_F(SusunPanel, ADragAndTheRowSwitchSendTheSwapsAsTheCardsStoodBefore) {
  Arranges();
  std::vector<int> hand = OwnHand();
  auto heard = HeardSounds::Listen();

  // A tap selects, a drop clears every border.
  Tap(panel().CardAt(2));
  // Selection counts from 1, so 0 further down means that no card is selected.
  EXPECT_EQ(panel().selected(), 2);
  EXPECT_EQ(Widget("Border_2").Sprite(), "border_select");
  DragCard(1, 5);
  ASSERT_EQ(server.Count(susun::CLIENT_MSGSU_REQUEST_CHANGE), 1);
  EXPECT_EQ(Records(server.Last<UserExchangPosReqMsg>(susun::CLIENT_MSGSU_REQUEST_CHANGE)),
            (std::vector<std::array<int, 4>>{{hand[0], 0, hand[4], 4}}));
  // The expected hand is swapped only after the message is checked, because the records name the
  // cards as they stood before the drag.
  std::swap(hand[0], hand[4]);
  EXPECT_EQ(panel().PanelCodes(), hand);
  EXPECT_EQ(panel().selected(), 0);
  for (int position = 1; position <= susun::kHandSize; ++position) {
    EXPECT_EQ(Widget("Border_" + std::to_string(position)).Sprite(), "border_normal") << position;
  }
  EXPECT_EQ(std::ranges::count(heard->effects, SoundName::SusunSwapCard), 1);
  // The dropped card stands where the other stood, and the other took its place.
  EXPECT_EQ(panel().CardAt(1).Position(), Widget("Border_1").Position());
  EXPECT_EQ(panel().CardAt(5).Position(), Widget("Border_5").Position());

  // The switch: five records, the middle and back rows exchanged; a second tap within a second
  // does nothing.
  Tap("BtnSwitch");
  // The second tap comes half a second after the first, inside the switch's guard, so the count
  // below must stay at one drag and one switch.
  Advance(0.5s);
  Tap("BtnSwitch");
  ASSERT_EQ(server.Count(susun::CLIENT_MSGSU_REQUEST_CHANGE), 2);
  std::vector<std::array<int, 4>> expected;
  // The middle row is 3 to 7 and the back row 8 to 12, counted from 0, so each card pairs with the
  // one five places on. The first record is hand[3] at 3 with hand[8] at 8, the last hand[7] at 7
  // with hand[12] at 12.
  for (int m = 3; m <= 7; ++m) expected.push_back({hand[m], m, hand[m + 5], m + 5});
  EXPECT_EQ(Records(server.Last<UserExchangPosReqMsg>(susun::CLIENT_MSGSU_REQUEST_CHANGE)),
            expected);
  for (int m = 3; m <= 7; ++m) std::swap(hand[m], hand[m + 5]);
  EXPECT_EQ(panel().PanelCodes(), hand);
  // About 1.1 s have now passed since the first tap but only 0.6 s since the refused one. That the
  // next tap works shows that a refused tap does not start the second anew.
  Advance(0.6s);
  Tap("BtnSwitch");
  EXPECT_EQ(server.Count(susun::CLIENT_MSGSU_REQUEST_CHANGE), 3);
  Leave();
  ExpectNothingLeft();
}

TEST_F(SusunPanel, TheRowsAreCheckedAfterEveryChangeAndAWrongArrangementIsSubmittedAnyway) {
  Arranges();
  // The usual hand: a pair in front, a straight in the middle, a flush at the back.
  EXPECT_EQ(Label("OrderLabel1"), _txt("一对"));
  EXPECT_EQ(Label("OrderLabel2"), _txt("顺子"));
  EXPECT_EQ(Label("OrderLabel3"), _txt("同花"));
  for (const char* state : {"OrderState1", "OrderState2", "OrderState3"}) {
    EXPECT_EQ(Widget(state).Sprite(), "sprite_right") << state;
  }
  // The pair's two aces are marked, the front row's third card is not.
  EXPECT_TRUE(panel().CardAt(1).Get("marked").Bool());
  EXPECT_FALSE(panel().CardAt(3).Get("marked").Bool());
  Shot("susun-panel-arranging");

  // Middle and back exchanged: the flush stands before the straight, and the back row is wrong,
  // with its own type still named.
  Tap("BtnSwitch");
  EXPECT_EQ(Label("OrderLabel2"), _txt("同花"));
  EXPECT_EQ(Label("OrderLabel3"), _txt("顺子"));
  EXPECT_EQ(Widget("OrderState3").Sprite(), "sprite_wrong");
  EXPECT_TRUE(Widget("BtnSubmit").IsEnabled());
  Advance(0.5s);
  Shot("susun-panel-wrong-row");

  // Listening starts after the switch, so the one touch sound counted belongs to the submit
  // button.
  auto heard = HeardSounds::Listen();
  Tap("BtnSubmit");
  EXPECT_EQ(std::ranges::count(heard->effects, SoundName::Touch), 1);
  ASSERT_EQ(server.Count(susun::CLIENT_MSGSU_FINISH_CHANGE), 1);
  const auto submitted = server.Last<UserFinishExchangReqMsg>(susun::CLIENT_MSGSU_FINISH_CHANGE);
  // This flag tells a submit by the button from the one that the countdown makes, which carries
  // false.
  EXPECT_TRUE(submitted.user_click());
  EXPECT_EQ(std::vector<int>(submitted.poker_data().begin(), submitted.poker_data().end()),
            panel().PanelCodes());
  // The panel waits for the server's word.
  EXPECT_TRUE(IsShown("PokerView"));
  Finishes(kOwnSeat);
  EXPECT_FALSE(IsShown("PokerView"));
  EXPECT_FALSE(panel().IsOpen());
  Leave();
  ExpectNothingLeft();
}

TEST_F(SusunPanel, AHandSentWithoutItsFacesNamesNoRows) {
  susun::LoginRoomSuccessRepMsg room = ArrangingRoom();
  // Only the player's own hand is replaced, by thirteen zero codes. The loop takes each entry by
  // reference, so the change lands in the message that is joined with.
  for (susun::PlayerInfo& player : *room.mutable_player_info()) {
    if (player.seat_id() == kOwnSeat) {
      *player.mutable_poker_data() = Hand(std::vector<int>(susun::kHandSize, 0));
    }
  }
  Join(room);
  ASSERT_TRUE(IsShown("PokerView"));
  for (int row = 1; row <= susun::kRowCount; ++row) {
    EXPECT_EQ(Label("OrderLabel" + std::to_string(row)), "") << row;
    EXPECT_FALSE(IsShown("OrderState" + std::to_string(row))) << row;
  }
  for (int position = 1; position <= susun::kHandSize; ++position) {
    EXPECT_FALSE(panel().CardAt(position).Get("marked").Bool()) << position;
  }
  // The player may still submit; the server judges.
  Tap("BtnSubmit");
  EXPECT_EQ(server.Count(susun::CLIENT_MSGSU_FINISH_CHANGE), 1);
  Leave();
  ExpectNothingLeft();
}

TEST_F(SusunPanel, ASyncWhileArrangingOpensThePanelAfreshOrClosesIt) {
  Arranges(0, /*countDown=*/40);
  // The drag makes the panel differ from the server's hand. Without it, finding the usual hand
  // after the sync would prove nothing.
  DragCard(1, 5);
  Advance(10s);
  // The server's arrangement stands; the panel starts again from it with the sync's countdown.
  Join(ArrangingRoom(/*countDown=*/12));
  EXPECT_TRUE(IsShown("PokerView"));
  EXPECT_EQ(panel().PanelCodes(), OwnHand());
  EXPECT_EQ(Label("LbTime"), "11");
  // The 13 s outlast the new countdown of 12, while the first one would still have 17 s to run (40
  // less 10 less 13). The single submit therefore comes from the sync's countdown.
  Advance(13s);
  EXPECT_EQ(server.Count(susun::CLIENT_MSGSU_FINISH_CHANGE), 1);

  // A sync in which the player has finished leaves the panel shut, with no countdown.
  susun::LoginRoomSuccessRepMsg finished = ArrangingRoom(30);
  for (susun::PlayerInfo& player : *finished.mutable_player_info()) {
    if (player.seat_id() == kOwnSeat) {
      player.mutable_base_info()->set_user_status(susun::USER_STATE_FINICARDS);
    }
  }
  Join(finished);
  EXPECT_FALSE(IsShown("PokerView"));
  // Long enough for both countdowns that might still be running: the 30 s of this sync and the 17
  // s left of the first 40. The submit count staying at 1 shows that both are dead.
  Advance(31s);
  EXPECT_EQ(server.Count(susun::CLIENT_MSGSU_FINISH_CHANGE), 1);
  Leave();
  ExpectNothingLeft();
}

TEST_F(SusunPanel, TheCountdownShakesAtFiveSecondsAndSubmitsOnceWhenItRunsOut) {
  Arranges(0, /*countDown=*/8);
  auto heard = HeardSounds::Listen();
  // From 8 s this leaves about 5.5, so the label reads 5 but the shake has not begun. The next 0.6
  // s take it below five seconds, where the shake and its sound start.
  Advance(2.5s);
  EXPECT_FALSE(panel().IsShaking());
  EXPECT_EQ(Label("LbTime"), "5");
  Advance(0.6s);
  EXPECT_TRUE(panel().IsShaking());
  EXPECT_EQ(std::ranges::count(heard->effects, SoundName::Countdown), 1);
  EXPECT_EQ(server.Count(susun::CLIENT_MSGSU_FINISH_CHANGE), 0);
  // In all 9.1 s have passed, beyond the 8 of the countdown. The sound is still counted once
  // afterwards, so it plays at the start of the shake and not at every second.
  Advance(6s);
  ASSERT_EQ(server.Count(susun::CLIENT_MSGSU_FINISH_CHANGE), 1);
  EXPECT_FALSE(
      server.Last<UserFinishExchangReqMsg>(susun::CLIENT_MSGSU_FINISH_CHANGE).user_click());
  EXPECT_FALSE(panel().IsShaking());
  EXPECT_EQ(std::ranges::count(heard->effects, SoundName::Countdown), 1);
  // Still open until the server's finish push.
  EXPECT_TRUE(IsShown("PokerView"));
  // The panel is still open with its time used up, and must not submit again while it waits.
  Advance(10s);
  EXPECT_EQ(server.Count(susun::CLIENT_MSGSU_FINISH_CHANGE), 1);
  Leave();
  ExpectNothingLeft();
}

TEST_F(SusunPanel, SuggestionsFillTheListAndApplyTheChosenOne) {
  Arranges(/*tools=*/3);
  // Two taps a second apart send one request; the client deducts nothing.
  Tap("BtnUseProp");
  Advance(1s);
  Tap("BtnUseProp");
  EXPECT_EQ(server.Count(susun::CLIENT_MSGSU_REQ_GROUP_TIP), 1);
  // The count changes with the server's answer, not with the tap, so a request without an answer
  // costs the player nothing on screen.
  EXPECT_EQ(Player().trimtool, 3);

  std::vector<int> first = OwnHand();
  std::vector<int> second = OwnHand();
  // The second suggestion has its first and last cards exchanged, so the panel's codes tell which
  // of the two was applied.
  std::swap(second[0], second[12]);
  // Types 2, 5 and 6 are read below as pair, straight and flush, one line each. The third
  // suggestion has no rows and special number 3, so its label is the special hand's name instead.
  AnswersTips({Tip(first, {2, 5, 6}), Tip(second, {1, 5, 6}), Tip(first, {}, 3)}, 2);
  EXPECT_EQ(Player().trimtool, 2);
  Advance(0.5s);
  EXPECT_TRUE(IsShown("SelectView"));
  EXPECT_FALSE(IsShown("BtnSwitch"));
  EXPECT_FALSE(IsShown("BtnUseProp"));
  EXPECT_TRUE(IsShown("Select_3"));
  EXPECT_FALSE(IsShown("Select_4"));
  EXPECT_FALSE(IsShown("Select_5"));
  EXPECT_EQ(Label("Select_1/Label"), _txt("一对") + "\n" + _txt("顺子") + "\n" + _txt("同花"));
  EXPECT_EQ(Label("Select_3/Label"), _txt(TextKey{susun::GetSpecialName(3)}));
  // Suggestion 1 applies at once.
  EXPECT_EQ(panel().currentSuggestion(), 1);
  // Despite the prefix of its name, this message goes from the client to the server. Its index
  // counts from 0 while the list's items count from 1, so Select_1 sends 0 and Select_2 sends 1.
  EXPECT_EQ(server.Last<susun::ExchangePokerFromGroupTips>(susun::SERVER_MSGSU_EXCHANGE_TIPS)
                .tips_index(),
            0);
  Shot("susun-panel-suggestions");

  Tap("Select_2");
  EXPECT_EQ(server.Count(susun::SERVER_MSGSU_EXCHANGE_TIPS), 2);
  EXPECT_EQ(server.Last<susun::ExchangePokerFromGroupTips>(susun::SERVER_MSGSU_EXCHANGE_TIPS)
                .tips_index(),
            1);
  EXPECT_EQ(panel().PanelCodes(), second);
  EXPECT_EQ(Widget("Select_2").Sprite(), "special_select");
  EXPECT_EQ(Widget("Select_1").Sprite(), "special_normal");
  // A tap on the suggestion already chosen sends nothing, so the count stays at 2.
  Tap("Select_2");
  EXPECT_EQ(server.Count(susun::SERVER_MSGSU_EXCHANGE_TIPS), 2);

  // A later answer of five shows all five, none chosen but the first.
  std::vector<susun::PokerData> five(5, Tip(first, {2, 5, 6}));
  // The new answer arrives while item 2 is chosen, which shows that a new list drops the old
  // choice and begins again at item 1.
  AnswersTips(five, 1);
  Advance(0.5s);
  for (int item = 1; item <= 5; ++item) EXPECT_TRUE(IsShown("Select_" + std::to_string(item)));
  EXPECT_EQ(Widget("Select_2").Sprite(), "special_normal");
  EXPECT_EQ(panel().currentSuggestion(), 1);
  Leave();
  ExpectNothingLeft();
}

TEST_F(SusunPanel, ASuggestionAnswerAfterTheArrangementEndedOnlyCountsTheProps) {
  for (const char* end : {"finish", "game over", "kick-out"}) {
    SCOPED_TRACE(end);
    // Each round sends its request while the panel is open and ends the arrangement before the
    // answer comes. The answer must still bring the count from 2 to 1, but may neither apply a
    // hand nor open anything.
    Arranges(/*tools=*/2);
    Tap("BtnUseProp");
    const std::string view = end;
    if (view == "finish") {
      Finishes(kOwnSeat);
    } else if (view == "game over") {
      EndsGame();
    } else {
      TickoutRoomPushMsg kick;
      kick.set_reson(516);
      Hear(GameServerCmd::Kickout_Room_Push, kick);
    }
    // Counted after the ending and before the answer, so that any swap sent in between the two
    // checks could only come from the answer.
    const int exchanges = server.Count(susun::CLIENT_MSGSU_REQUEST_CHANGE);
    AnswersTips({Tip(OwnHand(), {2, 5, 6})}, 1);
    EXPECT_EQ(Player().trimtool, 1);
    EXPECT_EQ(server.Count(susun::SERVER_MSGSU_EXCHANGE_TIPS), 0);
    EXPECT_EQ(server.Count(susun::CLIENT_MSGSU_REQUEST_CHANGE), exchanges);
    EXPECT_FALSE(IsShown("SelectView"));
    EXPECT_FALSE(IsShown("PokerView"));
    Games().Close();
    Advance(0.5s);
    ExpectNothingLeft();
    // The counters are cleared so that the next round starts from none. Otherwise a message of one
    // ending would be counted against the next.
    server.ForgetTraffic();
  }
}

TEST_F(SusunPanel, WithoutPropsTheButtonOffersToBuyOne) {
  Goods().SetGoodsList(standin::ShelfOf(server).GoodsList());
  Arranges(/*tools=*/0);
  Tap("BtnUseProp");
  ASSERT_TRUE(IsShown("PropPayView"));
  EXPECT_EQ(server.Count(susun::CLIENT_MSGSU_REQ_GROUP_TIP), 0);
  Advance(0.5s);
  Shot("susun-panel-buy-sorter");
  // The count is written before the event is published, because the label is read right after it
  // and must find the new number.
  Player().trimtool = 4;
  Bus().Publish(EventMessage::Update_Player);
  EXPECT_EQ(Label("LbTips"), "4");
  // The panel's reset closes the offer.
  Finishes(kOwnSeat);
  EXPECT_FALSE(IsShown("PropPayView"));
  Leave();
  ExpectNothingLeft();
}

TEST_F(SusunPanel, TheTipBoxOpensOnAPlayersFirstArrangementOnly) {
  Arranges();
  ASSERT_TRUE(IsShown("GuideGameView"));
  EXPECT_EQ(Label("GuideTips/Label"), _txt("Tips:点击理牌器可快速获得摆牌效果"));
  Advance(1.2s);
  Shot("susun-panel-tip-box");
  // Any action on the panel closes it.
  Tap(panel().CardAt(4));
  EXPECT_FALSE(IsShown("GuideGameView"));
  // A second arrangement needs the whole course of a game: the finish of this one, then start,
  // deal and arranging.
  Finishes(kOwnSeat);
  StartsGame();
  Deals();
  StartsArranging();
  ASSERT_TRUE(IsShown("PokerView"));
  EXPECT_FALSE(IsShown("GuideGameView"));
  Leave();
  ExpectNothingLeft();
}

TEST_F(SusunPanel, TheTipChangesEveryTenSecondsAlsoWhileThePanelIsHidden) {
  // The seed is set before the panel opens, so that the tips come in the same order on every run.
  Module<Random>() = Random(7);
  Arranges();
  EXPECT_EQ(Label("LbDescript"),
            _txt("同花顺 > 铁支 > 葫芦 > 同花 > 顺子 > 三条 > 两对 > 一对 > 高牌"));
  // The finish push hides the panel, so the twelve turns below, two minutes in all, run without it
  // on screen.
  Finishes(kOwnSeat);
  std::set<std::string> seen;
  for (int turn = 0; turn < 12; ++turn) {
    Advance(10s);
    seen.insert(panel().tip());
  }
  // A random pick may repeat a tip, so the check asks for more than one distinct tip and not for
  // twelve.
  EXPECT_GT(seen.size(), 1u);
  Leave();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
