// A Susun table whose every push the test writes by hand: the rooms, the players, the cards and
// each step of a game.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "Controller/GameCtrl.h"
#include "GameSusun/GameSusunCtrl.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Data/PlayerPublicInfo.h"
#include "Net/Proto/RoomServerSusun.pb.h"
#include "Support/ScriptedTurnTable.h"

namespace meja {

// What the Susun table hands the scripted table.
struct SusunScript {
  using Ctrl = susun::GameSusunCtrl;
  using Room = susun::LoginRoomSuccessRepMsg;
  static constexpr GameType kGame = GameType::GameSusun;
  static constexpr int kLogin = susun::SERVER_MSGSU_LOGINROOM_SUCCESS;
  static constexpr int kLeaveReply = susun::SERVER_MSGSU_REP_LEAVE_ROOM;
  static constexpr int kLeave = GameServerCmd::Logout_Room_Req;
  static constexpr int kQuiet[] = {
      susun::CLIENT_MSGSU_REQUEST_SITDOWN, susun::CLIENT_MSGSU_REQUEST_CHANGE,
      susun::CLIENT_MSGSU_FINISH_CHANGE,   susun::CLIENT_MSGSU_REQ_GROUP_TIP,
      susun::SERVER_MSGSU_EXCHANGE_TIPS,   GameServerCmd::Logout_Room_Req,
      GameServerCmd::User_StandUp_Req,     GameServerCmd::RoomChat_Msg_Req,
      GameServerCmd::Prop_ToPlayer_Req,    GameServerCmd::Change_Table_Req};
  static int UidAt(int seatId) { return 9400 + seatId; }
};

class ScriptedSusun : public ScriptedTurnTable<SusunScript> {
 protected:
  using Phase = susun::GameSusunCtrl::Phase;

  static constexpr int kRoomId = 7120;
  static constexpr int kHandSize = 13;
  static constexpr int kArrangeSeconds = 60;

  // Thirteen cards in row order: front three, middle five, back five. Each seat's own: the front a
  // pair, the middle a straight, the back a flush.
  static std::vector<int> HandAt(int seatId) {
    const int s = seatId % 4 + 1;
    const int o = s % 4 + 1;
    return {Card(s, 14), Card(o, 14), Card(s, 2), Card(s, 5),  Card(o, 6),  Card(s, 7), Card(o, 8),
            Card(s, 9),  Card(o, 3),  Card(o, 4), Card(o, 10), Card(o, 12), Card(o, 13)};
  }
  static std::vector<int> OwnHand() { return HandAt(kOwnSeat); }

  static susun::PokerData Hand(const std::vector<int>& codes, int special = 0) {
    susun::PokerData hand;
    for (const int code : codes) hand.add_poker_data(code);
    hand.set_special_type(special);
    return hand;
  }

  // Another player at the seat, his cards hidden.
  static susun::PlayerInfo Other(int seatId, int status = susun::USER_STATE_READY) {
    susun::PlayerInfo player;
    scripted::SeatOther(player, UidAt(seatId), seatId, status);
    return player;
  }

  // The player himself at the seat, holding these cards (none: no hand).
  static susun::PlayerInfo Me(int seatId, int status = susun::USER_STATE_READY,
                              const std::vector<int>& cards = {}) {
    susun::PlayerInfo player = Other(seatId, status);
    MakeOwn(player);
    if (!cards.empty()) *player.mutable_poker_data() = Hand(cards);
    return player;
  }

