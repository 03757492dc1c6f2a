// A hold'em hand from the deal to the payout, and what bad input and bad timing do to it.
#include "Common/EventMessage.h"
#include "GamePoker/ScriptedHoldem.h"
#include "Host/Runtime/EventBus.h"

namespace meja::poker {
namespace {

// Plays hold'em hands from server messages built by hand, and checks what the table then shows and
// which choice it sends back. A test joins a room, lets the table hear a start, a street or a
// result, and moves the clock on with Advance, so each expectation belongs to a moment of the
// running animation. Cards, pots and names are read through the screen helpers of the base
// classes, which count places on the screen, while the messages count seats.
class HoldemHand : public ScriptedHoldem {
 protected:
  // As "type:amount", and nothing when no choice was sent since the last call.
  std::string Sent() {
    // Asking first keeps Last from being read when nothing was sent. The empty answer is itself a
    // result: the tests use it to show that a tap or an armed toggle stayed silent.
    if (server.Count(CLIENT_MSGPOKER_REQ_CHOICE) == 0) return {};
    const auto choice = server.Last<UserChoiceReqMsg>(CLIENT_MSGPOKER_REQ_CHOICE);
    // The choice was copied above, so it outlives the forgotten traffic, and the next call sees
    // just what is sent from here on.
    server.ForgetTraffic();
    constexpr const char* kTypes[] = {"", "check", "fold", "call", "raise"};
    return Format("%s:%s", kTypes[choice.opera_type()], choice.opera_money());
  }
};

TEST_F(HoldemHand, DealsTwoPassesFromTheSeatAfterTheButton) {
  Join(Room(6));
  EXPECT_EQ(Player().money, kOutside + kCarry);
  Hear(SERVER_MSGPOKER_GAME_START, Start(6));
  EXPECT_EQ(FlyingChips(), 2u);
  Advance(0.5s);
  // The seats 3, 4, 5 and 0 stand at these places.
  EXPECT_EQ(HandAt(5) + HandAt(7) + HandAt(8), "??????");
  EXPECT_EQ(HandAt(0) + HandAt(1) + HandAt(2), "");
  Advance(3s);
  EXPECT_EQ(HandAt(0), "Ah Kh");
  EXPECT_EQ(HandAt(2), "?? ??");
  EXPECT_EQ(Label(Seat(7, "ChipsBeting/LbChips")), "1K");
  // The total counts bets that still lie before the seats: the 1K at place 7 and the other blind's
  // 500.
  EXPECT_EQ(Label("PondTotal"), Format(_txt("底池:  %s"), Figures("1,500")));
  EXPECT_FALSE(IsShown("PokerType"));
}

TEST_F(HoldemHand, GathersTheBetsAtEachStreetAndNamesTheOwnHand) {
  JoinAndDeal();
  Acts(1, USER_STATE_LKUT, 8'001);
  Acts(2, USER_STATE_GIVEUP);
  EXPECT_EQ(Widget(Seat(1, "ChipIcon")).Sprite(), "chip_2");
  Advance(0.6s);
  EXPECT_EQ(HandAt(2), "");

  // Three chips fly: the two blinds and the raise of seat 1. The badges stay empty until they
  // arrive, and the hand is named later still, once the cards lie open.
  Deal(DEALPOKER_PROCESSS_FLOP, Cards("Qh Jh 2c"), {9'000, 500});
  EXPECT_EQ(FlyingChips(), 3u);
  EXPECT_FALSE(IsShown(Seat(1, "ChipsBeting")));
  EXPECT_EQ(Pots(), "");
  Advance(1s);
  EXPECT_EQ(Pots(), "9K 500");
  EXPECT_FALSE(IsShown("PokerType"));
  Advance(0.4s);
  EXPECT_EQ(Board(), "Qh Jh 2c");
  // Ah Kh with Qh Jh 2c holds no pair. The name comes from the type in the message and is not
  // worked out from the cards.
  EXPECT_EQ(Label("PokerType"), _txt("一对"));

  EXPECT_EQ(NameLine(1), _txt("[ffc230]加注[-]"));
  // The next turn gives the raiser his name back, while a fold stays written for the rest of the
  // hand.
  Hear(SERVER_MSGPOKER_NEXT_USERCHOICE, Turn(3, 0));
  EXPECT_EQ(NameLine(1), "Budi");
  EXPECT_EQ(NameLine(2), _txt("[9a9ba6]弃牌[-]"));

  // The message brings a pot of 1, but with no bets to gather the badges keep their 9K and 500.
  Deal(DEALPOKER_PROCESSS_TURN, Cards("Th"), {1}, 9);
  Advance(1s);
  EXPECT_EQ(Board(), "Qh Jh 2c Th");
  EXPECT_EQ(Label("PokerType"), _txt("皇家同花顺"));
  EXPECT_EQ(Pots(), "9K 500") << "nobody had bet";
}

TEST_F(HoldemHand, SendsWhatEachButtonOffers) {
  JoinAndDeal();
  OwnTurn(1'000);
  EXPECT_EQ(Label("BtnRaise_2"), _txt("1×底池"));
  EXPECT_FALSE(IsShown("BtnRaise_3"));
  // No answer from the server comes between the taps, so one offer serves all six. The order of
  // the last two matters: the first tap on BtnRaise sends nothing, the second sends the amount.
  for (const auto& [button, sent] : {std::pair{"BtnGiveup", "fold:0"},
                                     {"BtnCall", "call:1000"},
                                     {"BtnRaise_1", "raise:3000"},
                                     {"BtnRaise_2", "raise:6000"},
                                     {"BtnRaise", ""},
                                     {"BtnRaise", "raise:2000"}}) {
    Tap(button);
    EXPECT_EQ(Sent(), sent) << button;
  }

  OwnTurn(0, SHOW_CONT_VALUE);
  EXPECT_EQ(Label("BtnRaise"), Format(_txt("加注%s"), Figures("60,000")));
  Tap("BtnRaise");
  EXPECT_EQ(Sent(), "raise:60000");
  Acts(0, USER_STATE_LKUT, 60'000);
  EXPECT_FALSE(IsShown("BtnRaise") || IsShown("BtnRaise_1"));
}

TEST_F(HoldemHand, AutoCheckNeverGoesAllIn) {
  JoinAndDeal();
  // The toggles are offered while another seat is to act, so the turn goes to seat 8 before the
  // tap.
  const auto arm = [this](std::string_view toggle, int64_t toCall) {
    Hear(SERVER_MSGPOKER_NEXT_USERCHOICE, Turn(8, toCall));
    Tap(toggle);
  };
  arm("BtnPreOneBet", 0);
  OwnTurn(0, SHOW_CONT_ALLIN);
  EXPECT_EQ(Sent(), "check:0");

  // Armed when checking was free, the toggle must not answer a bet of 90,000. The player has to
  // tap the all-in himself.
  arm("BtnPreOneBet", 0);
  OwnTurn(90'000, SHOW_CONT_ALLIN);
  EXPECT_EQ(Sent(), "");
  Tap("BtnAllIn");
  EXPECT_EQ(Sent(), "raise:60000");

  arm("BtnPreOneBet", 0);
  TurnChoicePushMsg allOrNothing = OwnOffer(90'000, SHOW_CONT_ALLIN);
  // A cleared amount reads as 0, just like a free check. The toggle must therefore look at what is
  // offered too, or it would act here.
  allOrNothing.clear_call_money();
  allOrNothing.mutable_opera_info(1)->set_show_flag(SHOW_FLAG_HIDE);
  Hear(SERVER_MSGPOKER_NEXT_USERCHOICE, allOrNothing);
  EXPECT_EQ(Sent(), "");
  EXPECT_TRUE(IsShown("BtnAllIn"));

  // This toggle calls whatever is asked: armed at 1,000, it pays 4,000.
  arm("BtnPreBet", 1'000);
  OwnTurn(4'000);
  EXPECT_EQ(Sent(), "call:4000");
  arm("BtnPrePass", 0);
  OwnTurn(4'000);
  EXPECT_EQ(Sent(), "fold:0");
}

TEST_F(HoldemHand, PaysOneWinnerAfterAnotherAndThenClears) {
  PlayToTheEnd();
  // The gold is credited as soon as the result is heard, long before the chips reach the seat.
  EXPECT_EQ(Player().money, kOutside + kCarry + 20'000);
  EXPECT_FALSE(IsShown("PokerType"));
  Advance(1.2s);
  EXPECT_EQ(HandAt(2), "9c 9d");
  EXPECT_EQ(NameLine(1), _txt("三条"));
  EXPECT_EQ(Pots(), "30K 20K 4K");

  Advance(0.6s);
  EXPECT_EQ(NameLine(0), Format(_txt("[ffc000]%s赢[-]"), _txt("同花")));
  // The flush is Ah Kh Qh Jh 3h, so 2c and 7d are covered. For the second winner's three queens, J
  // and 7 stay open as side cards and 2c and 3h are covered.
  EXPECT_EQ(Board(), "Qh Jh (2c) (7d) 3h");
  EXPECT_EQ(HandAt(0) + " " + HandAt(1), "Ah Kh (Qs) (Qd)");
  EXPECT_EQ(Pots(), "10K 4K");
  EXPECT_EQ(FlyingChips(), 2u);
  // The pots shrink as the chips set off, but the seat's figure waits for them to land: 80K now,
  // 100K after another 0.7 seconds.
  EXPECT_EQ(Carry(0), "80K");
  Advance(0.7s);
  EXPECT_EQ(Carry(0), "100K");
  EXPECT_EQ(Label("Poker_0/GoldAnimat"), Figures("+20,000"));
  Shot("holdem-flush");
  EXPECT_TRUE(IsShown("EffectWin") && IsShown("EffectSpecialWin_1"));
  EXPECT_FALSE(IsShown("EffectSpecialWin_2") || IsShown(Seat(0, "WinEffect")));

  Advance(2s);
  EXPECT_EQ(Board(), "Qh Jh (2c) 7d (3h)");
  EXPECT_EQ(HandAt(0) + " " + HandAt(1), "(Ah) (Kh) Qs Qd");
  EXPECT_FALSE(IsShown("Poker_1/GoldAnimat")) << "it gained nothing";
  EXPECT_EQ(Pots(), "4K");
  Shot("holdem-second-winner");
  Advance(2s);
  EXPECT_EQ(Pots(), "");
  EXPECT_EQ(Carry(2), "64K");

  // The payout ends 7 seconds in, and 3 of the show time are left.
  Advance(3.3s);
  // The steps add up to 1.2 + 0.6 + 0.7 + 2 + 2 + 3.3 = 9.8 seconds, just short of the 10 at which
  // the table clears. The next half second crosses that mark.
  EXPECT_NE(Board(), "");
  Advance(0.5s);
  EXPECT_EQ(Board() + HandAt(0) + HandAt(5), "");
  EXPECT_EQ(NameLine(1), "Budi");
  EXPECT_FALSE(IsShown("PondTotal"));
}

TEST_F(HoldemHand, PublishesAResultOnlyForAPlayerWhoStayedIn) {
  Scope listening;
  std::vector<bool> results;
  Bus().Listen(listening, EventMessage::Game_Result,
               [&](bool isWin, GameType) { results.push_back(isWin); });
  PlayToTheEnd();

  GameOverPushMsg lost;
  Shows(lost, 0, "Ah Kh", 0, -1);
  Hear(SERVER_MSGPOKER_GAME_START, Start());
  Hear(SERVER_MSGPOKER_GAME_OVER, lost);

  Hear(SERVER_MSGPOKER_GAME_START, Start());
  Acts(0, USER_STATE_GIVEUP);
  Advance(5s);
  RunOut({1'500});
  GameOverPushMsg others;
  Shows(others, 1, "Qs Qd", 3, 500);
  Hear(SERVER_MSGPOKER_GAME_OVER, others);
  // Three hands were played but two results came: the win and the loss. The hand he folded
  // published none, though his cards stay on the table, covered.
  EXPECT_EQ(results, (std::vector{true, false}));
  EXPECT_EQ(HandAt(0), "(Ah) (Kh)");
  EXPECT_TRUE(IsShown("PokerType"));
}

TEST_F(HoldemHand, ARiverThatLandsAfterTheEndNamesNoHand) {
  JoinAndDeal();
  Deal(DEALPOKER_PROCESSS_RIVER, Cards("3h"));
  GameOverPushMsg result;
  result.set_show_time(9);
  // The result follows the river at once, while its card is still on the way. The card may land,
  // but must not bring the hand's name back.
  Hear(SERVER_MSGPOKER_GAME_OVER, result);
  Advance(1.2s);
  EXPECT_EQ(Board(), "3h");
  EXPECT_FALSE(IsShown("PokerType"));
}

TEST_F(HoldemHand, ShowsNoFaceForABadCardAndIgnoresUnknownSeatsAndPots) {
  Join(Room());
  StartGamePushMsg start = Start(9, /*banker=*/77);
  start.mutable_player_info(0)->set_poker_data(1, 5 * 256 + 2);
  start.mutable_player_info(1)->mutable_poker_data()->Resize(40, -3);
  *start.add_player_info() = At(12, USER_STATE_CALL, 1'000);
  Hear(SERVER_MSGPOKER_GAME_START, start);
  Advance(5s);
  // One bad code spoils just its own card: the ace beside it still opens. The list of forty codes
  // for seat 1 still makes a hand of two.
  EXPECT_EQ(HandAt(0), "Ah ??");
  EXPECT_EQ(HandAt(1), "?? ??");

  Acts(-1, USER_STATE_CALL, 1'000);
  Hear(SERVER_MSGPOKER_NEXT_USERCHOICE, Turn(9, 0));
  EXPECT_EQ(FlyingChips(), 0u);
  Acts(1, USER_STATE_CALL, 1'000);
  // Of the three codes only Jh can be shown, and of the eleven pots eight get a badge.
  Deal(DEALPOKER_PROCESSS_FLOP, {0, Cards("Jh")[0], 256 + 15}, std::vector<int64_t>(11, 7));
  Deal(DEALPOKER_PROCESSS_TURN, {});
  Deal(4, Cards("3h"), {}, /*pokerType=*/10);
  Advance(1.5s);
  EXPECT_EQ(Board(), "Jh");
  EXPECT_EQ(std::ranges::count(errors(), "Deal a error card in func DealPublicPokerCard"), 3);
  EXPECT_EQ(Pots(), "7 7 7 7 7 7 7 7");
  EXPECT_FALSE(IsShown("PokerType"));

  GameOverPushMsg result;
  Shows(result, 40, "2c 2d", 1, 7, "2c", {{0, 7, 0}});
  // The type -7 names no hand, so the seat keeps its player's name, and the pots -1 and INT_MAX
  // are passed over.
  Shows(result, 1, "Qs Qd", -7, 7, "Qs", {{-1, 7, 0}, {INT_MAX, 7, 0}});
  Hear(SERVER_MSGPOKER_GAME_OVER, result);
  Advance(4.5s);
  EXPECT_EQ(HandAt(1), "Qs (Qd)");
  EXPECT_EQ(NameLine(1), "Budi");
  Advance(2s);
  EXPECT_EQ(Pots() + Board() + HandAt(1), "");
}

TEST_F(HoldemHand, AStartDuringTheRotationLaysTheCardsOutWhenItEnds) {
  ownSeat = 3;
  Join(Room());
  Hear(SERVER_MSGPOKER_GAME_START, Start());
  Advance(0.5s);
  for (int place = 0; place < 9; ++place) EXPECT_EQ(HandAt(place), "") << place;
  // In the first test three cards took half a second. Here all eighteen are there 1.2 seconds
  // after the start, laid out whole and not dealt one by one.
  Advance(0.7s);
  EXPECT_EQ(HandAt(0), "Ah Kh");
  for (int place = 1; place < 9; ++place) EXPECT_EQ(HandAt(place), "?? ??") << place;
  EXPECT_EQ(Label(Seat(4, "ChipsBeting/LbChips")), "1K");
}

TEST_F(HoldemHand, ASyncDuringTheShowdownShowsOnlyTheSyncedTable) {
  PlayToTheEnd();
  Advance(1.8s);
  LoginRoomSuccessRepMsg room = Room();
  *room.mutable_user_info(0) = At(0, USER_STATE_CALL, 2'000);
  room.mutable_user_info(0)->set_poker_type(2);
  *room.mutable_user_info(1) = At(1);
  for (const int code : Cards("As Kd 4c")) room.add_poker_data(code);
  AddPots(room, {6'000});
  Hear(SERVER_MSGPOKER_LOGINROOM_SUCCESS, room);
  EXPECT_EQ(FlyingChips(), 0u);
  EXPECT_FALSE(IsShown("EffectWin"));

  // Twelve seconds outlast the old payout and its show time, so a step left over from them would
  // have changed the synced table by now.
  Advance(12s);
  EXPECT_EQ(Board(), "As Kd 4c");
  EXPECT_EQ(HandAt(0) + " " + HandAt(1) + HandAt(2), "Ah Kh ?? ??");
  EXPECT_EQ(Label("PokerType"), _txt("两对"));
  EXPECT_EQ(Pots(), "6K");
  EXPECT_EQ(Carry(0), "80K");
  EXPECT_EQ(Player().money, kOutside + kCarry);
}

TEST_F(HoldemHand, ACloseDuringThePayoutLeavesNothingAndKeepsTheGold) {
  PlayToTheEnd();
  Advance(1.8s);
  ASSERT_GT(FlyingChips(), 0u);
  Games().Close();
  ExpectNothingLeft();
  Advance(12s);
  // The gold does not hang on the chips that were cut off in flight, since it was credited with
  // the result.
  EXPECT_EQ(Player().money, kOutside + kCarry + 20'000);

  JoinAndDeal(6);
  EXPECT_EQ(HandAt(0) + Board(), "Ah Kh");
}

}  // namespace
}  // namespace meja::poker
