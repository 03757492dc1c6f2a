// A Remi table whose every push the test writes by hand: the rooms, the players, the cards and each
// step of a hand.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "Controller/GameCtrl.h"
#include "GameRemi/GameRemiCtrl.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Data/PlayerPublicInfo.h"
#include "Net/Proto/RoomServerRemi.pb.h"
#include "Support/ScriptedTurnTable.h"

namespace meja {

// What the Remi table hands the scripted table.
struct RemiScript {
  using Ctrl = remi::GameRemiCtrl;
  using Room = remi::LoginRoomSuccessRepMsg;
  static constexpr GameType kGame = GameType::GameRemi;
  static constexpr int kLogin = remi::SERVER_MSG_REMI_LOGIN_SUCCESS;
  static constexpr int kLeaveReply = GameServerCmd::Logout_Room_Res;
  static constexpr int kLeave = GameServerCmd::Logout_Room_Req;
  static constexpr int kManaged = GameServerCmd::Change_ManageredStatus_Push;
  static constexpr int kQuiet[] = {
      remi::CLIENT_MSG_REMI_REQ_SIT,           remi::CLIENT_MSG_REMI_REQ_GET_CARD,
      remi::CLIENT_MSG_REMI_REQ_PUSH_CARD,     remi::CLIENT_MSG_REMI_REQ_PASS,
      remi::CLIENT_MSG_REMI_REQ_WIN,           remi::CLIENT_MSG_REMI_REQ_CHANGE_MODEL,
      remi::CLIENT_MSG_REMI_REQ_PUSHED_CARDS,  GameServerCmd::Logout_Room_Req,
      GameServerCmd::User_CancelManagered_Req, GameServerCmd::RoomChat_Msg_Req,
      GameServerCmd::Prop_ToPlayer_Req,        GameServerCmd::Change_Table_Req};
  static int UidAt(int seatId) { return 9300 + seatId; }
};

class ScriptedRemi : public ScriptedTurnTable<RemiScript> {
 protected:
  using Phase = remi::GameRemiCtrl::Phase;

  static constexpr int kRoomId = 6130;
  static constexpr int64_t kCardtoolPrice = 2'000;
  static constexpr int kHandSize = 7;

  // A hand of these codes, each with its meld mark (none unless `marks` gives one).
  static remi::PokerData Hand(const std::vector<int>& codes, const std::vector<int>& marks = {}) {
    remi::PokerData hand;
    for (std::size_t i = 0; i < codes.size(); ++i) {
      remi::CardInfo& card = *hand.add_card_info();
      card.set_card_data(codes[i]);
      card.set_card_color(i < marks.size() ? marks[i] : remi::CARD_COLOR_NONE);
    }
    return hand;
  }

  // Another player at the seat, with a hand of `cards` hidden cards.
  static remi::PlayerInfo Other(int seatId, int cards = 0,
                                int status = remi::USER_STATE_PLAY_WAITING) {
    remi::PlayerInfo player;
    scripted::SeatOther(player, UidAt(seatId), seatId, status);
    player.mutable_score_info()->set_before_score(0);
    player.mutable_score_info()->set_end_score(0);
    *player.mutable_poker_data() = Hand(std::vector<int>(cards, 0));
    return player;
  }

  // The player himself at the seat, holding these cards.
  static remi::PlayerInfo Me(int seatId, const std::vector<int>& cards = {},
                             int status = remi::USER_STATE_PLAY_WAITING) {
    remi::PlayerInfo player = Other(seatId, 0, status);
    MakeOwn(player);
    *player.mutable_poker_data() = Hand(cards);
    return player;
  }

  // The seven cards that the usual deal gives the player.
  static std::vector<int> OwnHand() {
    return {Card(1, 3), Card(1, 4), Card(1, 5), Card(2, 9), Card(3, 9), Card(4, 12), Card(2, 14)};
  }

