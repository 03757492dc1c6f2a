// What the area-betting halls' seats differ in, and the plain records that a hall's handlers hand
// them. Seat ids 0 to `tableSeats` - 1 stand at the table; the own-info panel has the next id.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Common/PaymentScene.h"
#include "Controller/SpectatorRow.h"
#include "GameBase/Seats/SeatRecord.h"

namespace meja {

struct HallSeatRules {
  int tableSeats = 7;
  // Seat 0 is the banker's, where the house dealer (player id 1) sits when nobody banks.
  bool hasBankerSeat = true;
  // Whether a hit-pool payout rises as a bubble over the winners.
  bool hasHitPot = true;
  PaymentScene ownMoneyScene = PaymentScene::Fastpay_99HPlus;
  // The panel of a seated player shows the gold of his seat's record, at the sync and as he sits
  // down; else it keeps the gold that the sync gives the player without a seat.
  bool panelFollowsOwnSeat = false;
  // The hall's own messages: the sit request, and a page of those without seats
  // (HallSeatRequests.h).
  void (*sendSit)(int seatId) = nullptr;
  void (*askNoSeatPage)(int hasRecv, int reqSeq) = nullptr;
};

inline constexpr int64_t kHouseDealer = 1;

// A player with a seat, from a hall's `UserInfo` or any message that says as much. The public info
// is the peer's JSON, read leniently.
template <class Message>
SeatRecord ReadHallSeat(const Message& message) {
  return SeatRecord::From(message, [](int) { return SeatState::Unknown; });
}

// A result's winner in an area: his money after the round, and the change that waits for his chips.
template <class WinUser>
SeatRecord ReadAreaWinner(const WinUser& user) {
  return {.playerId = user.uid(),
          .seatId = user.seatid(),
          .playerMoney = Balance(user.all_momey()),
          .addMoney = Amount(user.add_momey())};
}

// A hit-pool winner: what the pool paid him, and his money after.
template <class PotUser>
SeatRecord ReadHitPotWinner(const PotUser& user) {
  return {.playerId = user.uid(),
          .seatId = user.seatid(),
          .playerMoney = Balance(user.all_momey()),
          .addMoney = Amount(user.win_momey())};
}

// How many rounds a banker has sat and may sit.
struct BankerRounds {
  int bankerIndex = 0;
  int maxBanks = 0;
};

// The seats' part of the login answer.
struct HallSeatSync {
  template <class Login>
  static HallSeatSync From(const Login& login) {
    HallSeatSync sync{.ownMoney = Balance(login.own_money()), .noSeatCount = login.nosetat_cnt()};
    if constexpr (requires { login.banker_index(); }) {
      sync.banker = BankerRounds{login.banker_index(), login.max_banks()};
    }
    for (const auto& player : login.user_info()) sync.players.push_back(ReadHallSeat(player));
    return sync;
  }

  std::vector<SeatRecord> players = {};
  int64_t ownMoney = 0;
  std::optional<BankerRounds> banker = {};
  int noSeatCount = 0;
};

// An answer to a page request of that list.
struct NoSeatPage {
  template <class Answer>
  static NoSeatPage From(const Answer& answer) {
    NoSeatPage page{.isEnd = answer.is_end(), .reqSeq = answer.req_seq()};
    for (const auto& user : answer.noseat_user()) page.rows.push_back(SpectatorRow::From(user));
    return page;
  }

  std::vector<SpectatorRow> rows = {};
  bool isEnd = false;
  int reqSeq = 0;
};

}  // namespace meja
