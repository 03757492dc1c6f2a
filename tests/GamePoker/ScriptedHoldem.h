// A hold'em table whose every push the test writes by hand. The blinds are 500 and 1,000.
#pragma once

#include "GamePoker/HoldemTest.h"

namespace meja::poker {

// Drives a hold'em table with messages built in code. At, Room, Start, OwnOffer and Result fill a
// message and return it, so a test can alter it before sending; Join, OwnTurn, Acts, Deal and
// RunOut send theirs at once. A hand runs from Join through a start push, turns and streets to the
// game-over push. The builders share ownSeat, and Acts keeps the running total of the room's
// money.
class ScriptedHoldem : public HoldemTest {
 protected:
  // Gold outside the table and gold carried to it are separate: together they make the 2,480,000
  // that the tests expect as the player's gold.
  static constexpr int64_t kOutside = 2'400'000;
  static constexpr int64_t kCarry = 80'000;

  void SetUp() override {
    HoldemTest::SetUp();
    // The requests that the tests answer themselves, or whose sending they count. The unary plus
    // turns enum values into ints, so the braced list has one element type.
    for (const int command :
         {+CLIENT_MSGPOKER_REQUEST_SIT, +CLIENT_MSGPOKER_REQ_CHOICE, GameServerCmd::Logout_Room_Req,
          GameServerCmd::Change_Table_Req, GameServerCmd::User_StandUp_Req}) {
      server.Silence(command);
    }
  }

  // With cards, unless the player waits for the next hand: "Ah Kh" for the own seat.
  UserInfo At(int seatId, EUserState state = USER_STATE_WAITOTHER, int64_t bet = 0) const {
    constexpr const char* kNames[] = {"Dewi", "Budi",  "Kanya", "Agus", "Nok",
                                      "Chai", "Putri", "Farid", "Siti"};
    // The remainder keeps the index inside the nine names when a test asks for more seats: seat 9
    // is called Dewi again.
    const PlayerPublicInfo info{.name = kNames[seatId % 9], .sex = seatId % 2};
    const bool isOwn = seatId == ownSeat;
    UserInfo user;
    // Tests address the others by this rule, so seat 3 is player 9003.
    user.set_uid(isOwn ? Player().playerId : 9000 + seatId);
    user.set_seat_id(seatId);
    user.set_user_info(info.ToString());
    user.set_user_status(state);
    user.set_user_money(kOutside);
    user.set_carry_money(kCarry);
    user.set_bet_money(bet);
    // Must return before the cards are added, since a ready player has none yet.
    if (state == USER_STATE_READY) return user;
    // Other seats get two codes of 0, cards whose faces are unknown to the player.
    for (const int code : isOwn ? Cards("Ah Kh") : std::vector{0, 0}) user.add_poker_data(code);
    return user;
  }

