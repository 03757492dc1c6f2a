// What a dice game asks of its seats, whichever they are: the sic-bo table's seven, turned towards
// the player, or the hall's six with the own-info panel and the players without a seat. The
// controller hands in plain records from its messages.
#pragma once

#include <cstdint>
#include <span>

#include "GameBase/Hall/HallSeatRules.h"
#include "Host/Scene/Node.h"

namespace meja::dice {

class DiceSeating {
 public:
  virtual ~DiceSeating() = default;

  // The table sync: every seat afresh.
  virtual void SetSeatPlayers(const HallSeatSync& sync) = 0;
  // Ignored for a seat id that names no seat.
  virtual void SetPlayerSitDown(const SeatRecord& record) = 0;
  // The stand-up and the offline push: only while the seat holds that player.
  virtual void SetPlayerStandUp(int64_t playerId, int seatId) = 0;
  // The gold of the record's seat; a delayed update waits for its winnings to land.
  virtual void SetUpdatePlayer(const SeatRecord& record, bool isDelay) = 0;
  // The player's own gold, on his seat and, in the hall, on his panel.
  virtual void UpdateOwnInfo(int64_t gold) = 0;
  virtual void UpdatePlayersExp(std::span<const SeatRecord> records) = 0;
  // A winner's chips have landed: at his seat, or in the hall for -1 at the button of those without
  // a seat, which shows their `gain`.
  virtual void PlayAnimAndUpdateView(int seatId, int64_t playerId, int64_t gain) = 0;
  // Every seat shows the gold that waited for winnings which will not fly now.
  virtual void RedrawSeats() = 0;
  // A round starts: no gain of the last one is left waiting.
  virtual void StartRound() = 0;
  // A bet leaves the seat, or in the hall for -1 the button: it bumps toward `toward` (world).
  virtual void PlaySeatAnim(int /*seatId*/, Vec2 /*toward*/) {}

  // The hall's players without a seat.
  virtual void SetNoSeatCnt(int /*count*/) {}
  virtual void SetNoSeatPage(const NoSeatPage& /*page*/) {}
};

}  // namespace meja::dice
