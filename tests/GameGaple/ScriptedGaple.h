// A Gaple table whose every push the test writes by hand, for either Gaple game: the rooms, the
// players, the tiles and each step of a game.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "Controller/GameCtrl.h"
#include "GameGaple/GameGapleCtrl.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Data/PlayerPublicInfo.h"
#include "Net/Proto/RoomServerGaple.pb.h"
#include "Support/ScriptedTurnTable.h"

namespace meja {

// What the Gaple table hands the scripted table; either Gaple game enters by it.
struct GapleScript {
  using Ctrl = gaple::GameGapleCtrl;
  using Room = gaple::LoginRoomSuccessRepMsg;
  static constexpr GameType kGame = GameType::GameGaple;
  static constexpr int kLogin = gaple::SERVER_MSGGAPLE_LOGINROOM_SUCCESS;
  static constexpr int kLeaveReply = gaple::SERVER_MSGGAPLE_REP_LEAVE_ROOM;
  static constexpr int kLeave = gaple::CLIENT_MSGGAPLE_LEAVE_ROOM;
  static constexpr int kManaged = gaple::SERVER_MSGGAPLE_SYS_MANAGED_FLAG;
  static constexpr int kQuiet[] = {
      gaple::CLIENT_MSGGAPLE_LEAVE_ROOM,   gaple::CLIENT_MSGGAPLE_REQ_CHOICE,
      gaple::CLIENT_MSGGAPLE_REQ_NOTE_TIP, gaple::CLIENT_MSGGAPLE_CANCLE_SYS_MANAGED,
      gaple::CLIENT_MSGGAPLE_USER_CHAT,    gaple::CLIENT_MSGGAPLE_REQUEST_FACEPROP,
      gaple::CLIENT_MSGGAPLE_PLAY_AGAIN,   GameServerCmd::Change_Table_Req};
  static int UidAt(int seatId) { return 9100 + seatId; }
};

class ScriptedGaple : public ScriptedTurnTable<GapleScript> {
 protected:
  using Phase = gaple::GameGapleCtrl::Phase;

  static constexpr int kRoomId = 5120;

  // The code of the tile with these two pips: the low pip times 256 plus the sum.
  static int Tile(int one, int other) { return std::min(one, other) * 256 + one + other; }

  // Another player at the seat, with a hand of `tiles` hidden tiles.
  static gaple::PlayerInfo Other(int seatId, int tiles = 0,
                                 int status = gaple::USER_STATE_WAITOTHER) {
    gaple::PlayerInfo player;
    scripted::SeatOther(player, UidAt(seatId), seatId, status);
    gaple::PokerData& hand = *player.mutable_poker_data();
    hand.set_poker_type(0);
    for (int tile = 0; tile < tiles; ++tile) hand.add_poker_data(-1);
    return player;
  }

  // The player himself at the seat, holding these tiles.
  static gaple::PlayerInfo Me(int seatId, const std::vector<int>& tiles = {},
                              int status = gaple::USER_STATE_WAITOTHER) {
    gaple::PlayerInfo player = Other(seatId, 0, status);
    MakeOwn(player);
    for (const int tile : tiles) player.mutable_poker_data()->add_poker_data(tile);
    return player;
  }

  // The seven tiles that the usual deal gives the player.
  static std::vector<int> OwnHand() {
    return {Tile(0, 0), Tile(1, 3), Tile(2, 5), Tile(3, 3), Tile(4, 6), Tile(5, 5), Tile(6, 6)};
  }

