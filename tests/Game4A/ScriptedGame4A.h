// A card-compare table whose every push the test writes by hand: the room, the players, the cards
// and each step of a game.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Controller/GameCtrl.h"
#include "Game4A/Game4ACtrl.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Data/PlayerPublicInfo.h"
#include "Net/Proto/RoomServer4A.pb.h"
#include "Support/ScriptedTurnTable.h"

namespace meja {

// What the card-compare table hands the scripted table.
struct Game4AScript {
  using Ctrl = game4a::Game4ACtrl;
  using Room = game4a::LoginRoomSuccessRepMsg;
  static constexpr GameType kGame = GameType::Game4A;
  static constexpr int kLogin = game4a::SERVER_MSG4A_LOGINROOM_SUCCESS;
  static constexpr int kLeaveReply = game4a::SERVER_MSG4A_REP_LEAVE_ROOM;
  static constexpr int kLeave = game4a::CLIENT_MSG4A_LEAVE_ROOM;
  static constexpr int kManaged = game4a::SERVER_MSG4A_SYS_MANAGED_FLAG;
  static constexpr int kQuiet[] = {game4a::CLIENT_MSG4A_LEAVE_ROOM,
                                   game4a::CLIENT_MSG4A_REQ_CHOICE,
                                   game4a::CLIENT_MSG4A_CANCLE_SYS_MANAGED,
                                   game4a::CLIENT_MSG4A_USER_CHAT,
                                   game4a::CLIENT_MSG4A_REQUEST_FACEPROP,
                                   GameServerCmd::Change_Table_Req,
                                   GameServerCmd::Login_Room_Req};
  static int UidAt(int seatId) { return 9100 + seatId; }
};

class ScriptedGame4A : public ScriptedTurnTable<Game4AScript> {
 protected:
  using Phase = game4a::Game4ACtrl::Phase;

  static constexpr int kRoomId = 7120;
  static constexpr int64_t kMinMoney = 20'000;
  static constexpr int kSeats = 5;

  // The screen place of a server seat while the player sits at the usual seat.
  static std::string Place(int seatId, std::string_view part = {}) {
    std::string path =
        "PlayerSeats/PlayerSeat_" + std::to_string((seatId - kOwnSeat + kSeats) % kSeats);
    if (!part.empty()) path += "/" + std::string(part);
    return path;
  }

  // The seat's money label after a payment or a settlement; empty while none shows.
  std::string MoneyLabel(int seatId) {
    for (const std::string_view label : {"GoldAnimat/GoldWin", "GoldAnimat/GoldLose"}) {
      if (IsShown(Place(seatId, label)) && !Label(Place(seatId, label)).empty()) {
        return Label(Place(seatId, label));
      }
    }
    return {};
  }

  // Seconds until the condition holds, frame by frame; the limit when it never does.
  double SecondsUntil(const std::function<bool()>& condition, double limit = 20) {
    double seconds = 0;
    while (!condition() && seconds < limit) {
      Frame();
      seconds += 0.02;
    }
    return seconds;
  }

  // Another player at the seat, with a hand of `cards` hidden cards.
  static game4a::PlayerInfo Other(int seatId, int cards = 0,
                                  int status = game4a::USER_STATE_WAITOTHER) {
    game4a::PlayerInfo player;
    scripted::SeatOther(player, UidAt(seatId), seatId, status);
    game4a::PokerData& hand = *player.mutable_poker_data();
    hand.set_poker_type(0);
    hand.set_poker_point(0);
    for (int card = 0; card < cards; ++card) hand.add_poker_data(0);
    return player;
  }

  // The player himself at the seat, holding these cards.
  static game4a::PlayerInfo Me(int seatId, const std::vector<int>& cards = {},
                               int status = game4a::USER_STATE_WAITOTHER) {
    game4a::PlayerInfo player = Other(seatId, 0, status);
    MakeOwn(player);
    for (const int card : cards) player.mutable_poker_data()->add_poker_data(card);
    return player;
  }

  // The five cards that the usual deal gives the player.
  static std::vector<int> OwnHand() {
    return {Card(1, 14), Card(2, 9), Card(3, 9), Card(4, 5), Card(1, 2)};
  }

  // What another seat's hand shows once the game over opens it.
  static std::vector<int> OtherHand(int seatId) {
    std::vector<int> cards;
    for (int card = 0; card < 5; ++card)
      cards.push_back(Card((seatId + card) % 4 + 1, 3 + seatId + 2 * card));
    return cards;
  }

  static game4a::LoginRoomSuccessRepMsg Room(const std::vector<game4a::PlayerInfo>& players,
                                             int status = game4a::TABLE_STATE_WAITING) {
    game4a::LoginRoomSuccessRepMsg room;
    game4a::RoomConfig& config = *room.mutable_room_config();
    config.set_game_id(GameId(GameType::Game4A));
    scripted::UsualRules(config, kRoomId, kAnte);
    config.set_slot_min(0);
    config.set_min_money(kMinMoney);
    config.set_max_money(0);
    game4a::RoomInfo& info = *room.mutable_room_info();
    info.set_room_status(status);
    info.set_table_poker(52);
    info.set_bank_seatid(-1);
    info.set_login_type(0);
    for (const game4a::PlayerInfo& player : players) *room.add_player_info() = player;
    return room;
  }

