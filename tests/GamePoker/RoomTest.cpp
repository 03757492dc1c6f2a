// The hold'em room around the hands: skins, seat counts, sitting down, the menu and the tournament.
#include "Common/Amount.h"
#include "Common/Destinations/Games.h"
#include "Common/EventMessage.h"
#include "GameBase/PlayingCard.h"
#include "GamePoker/ScriptedHoldem.h"
#include "GamePoker/TableLook.h"
#include "Host/Runtime/EventBus.h"
#include "Net/RoomPayloads.h"

namespace meja::poker {
namespace {

using HoldemRoom = ScriptedHoldem;

// Puts amounts on both sides of the colour steps, counted in big blinds of 1,000: 8,000 is exactly
// 8 blinds and stays chip_1, 8,001 is chip_2, and 125,000 and 125,001 part chip_4 from chip_5. The
// upper bound of a colour belongs to it. A negative amount takes the lowest colour and the largest
// int64 the highest.
TEST(HoldemLook, ColoursChipsByBigBlinds) {
  const std::pair<int64_t, const char*> kCases[] = {
      {-5, "chip_1"},     {8'000, "chip_1"},   {8'001, "chip_2"},   {27'001, "chip_3"},
      {64'001, "chip_4"}, {125'000, "chip_4"}, {125'001, "chip_5"}, {INT64_MAX, "chip_5"}};
  for (const auto& [amount, sprite] : kCases)
    EXPECT_EQ(ChipSprite(amount, 1'000), sprite) << amount;
  // With the largest possible blind, a step computed as 8 times the blind would overflow, so
  // ChipSprite must compare in a way that stands this.
  EXPECT_EQ(ChipSprite(1'000, INT64_MAX), "chip_1");
}

// Arguments are the pot's index from 0 and the number of pots. The step in the row is 108: one pot
// stands at 0, the first of two half a step left at -54. Of five, pot 2 keeps the place it would
// have in a row of three, and pot 4 goes to the side.
TEST(HoldemLook, CentresUpToThreePotsAndPutsTheRestAtTheSides) {
  EXPECT_EQ(PondPlace(0, 1), (Vec2{0, 113}));
  EXPECT_EQ(PondPlace(0, 2), (Vec2{-54, 113}));
  EXPECT_EQ(PondPlace(2, 5), (Vec2{108, 113}));
  EXPECT_EQ(PondPlace(4, 5), (Vec2{-260, 25}));
}

TEST(PlayingCardCode, NamesOnlyTheFiftyTwoCardsInTheGamesSuits) {
  int cards = 0;
  // The sweep covers negative codes, the gaps between suits and suit numbers beyond the fourth. A
  // code is suit times 256 plus rank, with 14 as a valid rank, so four suits of 13 ranks give the
  // 52.
  for (int code = -2'000; code < 2'000; ++code) cards += DecodeCard(code).has_value();
  EXPECT_EQ(cards, 52);
  EXPECT_EQ(DecodeCard(256 + 14), (CardFace{14, Suit::Hearts}));
  // The map's entries follow the suit numbers of the code: suit 1 reads as hearts by default and
  // as spades with this map.
  const SuitMap spadesFirst{Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
  EXPECT_EQ(DecodeCard(256 + 2, spadesFirst), (CardFace{2, Suit::Spades}));
}

// Repeats the login at one running table with changing seat counts, larger and smaller than the
// last, so leftovers of the previous layout would show in the counts. Asking for 12 fills the nine
// places and drops the rest.
TEST_F(HoldemRoom, SeatsAnyCountThatItsPlacesHoldAndIsRebuiltForAnother) {
  Join(Room(6));
  for (const auto& [asked, seated] : {std::pair{9, 9}, {7, 7}, {2, 2}, {1, 1}, {12, 9}}) {
    Hear(SERVER_MSGPOKER_LOGINROOM_SUCCESS, Room(asked));
    Hear(SERVER_MSGPOKER_GAME_START, Start(asked));
    Advance(5s);
    int hands = 0;
    // Counts by place on the screen, not by seat id. A smaller room spreads its seats over the
    // nine places, so the loop has to visit the nine even when two are seated.
    for (int place = 0; place < 9; ++place) hands += !HandAt(place).empty();
    EXPECT_EQ(hands, seated) << asked;
    EXPECT_EQ(std::ssize(Games().GetAllNoNilSeat()), seated);
    EXPECT_EQ(HandAt(0), "Ah Kh");
  }
  // After several rebuilds, closing must also clear what the earlier layouts created.
  Games().Close();
  ExpectNothingLeft();
}

TEST_F(HoldemRoom, TakesItsSkinAndLabelFromTheLevel) {
  LoginRoomSuccessRepMsg room = Room(6);
  // Builds the expected text from the level's name alone, as seat count and blinds stay the same
  // throughout this test.
  const auto label = [](const std::string& level) {
    return Format(_txt("%s(%s人场) : %s/%s"), level, 6, "500", Figures("1,000"));
  };
  Join(room);
  EXPECT_EQ(Label("GamePokerLowView/LbLevel"), label(_txt("初级场")));
  // Level 3 switches to the high view. Level 8 has no name, and falls back to the low view with an
  // empty one.
  for (const auto& [level, view, name] :
       {std::tuple{3, "GamePokerHighView", _txt("高级场")}, {8, "GamePokerLowView", ""}}) {
    // Changes just the level in the message that was joined with, so a different view or label can
    // come from nothing else.
    room.set_lvl_name(level);
    Hear(SERVER_MSGPOKER_LOGINROOM_SUCCESS, room);
    Advance(0.5s);
    EXPECT_EQ(Label(Format("%s/LbLevel", view)), label(name));
  }
}

TEST_F(HoldemRoom, APrivateTableHasNoLabelsNoOtherTableAndItsOwnKickOut) {
  // Must come before Room(), which reads ownSeat as it fills the seats. At -1 no seat is the
  // player's, which makes the player a spectator.
  ownSeat = -1;
  LoginRoomSuccessRepMsg room = Room();
  Join(room);
  EXPECT_TRUE(IsShown("WaitTable"));
  room.set_table_type(TABLE_TYPE_PRIVATE);
  // The same room as before but for its table type, so the button that was just visible has to
  // disappear with the second login.
  Hear(SERVER_MSGPOKER_LOGINROOM_SUCCESS, room);
  EXPECT_FALSE(IsShown("WaitTable") || IsShown("LbRoom") || IsShown("LbLevel"));

  TickoutRoomPushMsg kick;
  kick.set_reson(KICKOUT_SERVER_RETIRED);
  // An amount unlike the fixture's money, so that finding 777 afterwards proves the push was taken
  // over.
  kick.set_user_money(777);
  Hear(GameServerCmd::Kickout_Room_Push, kick);
  Advance(0.5s);
  Shot("holdem-private-kickout");
  EXPECT_EQ(Player().money, 777);
  Back();
  Advance(0.5s);
  // The back key must not take the player out of the table. Leaving happens through BtnSubmit,
  // after the push is sent again.
  ASSERT_NE(Games().GetCurrentGame(), nullptr);
  Hear(GameServerCmd::Kickout_Room_Push, kick);
  Choose("BtnSubmit");
  EXPECT_EQ(Games().GetCurrentGame(), nullptr);
}

TEST_F(HoldemRoom, AsksOnlyAPlayerInTheHandBeforeLeavingAndIgnoresAHastySecondTap) {
  JoinAndDeal();
  TapInMenu("BtnLeave");
  // No request may go out while the question is open. The player still holds cards here, and
  // BtnCancel then drops the request.
  EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 0);
  Choose("BtnCancel");
  // Folding the own hand takes away the reason to ask, so the next tap in the menu sends its
  // request at once.
  Acts(0, USER_STATE_GIVEUP);
  TapInMenu("BtnStandup");
  EXPECT_EQ(server.Count(GameServerCmd::User_StandUp_Req), 1);
  TapInMenu("BtnTable");
  // The stand-up request has just gone out and the fixture sends no reply, so a table change
  // tapped right after it is ignored.
  EXPECT_EQ(server.Count(GameServerCmd::Change_Table_Req), 0);
}

TEST_F(HoldemRoom, StandsUpOnlyThePlayerThatTheSeatHolds) {
  JoinAndDeal();
  // With nothing to call the turn offers BtnCheck, which serves below as a sign that the own turn
  // goes on undisturbed.
  OwnTurn(0);
  const auto standUp = [this](int64_t playerId, int seatId) {
    SomeStandUpPushMsg push;
    push.set_uid(playerId);
    push.set_seat_id(seatId);
    Hear(GameServerCmd::Player_StandUp_Push, push);
  };
  // Three mismatches: seat 3 holds 9003 and not 9005, seat 0 holds the player, and seat 12 does
  // not exist. Player and seat must agree before anyone is removed.
  standUp(9005, 3);
  standUp(9003, 0);
  standUp(9003, 12);
  EXPECT_EQ(std::ssize(Games().GetAllNoNilSeat()), 9);
  EXPECT_EQ(NameLine(3), "Agus");
  EXPECT_TRUE(IsShown("BtnCheck"));
  EXPECT_EQ(HandAt(0), "Ah Kh");

  // Now both agree, so one seat empties, and the player's own turn still stays open.
  standUp(9003, 3);
  EXPECT_EQ(std::ssize(Games().GetAllNoNilSeat()), 8);
  EXPECT_TRUE(IsShown("BtnCheck"));
}

// The seat's money is what lies outside the table, also after the gold changed elsewhere.
TEST_F(HoldemRoom, LeavesTheCarryOutOfTheOwnMoneyWhenTheGoldChanges) {
  JoinAndDeal();
  Player().UpdateMoney(Player().money + 100'000);
  Bus().Publish(EventMessage::Update_Player);
  // The player's gold counts the carry, the seat's money does not: 2,580,000 in total less 80,000
  // at the table leaves 2,500,000.
  EXPECT_EQ(Games().GetMySeat()->player().playerMoney, kOutside + 100'000);
  Tap(Seat(0, "PlayerPhoto"));
  Advance(0.5s);
  EXPECT_EQ(Label("PlayerCard/LbMoney"), numberString(kOutside + 100'000));
  EXPECT_EQ(Player().money, kOutside + kCarry + 100'000);
}

// A purchase answered with gold out of all bounds reaches the own seat, which keeps its carry
// apart.
TEST_F(HoldemRoom, AGiftBoughtForGoldOutOfBoundsLeavesTheOwnSeatSound) {
  JoinAndDeal();
  const TableSeat* other = Games().GetPlayerSeat(3);
  ASSERT_TRUE(other);
  // Pairs of the gold in the answer and the gold the player must end with, clamped to 0 at the
  // bottom and kMostGold at the top. Numbers sent as strings follow the same bounds.
  const std::pair<Json, int64_t> kAnswers[] = {
      {INT64_MIN, 0},           {"-9223372036854775808", 0}, {-1, 0},
      {kCarry + 1, kCarry + 1}, {INT64_MAX, kMostGold},      {"9223372036854775807", kMostGold}};
  for (const auto& [sent, gold] : kAnswers) {
    SCOPED_TRACE(sent.Dump());
    // Set before the taps, since BtnSend triggers the purchase that this answers.
    server.Answer("GiftMall.buy", {{"money", sent}});
    Tap(other->goGift());
    Advance(400ms);
    Tap("101");
    Advance(400ms);
    Tap("BtnSend");
    Advance(1s);
    EXPECT_EQ(Player().money, gold);
    // Gold below the carry must give 0 and not a negative amount: gold 0 less 80,000 shows 0,
    // while 80,001 leaves 1.
    EXPECT_EQ(Games().GetMySeat()->player().playerMoney, std::max<int64_t>(gold - kCarry, 0));
    Advance(3s);
  }
  Tap(Seat(0, "PlayerPhoto"));
  Advance(0.5s);
  EXPECT_EQ(Label("PlayerCard/LbMoney"), numberString(kMostGold - kCarry));
}

TEST_F(HoldemRoom, DropsAChatLineOrRelayFromASeatThatDoesNotHoldItsSender) {
  Join(Room());
  // The wrong sender goes first. Seat 2 holds 9002, and once that player's line and icon were up,
  // a dropped message could no longer be told from an accepted one.
  for (const int sender : {9001, 9002}) {
    ChatMsgPushMsg chat;
    chat.set_chat_msg(
        WriteRoomChatPayload({.msgContent = "nice flop", .senderId = 2, .playerId = sender}));
    Hear(GameServerCmd::RoomChat_Msg_Push, chat);
    Hear(GameServerCmd::MsgSync_Push,
         Format(R"({"type": "AddFirend", "fromId": 2, "toId": 4, "fromUid": %d})", sender));
    EXPECT_EQ(Sees("nice flop"), sender == 9002);
    EXPECT_EQ(IsShown("UserIcon"), sender == 9002);
  }
}

TEST_F(HoldemRoom, AnnouncesATournamentsBlindsAndMarksThoseWhoAreOut) {
  Join(Room(6, GameType::GamePokerSng));
  EXPECT_EQ(Label("GamePokerSngView/LbLevel"),
            Format(_txt("%s人场 : %s/%s"), 6, "500", Figures("1,000")));
  MatchRiseBlind rise;
  rise.set_small_blind(1'000);
  rise.set_big_blind(2'000);
  // Announces the blinds of the next hand. The table's own label follows with the start push
  // further down.
  Hear(SERVER_MSGPOKER_MATCH_RISE_BLIND, rise);
  Advance(0.5s);
  EXPECT_TRUE(Sees(Format(_txt("下一局盲注增长至%s"), Figures("1,000/2,000"))));
  Advance(3s);

  sng::MatchStateChange change;
  sng::SimpleUserInfo& out = *change.add_user_info();
  out.set_uid(9005);
  // The rank is shown at the seat, so the seat id has to match the uid: 9005 sits at seat 5.
  out.set_seat_id(5);
  out.set_user_state(USER_STATE_OUT);
  out.set_rank_num(6);
  Hear(SERVER_MSGPOKER_MATCH_STAT_CHANGE, change);
  // Deals to seats 0 to 4 and leaves out the eliminated seat 5.
  StartGamePushMsg start = Start(5);
  start.set_small_blind(1'000);
  start.set_big_blind(2'000);
  Hear(SERVER_MSGPOKER_GAME_START, start);
  Advance(2.8s);
  EXPECT_EQ(Label("LbPrompt"), Format(_txt("本局盲注增长至%s"), Figures("1,000/2,000")));
  EXPECT_EQ(Label("LbLevel"), Format(_txt("%s人场 : %s"), 6, Figures("1,000/2,000")));
  // Seat 5 of six lies at place 8, because places are counted from the player's own and skip some
  // in a smaller room.
  EXPECT_EQ(Label(Seat(8, "LbOut")), "No.6");
  EXPECT_EQ(HandAt(8), "");
  Shot("holdem-match-blinds");
}

TEST_F(HoldemRoom, FitsEightPotsAndNineBets) {
  JoinAndDeal();
  RunOut({9'000, 16'000, 28'000, 66'000, 125'500, 1'250'000, 48'000, 2'000});
  // The bets rise by 8,888 a seat up to 79,992, just within the carry of 80,000, so nine different
  // amounts must fit beside eight pots.
  for (int seatId = 0; seatId < 9; ++seatId) Acts(seatId, USER_STATE_ALLIN, 8'888 * (seatId + 1));
  Advance(0.5s);
  // Shortened figures keep their decimals: 125,500 becomes 125.5K and 1,250,000 becomes 1.25M.
  EXPECT_EQ(Pots(), Figures("9K 16K 28K 66K 125.5K 1.25M 48K 2K"));
  Shot("holdem-eight-pots");
}

TEST_F(HoldemRoom, OpensItsRulesFromTheLobby) {
  ASSERT_TRUE(OpenRules(GameType::GamePokerSng));
  Advance(0.5s);
  Shot("holdem-rules");
  // The rules close by a tap on their own panel.
  Choose("PokerDesc");
  EXPECT_FALSE(IsShown("PokerDesc"));
}

}  // namespace
}  // namespace meja::poker
