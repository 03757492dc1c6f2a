/*
 * Sorts the server's seat rows between the house seat, which stands off the ring, and the player
 * seats on it. Where a row could be either, the house's id is tested first. Hands, confirmations
 * and bets go through Holding with both seat id and player id, so a row for someone no longer in
 * that seat has no effect.
 */
#include "GameSamgong/SeatControl.h"

#include <algorithm>

namespace meja::samgong {

SeatControl::SeatControl(TableCtrl& table, Node layer, DealerSeat& house)
    : RingOf(table, layer, kSeatRules), house_(house) {}

TableSeat* SeatControl::FindSeat(int seatId) const {
  if (seatId == house_.seatId()) return &house_;
  return GetPlayerSeat(seatId);
}

void SeatControl::SyncSeatPlayers(const std::vector<SeatRecord>& players) {
  // Without a house row the house seat stays as it was; the ring gets the full list either way.
  const auto house = std::ranges::find(players, kHouseSeat, &SeatRecord::seatId);
  if (house != players.end()) house_.SyncGameInfo(*house, /*sync=*/true);
  RingOf::SyncSeatPlayers(players);
}

void SeatControl::UpdateSeatPlayers(const std::vector<SeatRecord>& players) {
  for (const SeatRecord& player : players) UpdateSeatBaseInfo(player);
}

void SeatControl::UpdateSeatBaseInfo(const SeatRecord& player) {
  // A row with a player id of 0 or below is passed over, so this path does not empty a seat.
  if (SeatPlace* seat = At(player.seatId); seat && player.playerId > 0) {
    seat->SetPlayerInfo(player);
  }
}

void SeatControl::UpdateWinUserInfos(const std::vector<SeatRecord>& results) {
  for (const SeatRecord& result : results) {
    if (result.seatId == house_.seatId()) {
      house_.UpdateWinUserInfo(result);
    } else if (SeatPlace* seat = Holding(result.seatId, result.playerId)) {
      seat->UpdateWinUserInfo(result);
    }
  }
}

void SeatControl::OperateSure(int64_t playerId, int seatId) {
  if (seatId == house_.seatId() && playerId == house_.player().playerId) {
    house_.OperateSure();
  } else if (SeatPlace* seat = Holding(seatId, playerId)) {
    seat->OperateSure();
  }
}

void SeatControl::UpdateSeatPokerData(const std::vector<SeatRecord>& hands) {
  for (const SeatRecord& hand : hands) {
    // Rows without cards leave the held hand alone, and the dereferences below rely on it.
    if (!hand.cards) continue;
    if (hand.seatId == house_.seatId() && hand.playerId == house_.player().playerId) {
      house_.SetPokerData(*hand.cards);
    } else if (SeatPlace* seat = Holding(hand.seatId, hand.playerId)) {
      seat->SetPokerData(*hand.cards);
    }
  }
}

void SeatControl::PlayBetingAnim(int64_t playerId, int seatId, int64_t bet, SeatMoney money) {
  SeatPlace* seat = Holding(seatId, playerId);
  if (!seat) return;
  seat->UpdatePlayer(money);
  seat->PlayBetingAnim(bet);
}

void SeatControl::Reset() {
  // The house has no place on the ring, so it needs its own reset after the loop.
  for (int seatId = 0; seatId < SeatCount(); ++seatId) At(seatId)->Reset();
  house_.Reset();
}

}  // namespace meja::samgong