  // The room that the player usually finds: three others, and he at seat 2, waiting.
  static game4a::LoginRoomSuccessRepMsg UsualRoom() {
    return Room({Other(0), Other(1), Me(kOwnSeat, {}, game4a::USER_STATE_READY), Other(3)});
  }

  using ScriptedTurnTable::Join;
  void Join() { Join(UsualRoom()); }

  // The seats of the usual room in a new game.
  static std::vector<int> UsualSeats() { return {0, 1, kOwnSeat, 3}; }

  // A new game from the banker's seat: the player gets `cards`, the others five hidden each.
  static game4a::StartGamePushMsg Start(int banker = 0, const std::vector<int>& cards = OwnHand(),
                                        const std::vector<int>& seats = UsualSeats()) {
    game4a::StartGamePushMsg start;
    start.mutable_room_info()->set_room_status(game4a::TABLE_STATE_DEALCARDS);
    start.mutable_room_info()->set_table_poker(52);
    start.mutable_room_info()->set_bank_seatid(banker);
    for (const int seat : seats) {
      *start.add_player_info() = seat == kOwnSeat ? Me(seat, cards) : Other(seat, 5);
    }
    return start;
  }

  void StartsGame(const game4a::StartGamePushMsg& start = Start()) {
    Hear(game4a::SERVER_MSG4A_GAME_START, start);
  }

  static game4a::OperaInfo Turn(int seatId, const std::vector<int>& buttons = {2, 3},
                                const std::vector<int>& recommended = {}, int seconds = 15) {
    game4a::OperaInfo turn;
    turn.set_opera_seatid(seatId);
    turn.set_count_down(seconds);
    for (const int button : buttons) turn.add_btn_info(button);
    for (const int card : recommended) turn.add_recommend_poker(card);
    return turn;
  }

  void TurnOf(const game4a::OperaInfo& turn) {
    game4a::TurnChoicePushMsg push;
    *push.mutable_opera_info() = turn;
    Hear(game4a::SERVER_MSG4A_NEXT_USERCHOICE, push);
  }

  // One card from the heap to the seat.
  void Draws(int seatId, int card, int heap) {
    game4a::DealPokerPushMsg push;
    push.set_uid(UidAt(seatId));
    push.set_seat_id(seatId);
    push.set_poker_data(card);
    push.set_table_poker(heap);
    push.set_poker_point(0);
    Hear(game4a::SERVER_MSG4A_DEAL_CARDS, push);
  }

  // Cards thrown by the seat, with `amount` paid to it by the seat `payer`.
  void Throws(int seatId, const std::vector<int>& cards, int64_t amount = 0, int payer = -1) {
    game4a::UserThrowPokerPushMsg push;
    push.set_uid(UidOf(seatId));
    push.set_seat_id(seatId);
    for (const int card : cards) push.add_poker_data(card);
    if (amount != 0) push.set_add_money(amount);
    push.set_sub_seatid(payer);
    push.set_poker_point(0);
    Hear(game4a::SERVER_MSG4A_USER_THROW_CARDS, push);
  }

  // The seat's player stands up.
  void StandsUp(int seatId) {
    game4a::SomeoneStandUpPushMsg standUp;
    standUp.set_uid(UidAt(seatId));
    standUp.set_seat_id(seatId);
    Hear(game4a::SERVER_MSG4A_SOMEONE_STANDUP, standUp);
  }

  // A game that the seat `caller` compared (-1 none) and seat 0 won; each of `seats` plays.
  static game4a::GameOverPushMsg Result(int caller = 0, int showTime = 12,
                                        const std::vector<int>& seats = UsualSeats(),
                                        int64_t ownGain = -kAnte) {
    game4a::GameOverPushMsg result;
    result.set_show_time(showTime);
    result.set_vs_seatid(caller);
    result.set_gambling_id("G-1");
    result.set_count_down(showTime);
    int64_t paid = 0;
    for (const int seat : seats) {
      if (seat == 0) continue;
      paid += seat == kOwnSeat ? ownGain : -kAnte;
    }
    for (const int seat : seats) {
      game4a::PlayerInfo player = seat == kOwnSeat ? Me(seat, OwnHand()) : Other(seat);
      game4a::PokerData& hand = *player.mutable_poker_data();
      if (seat != kOwnSeat) {
        for (const int card : OtherHand(seat)) hand.add_poker_data(card);
      }
      hand.set_poker_point(seat * 3);
      const int64_t gain = seat == 0 ? -paid : seat == kOwnSeat ? ownGain : -kAnte;
      player.mutable_money_info()->set_cur_addmoney(gain);
      player.mutable_money_info()->set_all_addmoney(gain);
      *result.add_player_info() = player;
    }
    return result;
  }

  void EndsGame(const game4a::GameOverPushMsg& result = Result()) {
    Hear(game4a::SERVER_MSG4A_GAME_OVER, result);
  }
};

}  // namespace meja