  static remi::LoginRoomSuccessRepMsg Room(const std::vector<remi::PlayerInfo>& players,
                                           int status = remi::TABLE_STATE_WAITING) {
    remi::LoginRoomSuccessRepMsg room;
    remi::RoomConfig& config = *room.mutable_room_config();
    config.set_game_id(GameId(GameType::GameRemi));
    scripted::UsualRules(config, kRoomId, kAnte);
    config.set_cardtool_price(kCardtoolPrice);
    config.set_slot_min(0);
    remi::RoomInfo& info = *room.mutable_room_info();
    info.set_room_status(status);
    info.set_table_poker(0);
    info.set_bank_seatid(-1);
    info.set_login_type(remi::LOGIN_TYPE_JOIN_NEW_ROOM);
    for (const remi::PlayerInfo& player : players) *room.add_player_info() = player;
    room.set_is_used_record(false);
    return room;
  }

  // The room that the player usually finds: three others, and he at seat 2, waiting.
  static remi::LoginRoomSuccessRepMsg UsualRoom() {
    return Room({Other(0), Other(1), Me(kOwnSeat, {}, remi::USER_STATE_READY), Other(3)});
  }

  // A room where the player watches: three others, and seat 2 free.
  static remi::LoginRoomSuccessRepMsg WatchedRoom() { return Room({Other(0), Other(1), Other(3)}); }

  // A hand under way: the player at seat 2 holds `cards`, the others seven hidden each, with
  // `pile` cards left in the draw pile and `top` on the discard pile (0 for none), and the turn.
  static remi::LoginRoomSuccessRepMsg PlayingRoom(const std::vector<int>& cards = OwnHand(),
                                                  int pile = 24, int top = 0) {
    remi::LoginRoomSuccessRepMsg room =
        Room({Other(0, kHandSize), Other(1, kHandSize), Me(kOwnSeat, cards), Other(3, kHandSize)},
             remi::TABLE_STATE_PLAYING);
    for (remi::PlayerInfo& player : *room.mutable_player_info()) {
      player.mutable_base_info()->set_user_status(remi::USER_STATE_PLAY_WAITING);
    }
    room.mutable_room_info()->set_table_poker(pile);
    room.mutable_room_info()->set_bank_seatid(0);
    if (top != 0) room.mutable_room_info()->set_qi_card(top);
    return room;
  }

  void Ready(int seconds = 5) {
    remi::GameReady ready;
    ready.set_delay_time(seconds);
    Hear(remi::SERVER_MSG_REMI_BROADCAST_READY, ready);
  }

  // A new hand from the banker's seat: the player gets `cards`, the others seven hidden each.
  void StartsGame(int banker = 0, const std::vector<int>& cards = OwnHand(), int pile = 24) {
    remi::StartGamePushMsg start;
    start.mutable_room_info()->set_room_status(remi::TABLE_STATE_PLAYING);
    start.mutable_room_info()->set_bank_seatid(banker);
    start.mutable_room_info()->set_table_poker(pile);
    for (int seat = 0; seat < 4; ++seat) {
      remi::PlayerInfo player = seat == kOwnSeat ? Me(seat, cards) : Other(seat, kHandSize);
      player.mutable_base_info()->set_user_status(remi::USER_STATE_PLAY_WAITING);
      *start.add_player_info() = player;
    }
    Hear(remi::SERVER_MSG_REMI_GAME_START, start);
  }

  static remi::OperaInfo Turn(int seatId, int action = remi::OPERA_TYPE_GETTING, int seconds = 15) {
    remi::OperaInfo turn;
    turn.set_seat_id(seatId);
    turn.set_count_down(seconds);
    turn.set_btn_info(action);
    return turn;
  }

  void TurnOf(const remi::OperaInfo& turn) {
    remi::TurnChoicePushMsg push;
    *push.mutable_opera_info() = turn;
    Hear(remi::SERVER_MSG_REMI_BROADCAST_SPEAKER, push);
  }

