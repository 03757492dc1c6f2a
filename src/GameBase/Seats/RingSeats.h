// The seats of a table whose ring turns, so that the player's own seat stands at the bottom. It
// lets the player take a seat, and passes each push on to the seat that it names.
//
// The layer holds one RingSeatView for each place, "PlayerSeat_0" at the bottom and on around the
// table. An optional hidden one, "OwnPlace", says where the player's own seat stands instead.
#pragma once

#include <memory>

#include "GameBase/Seats/RingSeat.h"

namespace meja {

class RingSeats : public SeatSet {
 public:
  const RingRules& rules() const { return rules_; }
  // Gives a position its hand, which must last as long as the table.
  void SetHand(int position, SeatHand& hand);

  int SeatCount() const final { return static_cast<int>(seats_.size()); }
  RingSeat* GetPlayerSeat(int seatId) const override;
  RingSeat* GetSelfSeat() const override;
  bool IsFreeToLeave() const final;
  bool IsInMatch() const final;
  // The seats that hold a player, from the one after the banker's round to the banker's.
  std::vector<RingSeat*> InDealingOrder(int bankerId) const;

  // A tap on an empty seat: the carry-in box, or an offer to a player who is short of gold.
  void DoSitdown(int seatId);
  void SendSitdown(int seatId, int64_t carry) final;
  // Lets the server choose the seat, with the room's default carry.
  void SendQuickSitdown();

  // Fills the listed seats, empties the others, and turns the ring.
  void SyncSeatPlayers(const std::vector<SeatRecord>& players);
  // False for a record that names no seat or no player.
  bool SetPlayerSitDown(const SeatRecord& player);
  // Only while the seat holds that player.
  void SetPlayerStandUp(int64_t playerId, int seatId);
  // Stops the running turn timer, and starts that of the seat, if the id names one.
  void NextRound(int seatId, double seconds);
  void UpdateOperateSeat(const SeatRecord& action);
  void PlayWinEffect(int seatId, int64_t amount);
  // Every seat forgets its tiles or cards.
  void ClearPokerData();

  // These are ignored unless the seat holds the player whom they name.
  void UpdatePlayerInfo(const SeatRecord& player);
  void UpdatePlayer(int64_t playerId, int seatId, SeatMoney money) final;
  void UpdateUserState(int64_t playerId, int seatId, int userStatus, int rank);
  void UpdateUserManageredState(int64_t playerId, int seatId, bool isHosted);

 protected:
  using SeatMaker = std::unique_ptr<RingSeat> (*)(RingSeats&, Node, const RingPosition&);
  RingSeats(TableCtrl& table, Node layer, RingRules rules, SeatMaker makeSeat);
  // The seats have set off along the ring.
  virtual void OnRingTurns() {}

 private:
  void RequestSeat(int seatId, int64_t carry, bool autoBuy, bool autoSit);
  void ShowSeats();
  void UpdateSeatsMove();
  void SettleSeats();
  void UpdateSelf();
  void OnClose() override;

  RingRules rules_;
  SeatHand noHand_;
  std::vector<Vec2> points_;  // Of every place, for the paths.
  std::vector<RingPosition> positions_;
  std::vector<std::unique_ptr<RingSeat>> seats_;  // By seat id.
  Scope turning_{scope()};
};

// The ring of a game's own kind of seat.
template <class Seat>
class RingOf : public RingSeats {
 public:
  RingOf(TableCtrl& table, Node layer, RingRules rules) : RingSeats(table, layer, rules, Make) {}

  Seat* At(int seatId) const { return static_cast<Seat*>(GetPlayerSeat(seatId)); }
  Seat* Self() const { return static_cast<Seat*>(GetSelfSeat()); }
  // Null unless the seat holds that player.
  Seat* Holding(int seatId, int64_t playerId) const {
    return Holds(seatId, playerId) ? At(seatId) : nullptr;
  }

 private:
  static std::unique_ptr<RingSeat> Make(RingSeats& ring, Node widget, const RingPosition& at) {
    return std::make_unique<Seat>(ring, widget, at);
  }
};

}  // namespace meja
