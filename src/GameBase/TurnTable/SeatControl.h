// The seats of a turn table. The server numbers them 0 to the count - 1; at each table sync the set
// turns them so that the player's own server seat shows at screen place 0, the bottom, and the
// others follow in the server's order. Every push names a server seat, which the set maps through
// the offset of the last sync; an id that names no seat (-1, or the count and above) reaches none.
//
// Where the rules let a player watch, his own seat is the one at place 0 only once a sync lists
// him; until then the empty seats show as places to sit, and a tap on one asks the server for it.
// A stand-up for lack of money offers a room that suits his money, or the quick pay.
//
// The layer holds "PlayerSeat_0" to "PlayerSeat_" count - 1, each a TurnSeatView. The table hands
// in plain records from its messages.
#pragma once

#include <functional>
#include <memory>
#include <span>

#include "GameBase/Seats/SeatOffset.h"
#include "GameBase/Seats/SeatSet.h"
#include "GameBase/TurnTable/SeatPlace.h"
#include "GameBase/TurnTable/TurnRules.h"

namespace meja {

class SeatControl : public SeatSet {
 public:
  // Makes the seat at a screen place, where a table's seats show more than the kit's.
  using SeatMaker = std::function<std::unique_ptr<SeatPlace>(SeatControl&, Node widget, int place)>;

  // `handAt` gives the hand of each screen place; without it the seats hold none.
  SeatControl(TableCtrl& table, Node layer, TurnSeatRules rules,
              std::function<TurnHand*(int place)> handAt = {}, SeatMaker makeSeat = {});

  const TurnSeatRules& rules() const { return rules_; }
  const SeatOffset& offset() const { return offset_; }

  // Where the rules keep the offset, the table may keep it between visits too: the seats start from
  // it and leave their own in it at every sync.
  void KeepOffsetIn(SeatOffset& kept);

  int SeatCount() const final { return offset_.count(); }
  // By server seat id; null for one that names no seat.
  SeatPlace* GetPlayerSeat(int seatId) const override;
  // The seat at a screen place, 0 the player's own.
  SeatPlace& At(int place) const { return *seats_.at(place); }
  // Where the self seat is fixed, screen place 0 even before the player sits in it.
  SeatPlace* GetSelfSeat() const override;
  // In screen order, the player's own first.
  std::vector<TableSeat*> GetAllNoNilSeat() const override;
  // While the player plays no game.
  bool IsFreeToLeave() const override;

  // The table sync, after ResetSeats and Reset: turns the seats towards the player and fills them.
  void SyncSeatPlayers(std::span<const SeatRecord> players);
  // The game start: each listed seat plays, then takes its record.
  void UpdateSeatPlayers(std::span<const SeatRecord> players);
  // A player's new public info or money.
  void UpdateSeatBaseInfo(const SeatRecord& record);
  void UpdatePlayer(int64_t playerId, int seatId, SeatMoney money) override;
  // The game over: each seat takes its record, then counts the game in its player's record.
  void AccountSeatPlayers(std::span<const SeatRecord> players);
  // The settlement's money label on each listed seat.
  void PlayAccountEffect(std::span<const SeatRecord> players);
  void PlayAccountEffect(const SeatRecord& record);
  // Fills the seat, an occupied one too, and plays the VIP's entrance. Even the player's own does
  // not seat him: only a sync does.
  void SetPlayerSitDown(const SeatRecord& record);
  // `reason` is the server's: a stand-up for lack of money offers the player another room.
  void SetPlayerStandUp(int64_t playerId, int seatId, int reason = 0);
  // Empty seats show while the player watches, as places to sit where the rules let a tap seat
  // him, and hide once he sits.
  void SetSeatsActive();
  // A tap on the empty seat at a screen place.
  void OnEmptySeatClick(int place);
  // The server seat shown at a screen place.
  std::optional<int> GetServerSeatId(int place) const { return offset_.SeatAt(place); }
  // A payment during the game: the amount rises over the seat and changes its balance.
  void PlayMoneyEffect(int seatId, int64_t amount);
  // The start of a seat's turn.
  void RoundOperate(int seatId);
  // The start of a timed turn: every seat's ring and score go, then the seat's ring runs.
  void RoundToSeat(int seatId, double seconds);
  // Every seat shows its running score after the game.
  void UpdateSocreToEnd();

  // Each seat's money label and winner effect go; nothing once the layer is gone.
  void Reset();
  // Every seat empty.
  void ResetSeats();

 private:
  void UpdateSelf();
  void OfferAnotherRoom();
  void OnClose() override;

  TableCtrl& table_;
  Node layer_;
  TurnSeatRules rules_;
  SeatOffset offset_;
  SeatOffset* kept_ = nullptr;
  std::vector<std::unique_ptr<SeatPlace>> seats_;  // By screen place.
  SeatPlace* self_ = nullptr;
};

}  // namespace meja
