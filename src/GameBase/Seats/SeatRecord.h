// What a push says of the player at one seat, in terms that no single game owns.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Common/Amount.h"
#include "Http/Data/PlayerPublicInfo.h"

namespace meja {

// Each game numbers these in its own way, and uses only some.
enum class SeatState {
  Unknown,
  Ready,  // Waits for the next hand.
  Checked,
  Called,
  Raised,
  Folded,
  AllIn,
  Choosing,
  WaitingForOthers,
  Arranging,
  Confirmed,  // Has finished arranging.
  Settling,
  Standing,
  Out,         // Of the tournament.
  Drawing,     // Whose turn it is, before he has taken a card.
  Discarding,  // Whose turn it is, with a card taken.
};

using SeatStateReader = SeatState (*)(int userStatus);

// A game's `user_status`, and what it means.
using SeatStateCode = std::pair<int, SeatState>;

constexpr SeatState FindSeatState(std::span<const SeatStateCode> codes, int userStatus) {
  for (const auto& [number, state] : codes) {
    if (number == userStatus) return state;
  }
  return SeatState::Unknown;
}

class SeatStates {
 public:
  constexpr SeatStates(std::initializer_list<SeatState> states) {
    for (const SeatState state : states) bits_ |= Bit(state);
  }

  constexpr bool Has(SeatState state) const { return (bits_ & Bit(state)) != 0; }
  // Every other state.
  constexpr SeatStates operator~() const {
    SeatStates others = *this;
    others.bits_ = ~bits_;
    return others;
  }

 private:
  static constexpr unsigned Bit(SeatState state) { return 1u << static_cast<int>(state); }

  unsigned bits_ = 0;
};

// A player's tiles or cards, as the server sent them: the count and the codes are unchecked.
struct SeatCards {
  bool showPoker = false;
  int pokerCount = 0;
  int pokerType = -1;
  int pokerPoint = 0;                // Where the server counts a hand's points.
  std::vector<int> pokerValue = {};  // May be shorter than the count, for what is hidden.
  std::vector<int> pokerMarks = {};  // Where the server marks cards, by card as the codes.
};

// A running score over the games at the table, before and after the game of the record.
struct RunningScore {
  int64_t before = 0;
  int64_t end = 0;
};

// What is absent stays at the seat as it was.
struct SeatRecord {
  // From any message about one seat, by whichever of the usual fields it declares.
  template <class Message>
  static SeatRecord From(const Message& message, SeatStateReader readState);

  int64_t playerId = 0;  // 0 where the message names only the seat.
  int seatId = -1;
  std::optional<SeatState> status = {};
  std::optional<int64_t> playerMoney = {};
  std::optional<int64_t> carryMoney = {};
  std::optional<int64_t> betingMoney = {};
  std::optional<int64_t> addMoney = {};  // Gained in the hand that has just ended.
  // Where a game counts apart what the whole game brought, which decides whether it was won.
  std::optional<int64_t> allAddMoney = {};
  std::optional<SeatCards> cards = {};
  std::optional<std::string> publicInfo = {};  // JSON.
  std::optional<int64_t> exp = {};
  std::optional<GameStat> gameStat = {};  // Of the current game, whatever its `gameid`.
  std::optional<int> rank = {};
  std::optional<bool> isHosted = {};
  std::optional<RunningScore> score = {};
};

template <class Message>
SeatRecord SeatRecord::From(const Message& message, SeatStateReader readState) {
  SeatRecord record{.seatId = message.seat_id()};
#define MEJA_IF_DECLARED(field) if constexpr (requires { message.field(); })
#define MEJA_IF_PRESENT(field) MEJA_IF_DECLARED(field) if (message.has_##field())
  MEJA_IF_DECLARED(uid) record.playerId = message.uid();
  MEJA_IF_DECLARED(user_status) record.status = readState(message.user_status());
  MEJA_IF_DECLARED(carry_money) record.carryMoney = Balance(message.carry_money());
  MEJA_IF_DECLARED(bet_money) record.betingMoney = Amount(message.bet_money());
  MEJA_IF_DECLARED(add_money) record.addMoney = Amount(message.add_money());
  MEJA_IF_DECLARED(user_money) record.playerMoney = Balance(message.user_money());
  MEJA_IF_DECLARED(all_money) record.playerMoney = Balance(message.all_money());
  MEJA_IF_PRESENT(user_info) record.publicInfo = message.user_info();
  MEJA_IF_PRESENT(exp_info) record.exp = message.exp_info().all_exp();
  MEJA_IF_PRESENT(rank) record.rank = message.rank();
  MEJA_IF_PRESENT(sys_managed) record.isHosted = message.sys_managed() == 1;
  MEJA_IF_DECLARED(win_tms) {
    record.gameStat = GameStat{.won_times = message.win_tms(), .lost_times = message.lose_tms()};
  }
  MEJA_IF_DECLARED(poker_data) {
    const auto& codes = message.poker_data();
    SeatCards& cards = record.cards.emplace();
    cards.pokerValue.assign(codes.begin(), codes.end());
    cards.pokerCount = codes.size();
    cards.pokerType = message.poker_type();
    MEJA_IF_DECLARED(poker_cnt) cards.pokerCount = message.poker_cnt();
    MEJA_IF_DECLARED(poker_point) cards.pokerPoint = message.poker_point();
    MEJA_IF_DECLARED(is_show) cards.showPoker = message.is_show() == 1;
  }
#undef MEJA_IF_PRESENT
#undef MEJA_IF_DECLARED
  return record;
}

}  // namespace meja
