// A ScriptedTable with the pushes of a hand. The player sits in seat 0 unless a test says
// otherwise.
#pragma once

#include "Game99/ScriptedTable.h"

namespace meja::game99 {

// The low byte holds the sum of both halves and the byte above it the smaller half. Tile 3-4 gives
// 3 * 256 + 7 = 775, and 0-0 gives 0, so 0 is a real tile and cannot stand for "none". Swapped
// halves give a different code.
constexpr int TileCode(int low, int high) { return low * 256 + low + high; }

// One button of the player's turn: what it shows, the range of money it stands for, and whether it
// is enabled. A check leaves the money at 0.
struct Slot {
  int content;
  int64_t least = 0;
  int64_t most = 0;
  int flag = SHOW_FLAG_ENABLE;
};

// The messages agree with each other on the money: Start puts seven antes in the pot, and Acts
// adds to that same sum through total_. A test joins a full room first, then starts the hand, then
// sends turns and actions.
class ScriptedHand : public ScriptedTable {
 protected:
  static constexpr int kSeats = 7;
  static constexpr int kAnte = 2'000;
  static constexpr int kA = TileCode(3, 4);
  static constexpr int kB = TileCode(6, 6);
  static constexpr int kC = TileCode(0, 0);
  static constexpr int kD = TileCode(2, 5);

