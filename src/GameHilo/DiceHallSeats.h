// The seats of the fish-prawn-crab hall: the kit's hall seats with six seats, no banker's seat, and
// the own-info panel as seat 6, driven as a dice game drives its seats.
//
// The layer is a DiceHallSeatsLayer.
#pragma once

#include "GameBase/Hall/HallSeats.h"
#include "GameHilo/DiceSeating.h"

namespace meja::dice {

class DiceHallSeats : public HallSeats, public DiceSeating {
 public:
  using HallSeats::HallSeats;

  void SetSeatPlayers(const HallSeatSync& sync) override { HallSeats::SetSeatPlayers(sync); }
  void SetPlayerSitDown(const SeatRecord& record) override {
    HallSeats::SetPlayerSitDown(record, /*isNewBanker=*/false);
  }
  void SetPlayerStandUp(int64_t playerId, int seatId) override {
    HallSeats::SetPlayerStandUp(playerId, seatId);
  }
  void SetUpdatePlayer(const SeatRecord& record, bool isDelay) override {
    HallSeats::SetUpdatePlayer(record, isDelay);
  }
  void UpdateOwnInfo(int64_t gold) override;
  void UpdatePlayersExp(std::span<const SeatRecord> records) override {
    HallSeats::UpdatePlayersExp(records);
  }
  void PlayAnimAndUpdateView(int seatId, int64_t playerId, int64_t gain) override;
  void RedrawSeats() override { HallSeats::RedrawSeats(); }
  void StartRound() override { HallSeats::StartRound(std::nullopt); }
  void PlaySeatAnim(int seatId, Vec2 toward) override { HallSeats::PlaySeatAnim(seatId, toward); }
  void SetNoSeatCnt(int count) override { HallSeats::SetNoSeatCnt(count); }
  void SetNoSeatPage(const NoSeatPage& page) override { HallSeats::SetNoSeatPage(page); }
};

}  // namespace meja::dice
