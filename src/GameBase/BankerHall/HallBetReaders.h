// The betting messages of the banker halls and the dice games as the area kit's plain records, read
// once at the edge. Their messages have the same fields, so each reader serves every package.
#pragma once

#include <optional>
#include <vector>

#include "Common/Amount.h"
#include "GameBase/Hall/AreaBetRules.h"
#include "GameBase/TableControl.h"

namespace meja::banker_hall {

template <class Login>
std::vector<int64_t> ReadBetScale(const Login& login) {
  std::vector<int64_t> scale;
  for (const int64_t value : login.bet_scale()) scale.push_back(Amount(value));
  return scale;
}

// The record is filled by position: the area, everyone's money, then the player's own. Both sums
// come from Amount, so swapping those fields in AreaMoney would still compile and exchange them.
template <class Login>
std::vector<AreaMoney> ReadAreaMoney(const Login& login) {
  std::vector<AreaMoney> areas;
  for (const auto& area : login.area_info()) {
    areas.push_back({area.area_id(), Amount(area.all_money()), Amount(area.own_money())});
  }
  return areas;
}

// Only a bet_ret of exactly 1 counts as accepted. The other fields are read for a refusal too, and
// a field that the message leaves unset reads as 0.
template <class Answer>
OwnBet ReadOwnBet(const Answer& answer) {
  return {.accepted = answer.bet_ret() == 1,
          .areaId = answer.bet_area(),
          .money = Amount(answer.bet_money()),
          .userMoney = Balance(answer.user_money()),
          .areaTotal = Amount(answer.allbet_money()),
          .ownTotal = Amount(answer.ownbet_money()),
          .remainBet = Amount(answer.remain_bet())};
}

template <class Push>
SeatBet ReadSeatBet(const Push& push) {
  return {.seatId = push.seat_id(),
          .areaId = push.bet_area(),
          .money = Amount(push.bet_money()),
          .areaTotal = Amount(push.allbet_money()),
          .userMoney = Balance(push.user_money())};
}

// One bet of the players without a seat for each area.
template <class Push>
std::vector<SeatBet> ReadNoSeatBets(const Push& push) {
  std::vector<SeatBet> bets;
  for (const auto& bet : push.bet_info()) {
    SeatBet& read = bets.emplace_back(
        SeatBet{.seatId = kNoSeat, .areaId = bet.area_id(), .money = Amount(bet.all_money())});
    // The dice games tell no area's total here.
    if constexpr (requires { bet.allbet_money(); }) read.areaTotal = Amount(bet.allbet_money());
  }
  return bets;
}

template <class History>
WinningAreas ReadRound(const History& history) {
  return {{history.result().begin(), history.result().end()}, history.gambling_id()};
}

// Keeps the order in which the push lists the rounds; a push without history gives an empty list.
template <class Push>
std::vector<WinningAreas> ReadRounds(const Push& push) {
  std::vector<WinningAreas> rounds;
  for (const auto& history : push.his_info()) rounds.push_back(ReadRound(history));
  return rounds;
}

// An absent limit stays distinct from a limit of 0. A negative one becomes 0 before the cast,
// since -1 as a size_t would turn into an enormous limit.
template <class Push>
std::optional<std::size_t> ReadMostRounds(const Push& push) {
  if (!push.has_max_len()) return {};
  return static_cast<std::size_t>(std::max(push.max_len(), 0));
}

template <class Lottery>
std::vector<AreaPayout> ReadPayouts(const Lottery& result) {
  std::vector<AreaPayout> payouts;
  for (const auto& area : result.winarea_info()) {
    // The reference stays valid while the winners are added, because payouts grows only on the
    // next pass of the outer loop.
    AreaPayout& payout =
        payouts.emplace_back(AreaPayout{area.area_id(), Amount(area.area_momey()), {}});
    // Checked at compile time for each package: where the message has no area_mult, the multiplier
    // keeps the record's own default.
    if constexpr (requires { area.area_mult(); }) payout.multiplier = area.area_mult();
    for (const auto& winner : area.winuser_info()) {
      payout.winners.push_back(
          {winner.uid(), winner.seatid(), Amount(winner.win_momey()), Amount(winner.add_momey())});
    }
  }
  return payouts;
}

// Only the Samgong hall's result names losers.
template <class Lottery>
std::vector<LoserPayIn> ReadLosers(const Lottery& result) {
  std::vector<LoserPayIn> losers;
  // For a result type without lose_info the block is dropped at compile time and the list comes
  // back empty, so callers need no case of their own.
  if constexpr (requires { result.lose_info(); }) {
    for (const auto& loser : result.lose_info()) {
      LoserPayIn& payIn = losers.emplace_back(
          LoserPayIn{loser.uid(), loser.seatid(), {}, Balance(loser.all_money())});
      // The same field name serves two levels: the outer list holds players, this one the areas
      // where that player lost. Someone who lost on areas 1 and 3 becomes one record with two
      // areas.
      for (const auto& area : loser.lose_info()) {
        payIn.areas.push_back({area.area_id(), Amount(area.lose_money())});
      }
    }
  }
  return losers;
}

}  // namespace meja::banker_hall