  static constexpr Slot kCheck{SHOW_CONT_CHECK};
  static constexpr Slot kCall{SHOW_CONT_VALUE, 8'000};
  static constexpr Slot kRaise{SHOW_CONT_RAISE, 16'000, 60'000};
  // Both ends of the range are the 78,000 that Start leaves the player in seat 0, which is his
  // 80,000 less the ante.
  static constexpr Slot kAllIn{SHOW_CONT_ALLIN, 78'000, 78'000};

  // Takes seat 0 as the player's, so the messages built on it fit a table where he sits there.
  static int UidOf(int seatId) { return seatId == 0 ? Player().playerId : UidAt(seatId); }

  static LoginRoomSuccessRepMsg FullRoom(GameType game = GameType::Game99) {
    std::vector<UserInfo> players{Me(0)};
    for (int seatId = 1; seatId < kSeats; ++seatId) players.push_back(Other(seatId));
    return Room(players, game);
  }

  static StartGamePushMsg Start(int banker = 2) {
    StartGamePushMsg start;
    start.set_bank_seatid(banker);
    // Seven antes of 2,000 make 14,000, the value total_ starts from.
    start.set_room_money(kSeats * kAnte);
    for (int seatId = 0; seatId < kSeats; ++seatId) {
      PlayerInfo& player = *start.add_player_info();
      player.set_uid(UidOf(seatId));
      player.set_seat_id(seatId);
      player.set_user_status(USER_STATE_WAITOTHER);
      player.set_bet_money(kAnte);
      player.set_carry_money(78'000 + seatId * 58'000);
      player.set_user_money(Player().money);
      player.set_poker_cnt(3);
    }
    // Codes go to the player alone. The others get just a count of three, so their tiles are not
    // known to the client.
    for (const int code : {kA, kB, kC}) start.mutable_player_info(0)->add_poker_data(code);
    return start;
  }

  // Joins a full table and lets the first three tiles be dealt.
  void JoinAndDeal() {
    Join(FullRoom());
    Hear(SERVER_MSG99_GAME_START, Start());
    Advance(6s);
  }

  // Builds the six buttons in a fixed order: fold, call, two fixed amounts, raise, and a disabled
  // amount above the player's 78,000. The caller varies the call, the raise and the fold's flag.
  // Unlike TurnOf, it sets no seat.
  void OwnTurn(Slot call, Slot raise, int foldFlag = SHOW_FLAG_ENABLE) {
    TurnChoicePushMsg turn;
    turn.set_opera_time(15);
    turn.set_call_money(call.least);
    const Slot slots[] = {{SHOW_CONT_GIVEUP, 0, 0, foldFlag},
                          call,
                          {SHOW_CONT_VALUE, 16'000, 16'001},
                          {SHOW_CONT_VALUE, 40'000, 40'001},
                          raise,
                          {SHOW_CONT_VALUE, 80'000, 80'001, SHOW_FLAG_DISABLE}};
    for (const Slot& slot : slots) {
      OperaInfo& info = *turn.add_opera_info();
      info.set_show_flag(slot.flag);
      info.set_show_content(slot.content);
      info.set_min_opermoney(slot.least);
      info.set_max_opermoney(slot.most);
    }
    Hear(SERVER_MSG99_NEXT_USERCHOICE, turn);
    Advance(0.4s);
  }

  void TurnOf(int seatId, int64_t toCall) {
    TurnChoicePushMsg turn;
    turn.set_seat_id(seatId);
    turn.set_opera_time(15);
    turn.set_show_btn(1);
    turn.set_call_money(toCall);
    Hear(SERVER_MSG99_NEXT_USERCHOICE, turn);
  }

  // The pot grows with each call: after the antes' 14,000, a call of 8,000 reports 22,000. The
  // seat's bet is the ante plus this action alone, and what it carries drops to 0 only on an
  // all-in.
  void Acts(int seatId, EUserState state, int64_t money = 0) {
    UserChoiceRetPushMsg action;
    action.set_seat_id(seatId);
    action.set_user_status(state);
    action.set_opera_money(money);
    action.set_bet_money(kAnte + money);
    action.set_carry_money(state == USER_STATE_ALLIN ? 0 : 70'000);
    action.set_ante_money(total_ += money);
    Hear(SERVER_MSG99_USER_OPERARET, action);
  }

  void DealFourth() {
    DealPokerPushMsg deal;
    for (int seatId = 0; seatId < kSeats; ++seatId) {
      BetInfo& bet = *deal.add_bet_info();
      bet.set_uid(UidOf(seatId));
      bet.set_seat_id(seatId);
      bet.set_bet_money(10'000);
    }
    // The new tile is not last in the list and the first three have changed places, so the client
    // has to tell it by the separate last-tile field.
    for (const int code : {kB, kD, kC, kA}) deal.add_poker_data(code);
    deal.set_last_poker(kD);
    Hear(SERVER_MSG99_DEAL_CARDS, deal);
  }

  void BeginAdjust(int seconds, const std::vector<int>& seatIds = {0, 1, 2, 3, 4, 5, 6}) {
    BeginAdjustPointPushMsg push;
    push.set_count_down(seconds);
    for (const int seatId : seatIds) push.add_seat_id(seatId);
    Hear(SERVER_MSG99_BEGIN_ADJUST_PT, push);
  }

  // Every seat shows its tiles. Each pot, of 88,000, goes to one of the winners; seat 4 keeps
  // 555,000 on the table.
  static GameOverPushMsg Result(const std::vector<int>& winners, int showTime = 9) {
    constexpr int64_t kCarried[kSeats] = {612'000, 348'000, 1'150'000, 286'000,
                                          555'000, 934'000, 471'000};
    GameOverPushMsg result;
    result.set_show_time(showTime);
    for (int seatId = 0; seatId < kSeats; ++seatId) {
      WinUserInfo& player = *result.add_user_info();
      player.set_uid(UidOf(seatId));
      player.set_seat_id(seatId);
      // A seat named twice among the winners gains 100,000 and also takes two pots below.
      player.set_add_money(std::ranges::count(winners, seatId) * 50'000);
      player.set_all_money(3'000'000);
      player.set_carry_money(kCarried[seatId]);
      player.set_bet_money(10'000);
      player.set_is_show(1);
      player.set_poker_cnt(4);
      player.set_poker_type(seatId == 4 ? 13 : 1);
      // The remainder is at most i + 2, so the smaller half stays below the larger one, 3 + i.
      // Seat 4 gets 1-3, 0-4, 4-5 and 4-6.
      for (int i = 0; i < 4; ++i) player.add_poker_data(TileCode(seatId % (i + 3), 3 + i));
    }
    for (const int winner : winners) {
      WinAreaInfo& pot = *result.add_pond_info();
      pot.set_area_money(88'000);
      SplitInfo& share = *pot.add_split_info();
      share.set_seat_id(winner);
      share.set_split_money(88'000);
    }
    return result;
  }

  // The tiles at a position from left to right, with -1 for one that lies face down.
  std::vector<int> TilesAt(int position) {
    std::vector<Node> tiles = Widget(Format("Poker_%d", position)).Children();
    // The position holds other widgets besides the tiles, and these would spoil the order and the
    // codes.
    std::erase_if(tiles, [](Node widget) { return widget.Name() != "QiuQiuCard"; });
    // The order among the children need not be the order on screen, so the tiles are sorted by
    // where they lie.
    std::ranges::sort(tiles, {}, [](Node tile) { return tile.Position().x; });
    std::vector<int> codes;
    for (const Node& tile : tiles) {
      const int code = TileCode(tile.Get("first").Int(), tile.Get("second").Int());
      codes.push_back(tile.Get("faceUp").Bool() ? code : -1);
    }
    return codes;
  }

  // Reads the digits from the highest down to Digit_0, the units. A wheel may have rolled past 9,
  // so only the remainder counts: rolls of 12 and 5 read as 25.
  int64_t ShownTotal() {
    int64_t total = 0;
    for (int i = Widget("BetTotalLayer").Get("length").Int() - 1; i >= 0; --i) {
      total = total * 10 + Widget(Format("Digit_%d", i)).Get("roll").Int() % 10;
    }
    return total;
  }

  // Chips that are hidden can remain children of the layer, so the number of children would be too
  // high.
  std::size_t ShownChips() {
    const std::vector<Node> chips = Widget("ChipsLayer").Children();
    return std::ranges::count_if(chips, &Node::IsShown);
  }

  void TapOwnTiles() { TapAt(Widget("Poker_0").Position() + Vec2{35, 0}); }

 private:
  // Running pot of the hand, changed only by Acts.
  int64_t total_ = kSeats * kAnte;
};

}  // namespace meja::game99