  static susun::LoginRoomSuccessRepMsg Room(const std::vector<susun::PlayerInfo>& players,
                                            int status = susun::TABLE_STATE_WAITING,
                                            int countDown = 0) {
    susun::LoginRoomSuccessRepMsg room;
    susun::RoomConfig& config = *room.mutable_room_config();
    config.set_game_id(GameId(GameType::GameSusun));
    config.set_room_id(kRoomId);
    config.set_room_lvl(1);
    config.set_min_prop_money(10'000);
    config.set_prop_price(500);
    config.set_room_ante(kAnte);
    config.set_slot_min(0);
    susun::RoomInfo& info = *room.mutable_room_info();
    info.set_room_status(status);
    info.set_count_down(countDown);
    room.set_login_type(LOGIN_TYPE_JOIN_NEW_ROOM);
    for (const susun::PlayerInfo& player : players) *room.add_player_info() = player;
    return room;
  }

  // The room that the player usually finds: three others, and he at seat 2, waiting.
  static susun::LoginRoomSuccessRepMsg UsualRoom() {
    return Room({Other(0), Other(1), Me(kOwnSeat), Other(3)});
  }
  // The player waits alone at seat 2.
  static susun::LoginRoomSuccessRepMsg LonelyRoom() { return Room({Me(kOwnSeat)}); }
  // A room where the player watches: three others, and seat 2 free.
  static susun::LoginRoomSuccessRepMsg WatchedRoom() {
    return Room({Other(0), Other(1), Other(3)});
  }
  // Four others: no seat is free for the player.
  static susun::LoginRoomSuccessRepMsg FullRoom() {
    return Room({Other(0), Other(1), Other(2), Other(3)});
  }
  // A game under way, everybody arranging with `countDown` seconds left; the player at seat 2
  // holds his usual thirteen.
  static susun::LoginRoomSuccessRepMsg ArrangingRoom(int countDown = 40) {
    susun::LoginRoomSuccessRepMsg room =
        Room({Other(0, susun::USER_STATE_DEALCARDS), Other(1, susun::USER_STATE_DEALCARDS),
              Me(kOwnSeat, susun::USER_STATE_DEALCARDS, OwnHand()),
              Other(3, susun::USER_STATE_DEALCARDS)},
             susun::TABLE_STATE_DEALCARDS, countDown);
    for (susun::PlayerInfo& player : *room.mutable_player_info()) {
      if (!player.has_poker_data()) {
        *player.mutable_poker_data() = Hand(std::vector<int>(kHandSize, 0));
      }
    }
    return room;
  }

  // A new game for the four seats (or those given), each then arranging; the player at seat 2
  // unless he watches.
  void StartsGame(const std::vector<int>& seats = {0, 1, kOwnSeat, 3}, int countDown = 0,
                  bool watching = false) {
    susun::StartGamePushMsg start;
    start.mutable_room_info()->set_room_status(susun::TABLE_STATE_DEALCARDS);
    start.mutable_room_info()->set_count_down(countDown);
    for (const int seat : seats) {
      *start.add_player_info() = seat == kOwnSeat && !watching
                                     ? Me(seat, susun::USER_STATE_DEALCARDS)
                                     : Other(seat, susun::USER_STATE_DEALCARDS);
    }
    Hear(susun::SERVER_MSGSU_GAME_START, start);
  }

  // The deal to the listed seats; the player's own thirteen when he is dealt in (none: he watches).
  void Deals(const std::vector<int>& seats = {0, 1, kOwnSeat, 3},
             const std::vector<int>& cards = OwnHand(), int special = 0) {
    susun::DealPokerPushMsg deal;
    for (const int seat : seats) deal.add_seat_id(seat);
    if (std::ranges::count(seats, kOwnSeat) > 0 && !cards.empty()) {
      *deal.mutable_poker_data() = Hand(cards, special);
    }
    Hear(susun::SERVER_MSGSU_DEAL_CARDS, deal);
  }

  // The arranging begins for the listed seats; `specials` gives a seat's special hand.
  void StartsArranging(int countDown = kArrangeSeconds,
                       const std::vector<int>& seats = {0, 1, kOwnSeat, 3},
                       const std::vector<std::pair<int, int>>& specials = {}) {
    susun::StartExchangPokerPushMsg order;
    order.set_count_down(countDown);
    for (const int seat : seats) {
      susun::ExchangInfo& info = *order.add_special_info();
      info.set_seat_id(seat);
      info.set_special_type(0);
      for (const auto& [at, type] : specials) {
        if (at == seat) info.set_special_type(type);
      }
    }
    Hear(susun::SERVER_MSGSU_START_CHANGE, order);
  }

  // The seat has finished arranging.
  void Finishes(int seatId) {
    susun::FinishExchangPosPushMsg finish;
    finish.set_seat_id(seatId);
    finish.set_uid(UidOf(seatId));
    Hear(susun::SERVER_MSGSU_FINISH_CHANGE, finish);
  }

  // A game's end, every hand open with its rows judged, the show beginning at `calcuProcess`. Seat
  // 0 wins what the others lose.
  static susun::GameOverPushMsg Result(int calcuProcess = susun::VS_PROCESS_UNKNOWN,
                                       const std::vector<int>& seats = {0, 1, kOwnSeat, 3}) {
    susun::GameOverPushMsg result;
    result.set_calcu_process(calcuProcess);
    const int64_t losers = static_cast<int64_t>(seats.size()) - 1;
    for (const int seat : seats) {
      susun::PlayerInfo player = seat == kOwnSeat ? Me(seat, susun::USER_STATE_VS_POKER)
                                                  : Other(seat, susun::USER_STATE_VS_POKER);
      susun::PokerData& hand = *player.mutable_poker_data() = Hand(HandAt(seat));
      for (const int type : {1, 4, 5}) {
        susun::PokerGroup& row = *hand.add_poker_group();
        row.set_poker_type(type);
        row.set_scores1(seat == 0 ? 1 : -1);
        row.set_scores2(0);
      }
      hand.set_is_bust(false);
      const int64_t gain = seat == 0 ? losers * 3 * kAnte : -3 * kAnte;
      player.mutable_money_info()->set_all_addmoney(gain);
      player.mutable_money_info()->set_user_money(player.money_info().user_money() + gain);
      *result.add_player_info() = player;
    }
    return result;
  }

  void EndsGame(const susun::GameOverPushMsg& result = Result()) {
    Hear(susun::SERVER_MSGSU_GAME_OVER, result);
  }
};

}  // namespace meja
