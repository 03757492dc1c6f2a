// A Samgong table whose every push the test writes by hand: the rooms, the players, the house hand
// and each step of a game.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "Controller/GameCtrl.h"
#include "GameSamgong/GameSamgongCtrl.h"
#include "GameSamgong/SamgongRules.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Data/PlayerPublicInfo.h"
#include "Net/Proto/RoomServerSamgong.pb.h"
#include "Support/ScriptedTurnTable.h"

namespace meja {

// What the Samgong table hands the scripted table.
struct SamgongScript {
  using Ctrl = samgong::GameSamgongCtrl;
  using Room = samgong::LoginRoomSuccessRepMsg;
  static constexpr GameType kGame = GameType::GameSamgong;
  static constexpr int kLogin = samgong::SERVER_MSG_SAM_LOGINROOM_SUCCESS;
  static constexpr int kLeaveReply = GameServerCmd::Logout_Room_Res;
  static constexpr int kLeave = GameServerCmd::Logout_Room_Req;
  static constexpr int kQuiet[] = {
      samgong::CLIENT_MSG_SAM_REQUEST_SIT, samgong::CLIENT_MSG_SAM_REQ_BET,
      samgong::CLIENT_MSG_SAM_REQ_CHOICE,  GameServerCmd::Logout_Room_Req,
      GameServerCmd::User_StandUp_Req,     GameServerCmd::RoomChat_Msg_Req,
      GameServerCmd::Prop_ToPlayer_Req,    GameServerCmd::Prop_ToDealer_Req,
      GameServerCmd::Give_Tip_Req,         GameServerCmd::Change_Table_Req};
  static constexpr int kHouseUid = 9090;
  static int UidAt(int seatId) { return seatId == samgong::kHouseSeat ? kHouseUid : 9500 + seatId; }
};

class ScriptedSamgong : public ScriptedTurnTable<SamgongScript> {
 protected:
  using State = samgong::GameSamgongCtrl::State;

  static constexpr int kRoomId = 7150;
  static constexpr int kSeats = 6;
  static constexpr int kHouse = samgong::kHouseSeat;
  static constexpr int kHouseUid = SamgongScript::kHouseUid;
  static constexpr int kBetSeconds = 10;
  static constexpr int kChoiceSeconds = 12;
  static constexpr int kShowSeconds = 8;
  static inline const std::vector<int64_t> kBetChoice = {1'000, 2'000, 5'000, 10'000};

  // Each seat's own three cards; the house holds a king, a queen and a jack.
  static std::vector<int> HandAt(int seatId) {
    if (seatId == kHouse) return {Card(1, 13), Card(2, 12), Card(3, 11)};
    const int s = seatId % 4 + 1;
    return {Card(s, 2 + seatId), Card(s % 4 + 1, 5), Card(s, 9)};
  }

