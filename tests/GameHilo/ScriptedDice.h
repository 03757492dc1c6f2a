// A dice game whose every push the test writes by hand, for either game: `ScriptedDice<SicBo>` or
// `ScriptedDice<FishPrawnCrab>`, or a typed test over `DiceGames`.
#pragma once

#include <gtest/gtest.h>

#include "Common/Functions.h"
#include "Common/Navigator.h"
#include "Controller/GameCtrl.h"
#include "GameHilo/GameHiloCtrl.h"
#include "GameHiloH/GameHiloHCtrl.h"
#include "Http/Data/GamePlayer.h"
#include "Net/Proto/RoomServer.pb.h"
#include "Support/HallPlayers.h"
#include "Support/HeardSounds.h"
#include "Support/TableTest.h"

namespace meja {

// What the fixture needs to know of one dice game.
struct SicBo {
  using Ctrl = dice::GameHiloCtrl;
  static constexpr GameType kGame = GameType::BigSmall;
  static constexpr int kLogin = GameServerCmd::Login_Room_Res;
  static constexpr int kSeats = 7;
  static constexpr int kChips = 4;
};

struct FishPrawnCrab {
  using Ctrl = dice::GameHiloHCtrl;
  static constexpr GameType kGame = GameType::ExtendH;
  static constexpr int kLogin = GameServerCmd::Login_RoomHiloH_Res;
  static constexpr int kSeats = 6;
  static constexpr int kChips = 5;
};

using DiceGames = ::testing::Types<SicBo, FishPrawnCrab>;

template <class Game>
class ScriptedDice : public TableTest {
 protected:
  static constexpr bool kAtTable = Game::kGame == GameType::BigSmall;

  // How often the sound has played so far.
  long Heard(std::string_view sound) const { return std::ranges::count(heard_->effects, sound); }

  std::shared_ptr<HeardSounds> heard_;
  using Phase = dice::DiceCtrl::Phase;

  static constexpr int kRoomId = 3077;
  // The server's room states.
  static constexpr int kWaiting = 0;
  static constexpr int kBetting = 3;
  static constexpr int kSettling = 5;
  static constexpr int kShaking = 6;

  void SetUp() override {
    TableTest::SetUp();
    heard_ = HeardSounds::Listen();
    using namespace GameServerCmd;
    for (const int command : {Logout_Room_Req, Lottery_Histroy_Req, Player_Bet_Req,
                              User_SitDown_Req, User_StandUp_Req, Give_Tip_Req, RoomChat_Msg_Req,
                              Prop_ToPlayer_Req, Prop_ToDealer_Req, NoSeat_UserList_Req}) {
      server.Silence(command);
    }
    server.Silence(Change_Table_Req);
  }

  static int UidAt(int seatId) { return HallUidAt(seatId); }
  static UserInfo Other(int seatId) { return HallOther<UserInfo>(seatId); }

  static UserInfo Me(int seatId) { return HallMe<UserInfo>(seatId); }

  // A room in the given state with the players on seats. At sic-bo the server seats the player, so
  // a room without him is what another game's table would see.
  static LoginRoomSuccessRepMsg Room(const std::vector<UserInfo>& players,
                                     int roomStatus = kBetting, int countDown = 12) {
    LoginRoomSuccessRepMsg room;
    room.set_room_id(kRoomId);
    room.set_game_id(GameId(Game::kGame));
    room.set_room_lvl(1);
    room.set_room_status(roomStatus);
    room.set_count_down(countDown);
    room.set_max_seatcnt(Game::kSeats);
    const int64_t chips[] = {1'000, 5'000, 10'000, 50'000, 100'000};
    room.set_bet_scale1(chips[0]);
    room.set_bet_scale2(chips[1]);
    room.set_bet_scale3(chips[2]);
    room.set_bet_scale4(chips[3]);
    if (Game::kChips > 4) room.set_bet_scale5(chips[4]);
    room.set_remain_bet(2'000'000);
    room.set_own_money(Player().money);
    room.set_min_tip_money(10'000);
    room.set_min_prop_money(10'000);
    room.set_prop_price(500);
    room.set_nosetat_cnt(24);
    for (const UserInfo& player : players) *room.add_user_info() = player;
    return room;
  }

  // The room that the player usually finds: at sic-bo seated by the server at seat 3.
  static LoginRoomSuccessRepMsg UsualRoom(int roomStatus = kBetting, int countDown = 12) {
    if (Game::kGame == GameType::BigSmall)
      return Room({Other(1), Me(3), Other(5)}, roomStatus, countDown);
    return Room({Other(1), Other(4)}, roomStatus, countDown);
  }

  void Join(const LoginRoomSuccessRepMsg& room) {
    EnterScripted(Game::kGame, Game::kLogin, room);
    Frame();
  }

  typename Game::Ctrl& game() { return Module<typename Game::Ctrl>(); }

  void StartsGame(int countDown = 6) {
    StartRollDicePushMsg push;
    push.set_count_down(countDown);
    Hear(GameServerCmd::Start_Game_Push, push);
  }

  void StartsBetting(int countDown = 15) {
    StartBetPushMsg push;
    push.set_count_down(countDown);
    Hear(GameServerCmd::Start_Bet_Push, push);
  }

  // A roll of 2, 3 and 5 that area 1 wins; the player's result box shows for `show_time`.
  static LotteryPushMsg Result(const std::string& gamblingId = "D-1") {
    LotteryPushMsg result;
    result.set_count_down(15);
    result.set_is_show(1);
    result.set_add_momey(0);
    result.set_show_time(3);
    result.set_game_id(GameId(Game::kGame));
    result.set_win_tms(3);
    result.set_lose_tms(2);
    result.set_remain_bet(2'000'000);
    result.set_dice_pt1(2);
    result.set_dice_pt2(3);
    result.set_dice_pt3(5);
    result.set_dice_sum(10);
    result.set_gambling_id(gamblingId);
    auto& area = *result.add_winarea_info();
    area.set_area_id(1);
    area.set_area_momey(0);
    area.set_area_mult(1);
    return result;
  }

  void EndsRound(const LotteryPushMsg& result) { Hear(GameServerCmd::Game_Result_Push, result); }

  // Leaves through the menu, answers a question, and lets the server answer.
  void Leave() {
    if (Game::kGame == GameType::BigSmall) {
      Tap("BtnBack");
    } else {
      TapInMenu("BtnLeave");
    }
    if (IsShown("BtnSubmit")) Choose("BtnSubmit");
    HearLeaveReply(GameServerCmd::Logout_Room_Res);
  }
};

}  // namespace meja
