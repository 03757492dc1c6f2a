// A banker hall whose every push the test writes by hand, for either hall:
// `ScriptedHall<QiuQiuHall>` or `ScriptedHall<SamgongHall>`, or a typed test over `BankerHalls`.
#pragma once

#include <gtest/gtest.h>

#include "Common/Functions.h"
#include "Controller/GameCtrl.h"
#include "Game99H/Game99HCtrl.h"
#include "GameSakongH/GameSakongHCtrl.h"
#include "Http/Data/GamePlayer.h"
#include "Support/HallPlayers.h"
#include "Support/TableTest.h"

namespace meja {

// The messages and ids of one hall, for the fixture.
#define MEJA_SCRIPTED_HALL(name, package, tag, game, firstCommand, lastCommand) \
  namespace package {                                                           \
  struct name {                                                                 \
    MEJA_HALL_PROTOCOL(package);                                                \
    using UserInfo = package::UserInfo;                                         \
    static constexpr int TABLE_STATE_LOTTERY = package::TABLE_STATE_LOTTERY;    \
    using AreaInfo = package::AreaInfo;                                         \
    using PokerInfo = package::PokerInfo;                                       \
    using WinAreaInfo = package::WinAreaInfo;                                   \
    using Ctrl = package::game##Ctrl;                                           \
    static constexpr GameType kGame = GameType::game;                           \
    static constexpr HallCommands kCommands = MEJA_HALL_COMMAND_IDS(tag);       \
    static constexpr int kFirstCommand = package::firstCommand;                 \
    static constexpr int kLastCommand = package::lastCommand;                   \
  };                                                                            \
  }                                                                             \
  using package::name

// The macro's last line is a using without a semicolon, so the one after this call completes it.
// The struct is built inside its package's namespace, where the enum values resolve, and the using
// then lifts the name into meja.
MEJA_SCRIPTED_HALL(QiuQiuHall, game99h, MSG99H, Game99H, RoomServer99HCmd_MIN,
                   RoomServer99HCmd_MAX);
MEJA_SCRIPTED_HALL(SamgongHall, sakongh, MSGSAKONGH, GameSakongH, RoomServerSakongHCmd_MIN,
                   RoomServerSakongHCmd_MAX);
#undef MEJA_SCRIPTED_HALL

using BankerHalls = ::testing::Types<QiuQiuHall, SamgongHall>;

// Tests build a message with the static helpers, change the fields they care about, and send it
// through Join, StartsGame, StartsBetting or EndsRound. The helpers are written once for both
// halls, so a field set here must exist in both packages' messages.
template <class Hall>
class ScriptedHall : public TableTest {
 protected:
  using Login = typename Hall::LoginRoomSuccessRepMsg;
  using UserInfo = typename Hall::UserInfo;
  using Lottery = typename Hall::LotteryPushMsg;

  // Room writes this id into every login, and tests compare requests and labels with it.
  static constexpr int kRoomId = 1077;
  // The house dealer's uid is set apart from the uid that Other(0) gives the same seat.
  static constexpr int kHouseDealer = 1;
  static constexpr const HallCommands& kCommands = Hall::kCommands;

  // The loop runs over the hall's whole command range, the last id included, so that only what a
  // test pushes plays the hall's part.
  void SetUp() override {
    TableTest::SetUp();
    for (int command = Hall::kFirstCommand; command <= Hall::kLastCommand; ++command) {
      server.Silence(command);
    }
    // This request is numbered in GameServerCmd and not in the hall's own enum, so it is silenced
    // by name.
    server.Silence(GameServerCmd::Change_Table_Req);
  }

  static int UidAt(int seatId) { return HallUidAt(seatId); }
  static UserInfo Other(int seatId) { return HallOther<UserInfo>(seatId); }

  // Starts from the ordinary player of seat 0, then replaces his uid, name and money.
  static UserInfo HouseDealer() {
    UserInfo dealer = Other(0);
    dealer.set_uid(kHouseDealer);
    dealer.set_user_info(PlayerPublicInfo{.name = "Dealer"}.ToString());
    dealer.set_user_money(99'000'000);
    return dealer;
  }

  static UserInfo Me(int seatId) { return HallMe<UserInfo>(seatId); }