  // Another player at the seat, with no cards.
  static samgong::UserInfo Other(int seatId, int status = samgong::USER_STATE_READY) {
    constexpr const char* kNames[] = {"Dewi", "Budi", "Kanya", "Agus", "Sari", "Niran"};
    samgong::UserInfo player;
    player.set_uid(UidAt(seatId));
    player.set_seat_id(seatId);
    player.set_user_status(status);
    player.set_user_money(1'800'000 + seatId * 100'000);
    player.set_user_info(
        PlayerPublicInfo{.name = kNames[(seatId % kSeats + kSeats) % kSeats], .sex = seatId % 2}
            .ToString());
    return player;
  }

  // The player himself at the seat.
  static samgong::UserInfo Me(int seatId = kOwnSeat, int status = samgong::USER_STATE_READY) {
    samgong::UserInfo player = Other(seatId, status);
    MakeOwn(player);
    return player;
  }

  // The house hand at its seat.
  static samgong::UserInfo House(int status = samgong::USER_STATE_READY) {
    samgong::UserInfo house = Other(kHouse, status);
    house.set_user_info(PlayerPublicInfo{.name = "Bandar", .sex = 1}.ToString());
    house.set_user_money(50'000'000);
    return house;
  }

  // A hand as a record lists it: the cards, and the type with its points.
  static void Hold(samgong::UserInfo& player, const std::vector<int>& cards,
                   int type = samgong::CARD_TYPE_NORMAL, int points = 5) {
    player.clear_poker_data();
    for (const int card : cards) player.add_poker_data(card);
    player.set_poker_type(type);
    player.set_poker_point(points);
  }

  static samgong::LoginRoomSuccessRepMsg Room(const std::vector<samgong::UserInfo>& players,
                                              int status = samgong::TABLE_STATE_READY,
                                              int countDown = 0) {
    samgong::LoginRoomSuccessRepMsg room;
    room.set_room_id(kRoomId);
    room.set_game_id(GameId(GameType::GameSamgong));
    room.set_room_lvl(1);
    room.set_room_status(status);
    room.set_max_seatcnt(kSeats);
    room.set_count_down(countDown);
    room.set_bank_seatid(kHouse);
    room.set_min_tip_money(10'000);
    room.set_min_prop_money(10'000);
    room.set_prop_price(500);
    room.set_room_ante(kAnte);
    room.set_login_type(LOGIN_TYPE_JOIN_NEW_ROOM);
    room.set_slot_min(0);
    for (const int64_t amount : kBetChoice) room.add_bet_choice(amount);
    for (const samgong::UserInfo& player : players) *room.add_user_info() = player;
    return room;
  }

  // The room that the player usually finds: the house, three others, and he at seat 2, waiting.
  static samgong::LoginRoomSuccessRepMsg UsualRoom() {
    return Room({House(), Other(0), Other(1), Me(), Other(4)});
  }
  // A room where the player watches: the house and three others, seat 2 free.
  static samgong::LoginRoomSuccessRepMsg WatchedRoom() {
    return Room({House(), Other(0), Other(1), Other(4)});
  }

  using ScriptedTurnTable::Join;
  void Join() { Join(UsualRoom()); }

  // A game is about to start, in `delay` seconds.
  void Readies(int delay = 3) {
    samgong::GameReadyPushMsg ready;
    ready.set_delay_time(delay);
    Hear(samgong::SERVER_MSG_SAM_BROADCAST_READY, ready);
  }

  // The betting begins for the listed seats, the player's own among them unless he watches.
  static samgong::StartGamePushMsg Start(const std::vector<int>& seats = {0, 1, kOwnSeat, 4},
                                         bool watching = false) {
    samgong::StartGamePushMsg start;
    start.set_bet_time(kBetSeconds);
    start.set_bank_seatid(kHouse);
    start.mutable_opera_info()->set_show_content(samgong::SHOW_CONT_BET);
    start.mutable_opera_info()->set_show_flag(samgong::SHOW_FLAG_ENABLE);
    *start.add_user_info() = House(samgong::USER_STATE_CHOICING);
    for (const int seat : seats) {
      *start.add_user_info() = seat == kOwnSeat && !watching
                                   ? Me(seat, samgong::USER_STATE_CHOICING)
                                   : Other(seat, samgong::USER_STATE_CHOICING);
    }
    return start;
  }
  void StartsGame(const samgong::StartGamePushMsg& start = Start()) {
    Hear(samgong::SERVER_MSG_SAM_GAME_START, start);
  }

  // The seat's player bets the amount.
  void Bets(int seatId, int64_t amount) {
    samgong::BroadcastUserBetMsg bet;
    bet.set_uid(UidOf(seatId));
    bet.set_seat_id(seatId);
    bet.set_bet_chips(amount);
    bet.set_user_money(Other(seatId).user_money() - amount);
    Hear(samgong::SERVER_MSG_SAM_RSP_BET, bet);
  }

  // One entry of a card push: the cards that it deals to the seat, and the hand after them. Others'
  // faces are hidden unless `open`.
  static samgong::PushCardInfo Dealt(int seatId, const std::vector<int>& cards,
                                     const std::vector<int>& hand, bool open = false) {
    samgong::PushCardInfo entry;
    const bool isOwn = seatId == kOwnSeat;
    entry.set_uid(UidOf(seatId));
    entry.set_seat_id(seatId);
    for (const int card : cards) entry.add_cur_card(isOwn || open ? card : 0);
    for (const int card : hand) entry.add_poker_data(isOwn || open ? card : 0);
    entry.set_poker_type(isOwn ? samgong::CARD_TYPE_NORMAL : samgong::CARD_TYPE_NONE);
    entry.set_poker_point(isOwn ? 5 : 0);
    return entry;
  }

  // The first deal: three cards to each listed seat and to the house, then the player's draw and
  // stand buttons with the choosing's countdown.
  static samgong::DealPokerPushMsg FirstDeal(const std::vector<int>& seats = {0, 1, kOwnSeat, 4}) {
    samgong::DealPokerPushMsg deal;
    for (const int seat : seats) *deal.add_push_info() = Dealt(seat, HandAt(seat), HandAt(seat));
    *deal.add_push_info() = Dealt(kHouse, HandAt(kHouse), HandAt(kHouse));
    deal.set_choice_time(kChoiceSeconds);
    for (const int content : {samgong::SHOW_CONT_GETCARD, samgong::SHOW_CONT_MAKESURE}) {
      samgong::OperaInfo& button = *deal.add_opera_info();
      button.set_show_content(content);
      button.set_show_flag(samgong::SHOW_FLAG_ENABLE);
    }
    return deal;
  }
  void Deals(const samgong::DealPokerPushMsg& deal = FirstDeal()) {
    Hear(samgong::SERVER_MSG_SAM_PUSH_CARD, deal);
  }

  // The seat's choosing is finished.
  void Finishes(int seatId) {
    samgong::ChoiceResultRepMsg choice;
    choice.set_seat_id(seatId);
    choice.set_uid(UidOf(seatId));
    Hear(samgong::SERVER_MSG_SAM_RSP_OPERA_OK, choice);
  }

  // A game's end, every hand open: the house wins from seat 0 and loses to the others. `ownGain`
  // is the player's.
  static samgong::GameOverPushMsg Result(int64_t ownGain = 2'000,
                                         const std::vector<int>& seats = {0, 1, kOwnSeat, 4},
                                         int showTime = kShowSeconds) {
    samgong::GameOverPushMsg result;
    result.set_show_time(showTime);
    int64_t houseGain = 0;
    for (const int seat : seats) {
      samgong::WinUserInfo& row = *result.add_user_info();
      samgong::UserInfo& player = *row.mutable_user_info() =
          seat == kOwnSeat ? Me(seat, samgong::USER_STATE_SETTLE)
                           : Other(seat, samgong::USER_STATE_SETTLE);
      Hold(player, HandAt(seat));
      const int64_t gain = seat == kOwnSeat ? ownGain : seat == 0 ? -kAnte : kAnte;
      row.set_add_money(gain);
      player.set_user_money(player.user_money() + gain);
      row.set_win_tms(gain >= 0 ? 5 : 4);
      row.set_lose_tms(gain >= 0 ? 3 : 4);
      houseGain -= gain;
    }
    samgong::WinUserInfo& house = *result.add_user_info();
    Hold(*house.mutable_user_info() = House(samgong::USER_STATE_SETTLE), HandAt(kHouse),
         samgong::CARD_TYPE_SAMGONG, 10);
    house.set_add_money(houseGain);
    return result;
  }
  void EndsGame(const samgong::GameOverPushMsg& result = Result()) {
    Hear(samgong::SERVER_MSG_SAM_GAME_OVER, result);
  }
};

}  // namespace meja
