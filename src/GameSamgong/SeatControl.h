// The Samgong table's seats: six places on a ring that turns the player's own seat to the bottom,
// with the house seat beside it. The house seat answers a lookup by its own id only, never as the
// own seat or among the taken ones.
#pragma once

#include "GameSamgong/DealerSeat.h"
#include "GameSamgong/SeatPlace.h"

namespace meja::samgong {

class SeatControl final : public RingOf<SeatPlace> {
 public:
  // The layer holds a SamgongSeat for each place; the house seat is the dealer's.
  SeatControl(TableCtrl& table, Node layer, DealerSeat& house);

  DealerSeat& house() const { return house_; }
  TableSeat* FindSeat(int seatId) const override;

  // The table sync: every seat and the house seat, then the ring.
  void SyncSeatPlayers(const std::vector<SeatRecord>& players);
  // The players of a game that starts, each drawn anew.
  void UpdateSeatPlayers(const std::vector<SeatRecord>& players);
  // A player's changed info. The house takes none.
  void UpdateSeatBaseInfo(const SeatRecord& player);
  // The game over's rows, the house's included.
  void UpdateWinUserInfos(const std::vector<SeatRecord>& results);
  // These are ignored unless the seat, the house's included, holds the player whom they name.
  void OperateSure(int64_t playerId, int seatId);
  void UpdateSeatPokerData(const std::vector<SeatRecord>& hands);
  // Player seats only.
  void PlayBetingAnim(int64_t playerId, int seatId, int64_t bet, SeatMoney money);
  void Reset();

 private:
  void OnRingTurns() override { house_.MoveSeat(); }

  DealerSeat& house_;
};

}  // namespace meja::samgong