  // A hall in the given table state, with the house dealer banking and the players on seats.
  static Login Room(const std::vector<UserInfo>& players,
                    int tableState = Hall::TABLE_STATE_BETTING, int countDown = 12) {
    Login room;
    room.set_room_id(kRoomId);
    room.set_game_id(GameId(Hall::kGame));
    room.set_room_lvl(1);
    room.set_room_status(tableState);
    room.set_count_down(countDown);
    room.set_max_seatcnt(7);
    for (const int64_t chip : {1'000, 5'000, 10'000, 50'000, 100'000}) room.add_bet_scale(chip);
    room.set_remain_bet(2'000'000);
    // The money is read when the login is built, so a login made before the player's balance
    // changes carries the old sum.
    room.set_own_money(Player().money);
    room.set_min_tip_money(10'000);
    room.set_min_prop_money(10'000);
    room.set_prop_price(500);
    room.set_bank_show_flag(1);
    // The banker fields here match the defaults of StartsGame, so a plain game start leaves them
    // as the login set them.
    room.set_banker_index(1);
    room.set_max_banks(10);
    room.set_nosetat_cnt(24);
    room.set_pot_chips(8'800'000);
    *room.add_user_info() = HouseDealer();
    // The players follow the dealer in the list. With Me(0) among them, seat 0 is listed twice,
    // the player last, and HallVisit expects him to be the banker then.
    for (const UserInfo& player : players) *room.add_user_info() = player;
    return room;
  }

  // The extra frame lets the hall act on the login before the test looks at it.
  void Join(const Login& room) {
    EnterScripted(Hall::kGame, kCommands.loginSuccess, room);
    Frame();
  }

  typename Hall::Ctrl& hall() { return Module<typename Hall::Ctrl>(); }

  void StartsGame(int countDown = 3, int bankerState = 1) {
    typename Hall::StartGamePushMsg push;
    push.set_count_down(countDown);
    push.set_bank_show_flag(bankerState);
    push.set_banker_index(1);
    push.set_max_banks(10);
    Hear(kCommands.gameStart, push);
  }

  void StartsBetting(int countDown = 10) {
    typename Hall::StartBetPushMsg push;
    push.set_count_down(countDown);
    Hear(kCommands.startBet, push);
  }

  // A round that the banker wins on areas 1 and 3 and loses on 2 and 4.
  static Lottery Result() {
    Lottery result;
    result.set_count_down(15);
    result.set_is_show(1);
    result.set_add_momey(0);
    // Tests that need another timeline set this to 0 on their own copy.
    result.set_show_time(3);
    result.set_game_id(GameId(Hall::kGame));
    // HallVisit expects this figure as the player's won_times after the result.
    result.set_win_tms(3);
    result.set_lose_tms(2);
    result.set_remain_bet(2'000'000);
    result.set_pot_chips(8'900'000);
    result.set_banker_allmoney(99'000'000);
    result.set_banker_addmoney(0);
    auto& history = *result.mutable_lottery_his();
    history.set_gambling_id("R-1");
    for (int area = 1; area <= 4; ++area) {
      // Areas 1 to 4 get the history 0, 1, 0, 1 and the multipliers -2, 2, -2, 2: both are told
      // from the area's side, so a negative one is the banker's win.
      history.add_result(area % 2 == 0 ? 1 : 0);
      auto& outcome = *result.add_winarea_info();
      outcome.set_area_id(area);
      outcome.set_win_multi(area % 2 == 0 ? 2 : -2);
    }
    // One hand for the banker and one for each area, all without cards; DealsHands puts real ones
    // in their place.
    for (int hand = 0; hand < 5; ++hand) {
      auto& cards = *result.add_poker_info();
      cards.set_poker_cnt(0);
      cards.set_poker_type(0);
    }
    return result;
  }

  // Five hands with codes in place of the result's, the banker's first, and a special hand on
  // area 2. A samgong hand's cards add up to the points that its type gives.
  static void DealsHands(Lottery& result) {
    constexpr bool kIsQiuQiu = Hall::kGame == GameType::Game99H;
    // Without this the new hands would follow the five empty ones, making ten.
    result.clear_poker_info();
    const std::vector<std::vector<int>> qiuqiu = {
        {6, 263, 4, 517}, {1, 2, 3, 4}, {6, 6, 6, 6}, {0, 1, 2, 3}, {517, 4, 263, 6}};
    const std::vector<std::vector<int>> samgong = {
        {262, 519, 266}, {514, 265, 522}, {257, 513, 769}, {259, 777, 523}, {260, 524, 780}};
    // The banker's 3 points beat areas 1 and 3 and lose to area 4.
    constexpr int kSamgongPoints[] = {3, 1, 16, 2, 4};
    for (int hand = 0; hand < 5; ++hand) {
      auto& cards = *result.add_poker_info();
      // A QiuQiu hand has four cards and a Samgong hand three, which must match the length of the
      // code lists above.
      cards.set_poker_cnt(kIsQiuQiu ? 4 : 3);
      // QiuQiu types are the hand's index except for the special one, so they run 0, 1, 14, 3, 4;
      // Samgong takes 3, 1, 16, 2, 4 from the table.
      cards.set_poker_type(kIsQiuQiu ? (hand == 2 ? 14 : hand) : kSamgongPoints[hand]);
      for (const int code : (kIsQiuQiu ? qiuqiu : samgong)[hand]) cards.add_poker_data(code);
    }
  }

  // The result is only read, so a test can change a field and send the same one again for the next
  // round.
  void EndsRound(const Lottery& result) { Hear(kCommands.gameOver, result); }

  // Pushes the banker button's state alone, outside a game start or a login.
  void BankerButton(int state) {
    typename Hall::UpdateBankerBtnPushMsg push;
    push.set_bank_show_flag(state);
    Hear(kCommands.bankerButton, push);
  }

  // Leaves through the menu, and lets the server answer.
  void Leave() {
    TapInMenu("BtnLeave");
    // The confirmation is answered only where it shows, so the same helper serves a leave that
    // asks first and one that does not.
    if (IsShown("BtnSubmit")) Choose("BtnSubmit");
    HearLeaveReply(kCommands.leaveReply);
  }
};

}  // namespace meja
