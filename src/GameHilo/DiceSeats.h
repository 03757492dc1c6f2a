// The seven seats of the sic-bo table. The server seats whoever enters, so the player sends no seat
// requests here: seats change at the table sync and by the sit-down, stand-up and offline pushes.
// At the sync the seats turn, so that the player's own server seat shows at "PlayerSeat_0", the
// bottom, and the others follow in the server's order; every push names a server seat, which the
// seats map through that offset. A seat id that names no seat (-1, or 7 and above) is ignored: it
// must not wrap onto a real seat.
//
// The layer is a DiceSeatsLayer. The table hands in plain records from its messages.
#pragma once

#include <functional>
#include <memory>
#include <span>

#include "Common/PaymentScene.h"
#include "GameBase/Seats/SeatOffset.h"
#include "GameBase/Seats/SeatSet.h"
#include "GameHilo/DiceSeat.h"
#include "GameHilo/DiceSeating.h"

namespace meja::dice {

// What the seats ask of the rest of the table.
struct DiceSeatHooks {
  // The player's gold has changed: the chip selector rechecks which chips it allows.
  std::function<void()> recheckChips = {};
  // Whether the player may leave without being asked. Without it, always.
  std::function<bool()> isFreeToLeave = {};
};

class DiceSeats : public SeatSet, public DiceSeating {
 public:
  // A tap on the player's own gold opens the discount offer of `ownMoneyScene`.
  DiceSeats(TableCtrl& table, Node layer, PaymentScene ownMoneyScene);

  DiceSeatHooks& hooks() { return hooks_; }
  PaymentScene ownMoneyScene() const { return ownMoneyScene_; }
  const SeatOffset& offset() const { return offset_; }

  int SeatCount() const final { return offset_.count(); }
  // By server seat id; null for one that names no seat.
  DiceSeat* GetPlayerSeat(int seatId) const override;
  // The seat at a screen place, 0 the player's own.
  DiceSeat& At(int place) const { return *seats_.at(place); }
  // The player's own seat while it holds him.
  DiceSeat* GetSelfSeat() const override;
  // In screen order, the player's own first.
  std::vector<TableSeat*> GetAllNoNilSeat() const override;
  bool IsFreeToLeave() const override;

  // The table sync: every seat afresh, turned towards the player when he is among them.
  void SetSeatPlayers(std::span<const SeatRecord> players);
  void SetSeatPlayers(const HallSeatSync& sync) override { SetSeatPlayers(sync.players); }
  void ResetSeats();
  void SetPlayerSitDown(const SeatRecord& record) override;
  void SetPlayerStandUp(int64_t playerId, int seatId) override;
  // Only while the seat holds the record's player.
  void SetUpdatePlayer(const SeatRecord& record, bool isDelay) override;
  void UpdateOwnInfo(int64_t gold) override;
  void UpdatePlayer(int64_t playerId, int seatId, SeatMoney money) override;
  void UpdatePlayersExp(std::span<const SeatRecord> records) override;
  // The winnings have landed on the seat: its gold, and the gain that waited for them.
  void UpdatePlayerView(int seatId);
  void PlayAnimAndUpdateView(int seatId, int64_t playerId, int64_t gain) override;
  void RedrawSeats() override;
  void StartRound() override;

  void RecheckChips() const;

 private:
  DiceSeat* Holding(int seatId, int64_t playerId) const;
  void UpdateSelf();
  void OnClose() override;

  DiceSeatHooks hooks_;
  PaymentScene ownMoneyScene_;
  SeatOffset offset_;
  std::vector<std::unique_ptr<DiceSeat>> seats_;  // By screen place.
};

}  // namespace meja::dice