  // A draw by the seat from the pile (`PAIDUI_TYPE_NEW` or `PAIDUI_TYPE_QI`). For the player
  // himself `card` is what he drew and `hand` his hand after it, by default the usual hand with the
  // card; for the others both stay hidden.
  void Draws(int seatId, int card = 0, const std::vector<int>& hand = {},
             int pile = remi::PAIDUI_TYPE_NEW, int next = remi::OPERA_TYPE_PUSH, int left = 23) {
    remi::BroadcastGetCard push;
    const bool own = seatId == kOwnSeat;
    push.set_uid(UidOf(seatId));
    push.set_seat_id(seatId);
    push.set_left_card(left);
    push.set_paidui_type(pile);
    push.set_one_card(own ? card : 0);
    std::vector<int> after = hand;
    if (own && after.empty()) {
      after = OwnHand();
      if (card != 0) after.push_back(card);
    }
    *push.mutable_poker_data() = own ? Hand(after) : Hand(std::vector<int>(kHandSize + 1, 0));
    push.set_btn_info(next);
    Hear(remi::SERVER_MSG_REMI_BROADCAST_GET_CARD, push);
  }

  // A discard by the seat. For the player himself `hand` is his hand after it, by default the usual
  // hand without the card.
  void Discards(int seatId, int card, const std::vector<int>& hand = {}) {
    remi::UserThrowPokerPushMsg push;
    const bool own = seatId == kOwnSeat;
    push.set_uid(UidOf(seatId));
    push.set_seat_id(seatId);
    push.set_push_card(card);
    std::vector<int> after = hand;
    if (own && after.empty()) {
      after = OwnHand();
      std::erase(after, card);
    }
    *push.mutable_poker_data() = own ? Hand(after) : Hand(std::vector<int>(kHandSize, 0));
    Hear(remi::SERVER_MSG_REMI_BROADCAST_PUSH_CARD, push);
  }

  // A hand ended: with `TYPE_WIN` seat 0 won, with `TYPE_FINISH` nobody did. Every hand is
  // revealed with its meld marks, and the result stays for `showTime`.
  static remi::GameOverPushMsg Result(int overType = remi::TYPE_WIN, int showTime = 8) {
    remi::GameOverPushMsg result;
    result.set_show_time(showTime);
    result.set_over_type(overType);
    result.set_win_seatid(overType == remi::TYPE_WIN ? 0 : -1);
    for (int seat = 0; seat < 4; ++seat) {
      remi::PlayerInfo player = seat == kOwnSeat ? Me(seat) : Other(seat);
      player.mutable_base_info()->set_user_status(remi::USER_STATE_WAIT_SETTLE);
      const std::vector<int> codes = {Card(seat % 4 + 1, 2),
                                      Card(seat % 4 + 1, 3),
                                      Card(seat % 4 + 1, 4),
                                      Card(1, 9 + seat % 3),
                                      Card(2, 9 + seat % 3),
                                      Card(3, 9 + seat % 3),
                                      Card(4, 13)};
      *player.mutable_poker_data() = Hand(codes, {1, 1, 1, 2, 2, 2, 0});
      const bool won = overType == remi::TYPE_WIN && seat == 0;
      const int64_t gain = overType == remi::TYPE_WIN ? (won ? 3 * kAnte : -kAnte) : 0;
      player.mutable_money_info()->set_cur_addmoney(gain);
      player.mutable_money_info()->set_user_money(player.money_info().user_money() + gain);
      // Each seat comes in with a score of its own; a loser drops 5, the winner gains 50.
      constexpr int kBefore[] = {10, 25, 10, -5};
      player.mutable_score_info()->set_before_score(kBefore[seat]);
      player.mutable_score_info()->set_end_score(kBefore[seat] + (won ? 50 : -5));
      *result.add_end_info() = player;
    }
    return result;
  }

  void EndsGame(const remi::GameOverPushMsg& result = Result()) {
    Hear(remi::SERVER_MSG_REMI_GAME_END, result);
  }
};

}  // namespace meja