  // Full, and between two hands.
  LoginRoomSuccessRepMsg Room(int seats = 9, GameType game = GameType::GamePoker) const {
    LoginRoomSuccessRepMsg room;
    room.set_game_id(GameId(game));
    room.set_room_id(1412);
    room.set_max_seatcnt(seats);
    room.set_small_blind(500);
    room.set_big_blind(1'000);
    // No seat is to act between two hands.
    room.set_opera_seatid(-1);
    room.set_min_carry(10'000);
    room.set_default_carry(kCarry);
    room.set_max_carry(200'000);
    for (int seatId = 0; seatId < seats; ++seatId) {
      *room.add_user_info() = At(seatId, USER_STATE_READY);
    }
    return room;
  }

  // The game comes from the message itself, so a tournament room needs no further argument.
  void Join(const LoginRoomSuccessRepMsg& room) {
    EnterScripted(ToGameType(room.game_id()), SERVER_MSGPOKER_LOGINROOM_SUCCESS, room);
  }

  StartGamePushMsg Start(int seats = 9, int banker = 2) const {
    StartGamePushMsg start;
    start.set_bank_seatid(banker);
    start.set_room_money(1'500);
    for (int seatId = 0; seatId < seats; ++seatId) {
      // With the banker at seat 2, seat 3 posts 500 and seat 4 posts 1,000. The seats do not wrap
      // round, so a table of two has no bets in front of its players with the default banker.
      const int64_t blind = seatId == banker + 1 ? 500 : seatId == banker + 2 ? 1'000 : 0;
      *start.add_player_info() = At(seatId, USER_STATE_WAITOTHER, blind);
    }
    return start;
  }

  void JoinAndDeal(int seats = 9) {
    Join(Room(seats));
    Hear(SERVER_MSGPOKER_GAME_START, Start(seats));
    // Leaves time for the deal to finish, so that the tests find the cards in place.
    Advance(5s);
  }

  // A turn of the player's, with three quick raises of which the last is disabled.
  TurnChoicePushMsg OwnOffer(int64_t toCall, BtnShowContent raise) const {
    // The order of the offers below is the order of the slots in the message: fold, check or call,
    // three quick raises, then the free raise.
    TurnChoicePushMsg turn = Turn(ownSeat, toCall);
    const auto offer = [&](int content, int64_t least, int64_t most, int flag = SHOW_FLAG_ENABLE) {
      OperaInfo& slot = *turn.add_opera_info();
      slot.set_show_content(content);
      slot.set_show_flag(flag);
      slot.set_min_opermoney(least);
      slot.set_max_opermoney(most);
    };
    offer(SHOW_CONT_GIVEUP, 0, 0);
    // The amount to call decides the second slot: 0 offers a check, and 1,000 a call of 1,000.
    offer(toCall > 0 ? SHOW_CONT_VALUE : SHOW_CONT_CHECK, toCall, 0);
    offer(SHOW_CONT_12POND, 0, 3'000);
    offer(SHOW_CONT_1XPOND, 0, 6'000);
    offer(SHOW_CONT_3XPOND, 0, 18'000, SHOW_FLAG_DISABLE);
    offer(raise, 2'000, 60'000);
    return turn;
  }

  void OwnTurn(int64_t toCall, BtnShowContent raise = SHOW_CONT_RAISE) {
    Hear(SERVER_MSGPOKER_NEXT_USERCHOICE, OwnOffer(toCall, raise));
    Advance(0.4s);
  }

  // The bare turn without offers, enough for a seat other than the player's.
  static TurnChoicePushMsg Turn(int seatId, int64_t toCall) {
    TurnChoicePushMsg turn;
    turn.set_seat_id(seatId);
    turn.set_call_money(toCall);
    turn.set_show_btn(1);
    turn.set_opera_time(15);
    return turn;
  }

  // The seat bets out of its carry; an all-in bets the whole of it, whatever the stack was.
  void Acts(int seatId, EUserState state, int64_t bet = 0) {
    UserChoiceRetPushMsg action;
    action.set_seat_id(seatId);
    action.set_user_status(state);
    // The carry is counted from the full 80,000 in each call, not from what earlier bets left: a
    // bet of 1,000 sends 79,000.
    action.set_carry_money(state == USER_STATE_ALLIN ? 0 : kCarry - bet);
    action.set_bet_money(bet);
    action.set_opera_money(bet);
    // Adds the bet to the total and sends the new sum in one step. From the blinds of 1,500, a bet
    // of 1,000 sends 2,500.
    action.set_room_money(total_ += bet);
    Hear(SERVER_MSGPOKER_USER_OPERARET, action);
  }

  template <class Message>
  static void AddPots(Message& message, const std::vector<int64_t>& pots) {
    for (const int64_t money : pots) message.add_pond_info()->set_area_money(money);
  }

  // Takes the cards of this street alone, not the board so far. Without pots the message carries
  // no pot list.
  void Deal(int street, const std::vector<int>& codes, const std::vector<int64_t>& pots = {},
            int pokerType = 1) {
    DealPokerPushMsg deal;
    deal.set_deal_process(street);
    deal.mutable_poker_data()->Add(codes.begin(), codes.end());
    deal.set_poker_type(pokerType);
    AddPots(deal, pots);
    Hear(SERVER_MSGPOKER_DEAL_CARDS, deal);
  }

  // The whole board at once: "Qh Jh 2c 7d 3h".
  void RunOut(const std::vector<int64_t>& pots) {
    // The three streets arrive with no time between them, so the table has to cope with a push
    // while the previous one is still being shown.
    Deal(DEALPOKER_PROCESSS_FLOP, Cards("Qh Jh 2c"), pots);
    Deal(DEALPOKER_PROCESSS_TURN, Cards("7d"), pots);
    Deal(DEALPOKER_PROCESSS_RIVER, Cards("3h"), pots);
    Advance(1.5s);
  }

  // One seat's part of one pot. The rest is what remains in the pot after it: when two seats split
  // 20,000, the first leaves 10,000 and the second 0.
  struct Share {
    int pot;
    int64_t money;
    int64_t rest;
  };

  // Adds one seat's entry to the result, in the order of the calls. The gain is net of the seat's
  // own bets, which is why it can be negative beside a share.
  void Shows(GameOverPushMsg& result, int seatId, std::string_view cards, int pokerType,
             int64_t gain, std::string_view best = {},
             const std::vector<Share>& shares = {}) const {
    WinUserInfo& entry = *result.add_user_info();
    UserInfo& player = *entry.mutable_user_info() = At(seatId, USER_STATE_SETTLE);
    // At() has already put in two cards, so without this the seat would show four.
    player.clear_poker_data();
    for (const int code : Cards(cards)) player.add_poker_data(code);
    player.set_poker_type(pokerType);
    player.set_carry_money(kCarry + gain);
    entry.set_add_money(gain);
    for (const int code : Cards(best)) entry.add_best_poker(code);
    for (const Share& share : shares) {
      SplitInfo& split = *entry.add_split_info();
      split.set_area_id(share.pot);
      split.set_split_money(share.money);
      split.set_rest_money(share.rest);
    }
  }

  // Of pots of 30,000, 20,000 and 4,000. The player takes the first and half of the second, seat 1
  // the other half; seat 2 loses on the whole, yet takes the third.
  GameOverPushMsg Result() const {
    GameOverPushMsg result;
    result.set_show_time(9);
    Shows(result, 2, "9c 9d", 1, -16'000, {}, {{2, 4'000, 0}});
    // Collects 30,000 and 10,000 yet gains 20,000: the other 20,000 are its own bets coming back.
    Shows(result, 0, "Ah Kh", 5, 20'000, "Ah Kh Qh Jh 3h", {{0, 30'000, 0}, {1, 10'000, 10'000}});
    Shows(result, 1, "Qs Qd", 3, 0, "Qs Qd Qh Jh 7d", {{1, 10'000, 0}});
    return result;
  }

  void PlayToTheEnd() {
    JoinAndDeal();
    RunOut({30'000, 20'000, 4'000});
    // Returns straight after the push, leaving it to the test how far the settlement runs.
    Hear(SERVER_MSGPOKER_GAME_OVER, Result());
  }

  // Read when a message is built, so set it before calling Room() or Start().
  int ownSeat = 0;  // Negative for a spectator.

 private:
  // Starts at the room money that Start() sends and is not reset by a further start.
  int64_t total_ = 1'500;
};

}  // namespace meja::poker
