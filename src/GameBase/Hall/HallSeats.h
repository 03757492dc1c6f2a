// The seats of an area-betting hall: the banker's seat, the players' seats and the own-info panel,
// with the button of those without seats. It knows where the player is, turns sit-downs, stand-ups
// and results into seat views, keeps the gold and experience of the seats and of the player record
// in step, and sends the sit request when a player without a seat taps an empty one.
//
// The layer is a HallSeatsLayer. A hall hands in plain records (HallSeatRules.h) from its messages.
#pragma once

#include <memory>
#include <set>
#include <span>

#include "GameBase/Hall/HallSeat.h"
#include "GameBase/Hall/NoSeatUsers.h"
#include "GameBase/Seats/SeatSet.h"

namespace meja {

// What the seats ask of the rest of the hall.
struct HallSeatHooks {
  // The player banks, and may not bet: the chip selector locks.
  std::function<void(bool locked)> lockChips = {};
  // The player's gold has changed: the chip selector rechecks which chips it allows.
  std::function<void()> recheckChips = {};
  // The house dealer's figure stands in for the banker's seat.
  std::function<void(bool shown)> showDealer = {};
  // Whether the player may leave without being asked. Without it, always.
  std::function<bool()> isFreeToLeave = {};
};

class HallSeats : public SeatSet {
 public:
  HallSeats(TableCtrl& table, Node layer, const HallSeatRules& rules);

  const HallSeatRules& rules() const { return rules_; }
  // Each control that the seats drive sets its own.
  HallSeatHooks& hooks() { return hooks_; }
  const HallSeatHooks& hooks() const { return hooks_; }
  NoSeatUsers& noSeat() { return noSeat_; }

  int SeatCount() const final { return rules_.tableSeats + 1; }
  int PanelId() const { return rules_.tableSeats; }
  // 0 to the panel's id; null for any other.
  HallSeat* GetPlayerSeat(int seatId) const override;
  // The seat at the table while the player has one, else the own-info panel.
  HallSeat* GetSelfSeat() const override;
  HallSeat& ownInfo() const { return *seats_.back(); }
  // Those at the table; neither the house dealer nor the panel counts.
  std::vector<TableSeat*> GetAllNoNilSeat() const override;
  // Every id has one: -1 is the button of those without seats, and an unknown id the origin.
  std::optional<Vec2> GetPosBySeatId(int seatId) const override { return PositionOf(seatId); }
  Vec2 PositionOf(int seatId) const;
  Vec2 GetMyInfoPos() const { return ownInfo().GetPosition(); }
  Vec2 GetBankerPosition() const { return seats_.front()->GetPosition(); }
  // The panel's id while the player has no seat at the table.
  int GetMySeatId() const { return mySeatId_; }
  bool IsBankerMyself() const { return rules_.hasBankerSeat && mySeatId_ == 0; }
  bool IsSeated() const { return mySeatId_ != PanelId(); }
  bool IsFreeToLeave() const override;

  // The table sync: every seat afresh, the panel with the room's own money.
  void SetSeatPlayers(const HallSeatSync& sync);
  void ResetSeats();
  // A round starts: the banker's rounds, and no gain left over from the last round.
  void StartRound(std::optional<BankerRounds> banker);
  // Without rounds the label hides.
  void SetBankerInfo(std::optional<BankerRounds> banker);
  void SetNilSeatsActive();

  void SetPlayerSitDown(const SeatRecord& record, bool isNewBanker);
  // Only while the seat holds that player.
  void SetPlayerStandUp(int64_t playerId, int seatId);
  // The seat of the record's id, or for the player's own record without a seat the panel.
  void SetUpdatePlayer(const SeatRecord& record, bool isDelay);
  void UpdatePlayer(int64_t playerId, int seatId, SeatMoney money) override;
  void UpdatePlayersExp(std::span<const SeatRecord> records);
  // On the player's own seat, the panel shows it too.
  void SetHitPotPlayer(const SeatRecord& record);
  // A result's chips have landed on the seat, or for the player's own id without one on the panel.
  // The panel plays too for the player who left his seat before they landed.
  void PlayAnimAndUpdateView(int seatId, int64_t playerId);
  // Every seat shows the money that waited for the result's chips, which will not fly now.
  void RedrawSeats();
  // A bet leaves the seat, or for -1 the button: it bumps toward `toward` (world).
  void PlaySeatAnim(int seatId, Vec2 toward);

  void SetNoSeatCnt(int count) { noSeat_.UpdateNoSeatNum(count); }
  void PlayNoSeatAnim(int64_t amount);
  void SetNoSeatUpdateHitPotPlayer(int64_t amount) { noSeat_.UpdateHitPotPlayer(amount); }
  void SetNoSeatPage(const NoSeatPage& page) { noSeat_.SetView(page); }

  bool CloseWhatIsOpen() override;

 private:
  // A seat at the table, not the panel.
  HallSeat* TableSeatAt(int seatId) const;
  HallSeat* SeatFor(int seatId, int64_t playerId) const;
  void TakeSeat(HallSeat& seat, const SeatRecord& record, bool isNewBanker);
  void OwnStandUp();
  void UpdateSelf();
  void OnClose() override;

  HallSeatRules rules_;
  HallSeatsLayerView layer_;
  HallSeatHooks hooks_;
  std::vector<std::unique_ptr<HallSeat>> seats_;  // By seat id, the panel last.
  NoSeatUsers noSeat_;
  int mySeatId_;
  std::set<int> nudging_;  // Seat ids, -1 for the button.
};

}  // namespace meja
