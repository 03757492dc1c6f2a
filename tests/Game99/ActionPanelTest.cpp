// The choices of a turn, the raise drawer and the pre-actions.
#include "Common/SoundName.h"
#include "Game99/ScriptedHand.h"
#include "GameBase/Betting/Actions.h"
#include "Support/HeardSounds.h"

namespace meja::game99 {
namespace {

// These tests script another seat's move or the player's own turn, tap the buttons that it offers,
// and read the last request on the scripted server. The set-up has already joined and dealt, so a
// test starts inside a running hand. The scripted server never answers a choice, so one turn can
// take several taps, and a test that needs a clean panel opens a new turn.
class QiuQiuActions : public ScriptedHand {
 protected:
  void SetUp() override {
    ScriptedHand::SetUp();
    JoinAndDeal();
  }

  int Sent() { return server.Count(CLIENT_MSG99_REQ_CHOICE); }
  Choice LastChoice() {
    const auto request = server.Last<UserChoiceReqMsg>(CLIENT_MSG99_REQ_CHOICE);
    return {static_cast<EOperaType>(request.opera_type()), request.opera_money()};
  }
  // Compares only the newest request, so a tap that sends nothing passes whenever the request
  // before it was the same. Neighbouring calls therefore expect different choices.
  void ExpectTapSends(std::string_view button, Choice choice) {
    Tap(button);
    EXPECT_EQ(LastChoice(), choice) << button;
  }
};

TEST_F(QiuQiuActions, ShowsWhatTheServerOffersAndSendsWhatIsTapped) {
  Acts(3, USER_STATE_GIVEUP);
  Acts(4, USER_STATE_LKUT, 8'000);
  Acts(5, USER_STATE_CALL, 8'000);
  Acts(6, USER_STATE_ALLIN, 127'000);
  Advance(1s);
  OwnTurn(kCall, kRaise);
  Shot("qiuqiu-own-turn");
  EXPECT_EQ(Label("BtnCall"), Format(_txt("跟注%s"), Figures("8,000")));
  EXPECT_FALSE(IsShown("BtnCheck") || IsShown("BtnAllIn"));
  ExpectTapSends("BtnCall", {OPERA_TYPE_CALL, 8'000});
  ExpectTapSends("BtnGiveup", {OPERA_TYPE_GIVEUP, 0});

  OwnTurn(kCheck, kAllIn);
  EXPECT_FALSE(IsShown("BtnCall") || IsShown("BtnRaise"));
  ExpectTapSends("BtnCheck", {OPERA_TYPE_CHECK, 0});
  // Going all in has no type of its own on the wire: it is sent as a raise of the whole 78,000.
  ExpectTapSends("BtnAllIn", {OPERA_TYPE_RAISE, 78'000});

  // Read before the next turn, which hides the check button and lets the give-up button move into
  // its place.
  const Vec2 middle = Widget("BtnCheck").Position();
  OwnTurn({SHOW_CONT_CHECK, 0, 0, SHOW_FLAG_HIDE}, kAllIn);
  EXPECT_EQ(Widget("BtnGiveup").Position(), middle);

  // Seat 0 is the player's own, so any move the server reports for it must take the buttons away.
  Acts(0, USER_STATE_CEKPOKER);
  EXPECT_FALSE(IsShown("BtnGiveup") || IsShown("BtnAllIn"));
}

// The third argument of OwnTurn sets the give-up button's flag. The next turn leaves it out, so
// the grey look must not outlive the turn that asked for it.
TEST_F(QiuQiuActions, AButtonThatWasDisabledGetsItsLookBack) {
  OwnTurn(kCheck, kRaise, SHOW_FLAG_DISABLE);
  EXPECT_EQ(Widget("BtnGiveup").Get("shownLook").Text(), "grey");
  EXPECT_FALSE(TryTap(Widget("BtnGiveup")));
  OwnTurn(kCall, kRaise);
  EXPECT_EQ(Widget("BtnGiveup").Get("shownLook").Text(), "stop");
}

TEST_F(QiuQiuActions, RaisesFromTheDrawer) {
  OwnTurn(kCall, kRaise);
  // The first tap on the raise button only opens the drawer, at the lowest raise; a tap while it
  // is open sends the amount shown.
  Choose("BtnRaise");
  EXPECT_EQ(Label("RaiseAmount"), Figures("16,000"));
  EXPECT_EQ(Label("BtnRaiseAllIn"), "MAX");
  // A tap on the amount shuts the drawer without sending anything.
  TapAt(Widget("RaiseAmount").Position());
  Advance(0.3s);
  EXPECT_FALSE(IsShown("BetSilder"));
  EXPECT_EQ(Sent(), 0);

  Choose("BtnRaise");
  // The middle of the slider is the middle of the range: 16,000 + (60,000 - 16,000) / 2 = 38,000.
  TapAt(Widget("SliderControl").Position());
  Shot("qiuqiu-raise");
  EXPECT_EQ(Label("RaiseAmount"), Figures("38,000"));
  ExpectTapSends("BtnRaise2", {OPERA_TYPE_RAISE, 16'001});
  ExpectTapSends("BtnRaise5", {OPERA_TYPE_RAISE, 40'001});
  ExpectTapSends("BtnRaiseAllIn", {OPERA_TYPE_RAISE, 60'000});
  EXPECT_FALSE(Widget("BtnRaise6").IsEnabled());
  // The quick buttons sent their own amounts and left the slider's 38,000 as it was.
  ExpectTapSends("BtnRaise", {OPERA_TYPE_RAISE, 38'000});

  // Here the upper limit is the whole 78,000, so the top button reads ALL IN instead of MAX. The
  // drawer must also start again from 16,000 and forget the 38,000 of the turn before.
  OwnTurn(kCall, {SHOW_CONT_RAISE, 16'000, 78'000});
  Choose("BtnRaise");
  EXPECT_EQ(Label("BtnRaiseAllIn"), "ALL IN");
  ExpectTapSends("BtnRaise", {OPERA_TYPE_RAISE, 16'000});
}

// The player who has a bet at stake is asked before leaving; the key first shuts what is open.
TEST_F(QiuQiuActions, TheBackKeyShutsTheDrawerTheListAndTheChatBeforeItAsksToLeave) {
  OwnTurn(kCall, kRaise);
  Choose("BtnRaise");
  Back();
  Advance(0.3s);
  EXPECT_FALSE(IsShown("BetSilder"));
  Tap("BtnMenu");
  Advance(0.5s);
  Back();
  Advance(0.5s);
  EXPECT_FALSE(IsShown("ListMenu"));
  Tap("BtnChat");
  Advance(0.5s);
  Back();
  Advance(0.5s);
  EXPECT_FALSE(IsShown("ChatPanel"));
  EXPECT_FALSE(IsShown("ConfirmBox"));
  // Three presses have shut three things, one each, and none of them asked to leave or gave up the
  // hand.
  EXPECT_EQ(Sent(), 0);

  Back();
  Advance(0.5s);
  EXPECT_EQ(Label("ConfirmBox/LbTitle"), _txt("离开游戏"));
  Choose("BtnCancel");
  EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 0);
  Tap("BtnCall");
  EXPECT_EQ(LastChoice(), (Choice{OPERA_TYPE_CALL, 8'000}));
}

// Whoever is typing a line sees the turn come, and finds the line again afterwards.
TEST_F(QiuQiuActions, TheChatPanelMakesWayWhenTheTurnComes) {
  Tap("BtnChat");
  Advance(0.5s);
  Type("ChatInput", "Sebentar ya");
  TurnOf(4, 8'000);
  Advance(0.5s);
  EXPECT_TRUE(IsShown("ChatPanel"));
  OwnTurn(kCall, kRaise);
  Advance(0.3s);
  EXPECT_FALSE(IsShown("ChatPanel"));
  Shot("qiuqiu-turn-after-chat");
  Tap("BtnCall");
  EXPECT_EQ(Sent(), 1);
  Tap("BtnChat");
  Advance(0.5s);
  EXPECT_EQ(Widget("ChatInput").Input(), "Sebentar ya");
}

TEST_F(QiuQiuActions, AnArmedPreActionPlaysTheTurn) {
  // A call of 90,000 is more than the 78,000 the player can put in, so the call slot is disabled
  // and the armed bet has to go all in.
  constexpr Slot kTooDear{SHOW_CONT_VALUE, 90'000, 0, SHOW_FLAG_DISABLE};
  // Each row is a toggle, the two slots of the turn that follows, and the one choice expected. The
  // same toggle can end differently: BtnPrePass checks when that is free and gives up against
  // 8,000, while BtnPreOneBet checks even where BtnPreBet would go all in.
  const struct {
    const char* toggle;
    Slot call;
    Slot raise;
    Choice sent;
  } cases[] = {
      {"BtnPrePass", kCheck, kRaise, {OPERA_TYPE_CHECK}},
      {"BtnPreBet", kCall, kRaise, {OPERA_TYPE_CALL, 8'000}},
      {"BtnPreBet", kTooDear, kAllIn, {OPERA_TYPE_RAISE, 78'000}},
      {"BtnPreBet", kCheck, kRaise, {OPERA_TYPE_CHECK}},
      {"BtnPreBet", kCheck, kAllIn, {OPERA_TYPE_RAISE, 78'000}},
      {"BtnPreOneBet", kCheck, kAllIn, {OPERA_TYPE_CHECK}},
      {"BtnPreOneBet", kCall, kRaise, {OPERA_TYPE_CALL, 8'000}},
      {"BtnPrePass", kCall, kRaise, {OPERA_TYPE_GIVEUP}},
  };
  const auto heard = HeardSounds::Listen();
  int turns = 0;
  for (const auto& each : cases) {
    SCOPED_TRACE(turns);
    // Another seat's turn brings up the toggles. It names the same price as the player's turn
    // will, since a dearer one would drop the toggle.
    TurnOf(6, each.call.least);
    Tap(each.toggle);
    OwnTurn(each.call, each.raise);
    // Counting up by one each round catches both a turn left unplayed and one played twice.
    EXPECT_EQ(Sent(), ++turns);
    EXPECT_EQ(LastChoice(), each.sent);
    EXPECT_FALSE(IsShown("BtnGiveup") || IsShown("BtnPrePass"));
  }
  // Only the last row gives up, so its sound may be heard once.
  EXPECT_EQ(std::ranges::count(heard->effects, SoundName::PokerGiveup), 1);
}

TEST_F(QiuQiuActions, APreActionIsDroppedByASecondTapADearerCallOrANewHand) {
  TurnOf(4, 0);
  EXPECT_EQ(Label("BtnPreOneBet"), _txt("自动过"));
  Tap("BtnPreOneBet");
  Advance(4s);
  Shot("qiuqiu-pre-actions");
  TurnOf(5, 8'000);
  EXPECT_FALSE(Widget("BtnPreOneBet").Get("selected").Bool());

  // Armed at 4,000, but the player's own turn asks for 8,000: the dearer price arrives with the
  // turn itself and must still stop the automatic call.
  TurnOf(5, 4'000);
  Tap("BtnPreOneBet");
  OwnTurn(kCall, kRaise);

  TurnOf(5, 8'000);
  Tap("BtnPreBet");
  Tap("BtnPreBet");
  OwnTurn(kCall, kRaise);

  TurnOf(5, 8'000);
  Tap("BtnPreBet");
  Hear(SERVER_MSG99_GAME_START, Start());
  OwnTurn(kCall, kRaise);
  // One count covers all the turns above: none of the dropped toggles may have sent a choice.
  EXPECT_EQ(Sent(), 0);

  StandsUp(Player().playerId, 0);
  TurnOf(5, 8'000);
  EXPECT_FALSE(IsShown("BtnCall") || IsShown("BtnPreBet"));
}

}  // namespace
}  // namespace meja::game99