  static gaple::LoginRoomSuccessRepMsg Room(const std::vector<gaple::PlayerInfo>& players,
                                            GameType game = GameType::GameGaple,
                                            int status = gaple::TABLE_STATE_WAITING) {
    gaple::LoginRoomSuccessRepMsg room;
    gaple::RoomConfig& config = *room.mutable_room_config();
    config.set_game_id(GameId(game));
    scripted::UsualRules(config, kRoomId, kAnte);
    config.set_slot_min(0);
    config.set_min_money(20'000);
    config.set_max_money(0);
    gaple::RoomInfo& info = *room.mutable_room_info();
    info.set_room_status(status);
    info.set_bank_seatid(-1);
    info.set_login_type(0);
    for (const gaple::PlayerInfo& player : players) *room.add_player_info() = player;
    return room;
  }

  // The room that the player usually finds: three others, and he at seat 2, waiting.
  static gaple::LoginRoomSuccessRepMsg UsualRoom(GameType game = GameType::GameGaple) {
    return Room({Other(0), Other(1), Me(kOwnSeat, {}, gaple::USER_STATE_READY), Other(3)}, game);
  }

  // Enters the game that the room names, either Gaple game.
  void Join(const gaple::LoginRoomSuccessRepMsg& room) {
    JoinAs(static_cast<GameType>(room.room_config().game_id()), room);
  }

  // A new game from the banker's seat: the player gets `tiles`, the others seven hidden each.
  void StartsGame(int banker = 0, const std::vector<int>& tiles = OwnHand()) {
    gaple::StartGamePushMsg start;
    start.mutable_room_info()->set_room_status(gaple::TABLE_STATE_DEALCARDS);
    start.mutable_room_info()->set_bank_seatid(banker);
    for (int seat = 0; seat < 4; ++seat) {
      *start.add_player_info() = seat == kOwnSeat ? Me(seat, tiles) : Other(seat, 7);
    }
    Hear(gaple::SERVER_MSGGAPLE_GAME_START, start);
  }

  static gaple::OperaInfo Turn(int seatId, const std::vector<int>& playable = {},
                               bool offersPass = false, int seconds = 15) {
    gaple::OperaInfo turn;
    turn.set_opera_seatid(seatId);
    turn.set_count_down(seconds);
    turn.set_btn_info(offersPass ? gaple::OPERA_TYPE_PASS : gaple::OPERA_TYPE_THROW);
    for (const int tile : playable) turn.add_recommend_poker(tile);
    return turn;
  }

  void TurnOf(const gaple::OperaInfo& turn) {
    gaple::TurnChoicePushMsg push;
    *push.mutable_opera_info() = turn;
    Hear(gaple::SERVER_MSGGAPLE_NEXT_USERCHOICE, push);
  }

  // A tile laid at its place: 1 the head, 2 the tail, any other the first tile.
  void Lays(int seatId, int tile, int place, int64_t uid = 0) {
    gaple::UserThrowPokerPushMsg push;
    push.set_uid(static_cast<int>(uid != 0 ? uid : UidAt(seatId)));
    push.set_seat_id(seatId);
    push.set_poker_data(tile);
    push.set_poker_pos(place);
    Hear(gaple::SERVER_MSGGAPLE_USER_THROW_CARDS, push);
  }

  // A pass, paying `amount` to the seat `payee`.
  void Passes(int seatId, int64_t amount = 0, int payee = -1, int64_t uid = 0) {
    gaple::UserThrowPokerPushMsg push;
    push.set_uid(static_cast<int>(uid != 0 ? uid : UidAt(seatId)));
    push.set_seat_id(seatId);
    push.set_poker_data(-1);
    push.set_add_money(amount);
    push.set_sub_seatid(payee);
    Hear(gaple::SERVER_MSGGAPLE_USER_THROW_CARDS, push);
  }

  // A game won by seat 0, of the end type, whose result stays for `showTime`.
  static gaple::GameOverPushMsg Result(int overType = 1, int showTime = 8) {
    gaple::GameOverPushMsg result;
    result.set_show_time(showTime);
    result.set_gambling_id("G-1");
    result.set_count_down(showTime);
    result.set_over_type(overType);
    result.set_mutiple(overType == 5 ? 1 : overType);
    for (int seat = 0; seat < 4; ++seat) {
      gaple::PlayerInfo player = seat == kOwnSeat ? Me(seat, {Tile(6, 6)}) : Other(seat, 2);
      const int64_t gain = seat == 0 ? 3 * kAnte : -kAnte;
      player.mutable_money_info()->set_cur_addmoney(gain);
      player.mutable_money_info()->set_all_addmoney(gain);
      player.mutable_poker_data()->set_poker_point(seat == 0 ? 0 : 12);
      *result.add_player_info() = player;
      gaple::WinInfo& win = *result.add_win_info();
      win.set_uid(player.uid());
      win.set_is_win(seat == 0 ? 1 : 0);
    }
    return result;
  }

  void EndsGame(const gaple::GameOverPushMsg& result = Result()) {
    Hear(gaple::SERVER_MSGGAPLE_GAME_OVER, result);
  }
};

}  // namespace meja
