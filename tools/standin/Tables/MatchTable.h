// A sit-and-go: one player and bots play with match chips, at rising stakes, until one is left.
#pragma once

#include "standin/Tables/BettingTable.h"
#include "standin/Tables/Matches.h"

namespace meja::standin {

class MatchTable final : public BettingTable {
 public:
  // The player has paid the fee.
  MatchTable(Server& host, RoomSetup setup, MatchKind kind, Account& player);

  void OnEnter(Account& player, int loginType) override;
  void OnLeave(Account& player) override;

 private:
  void PrepareHand() override;
  void OnMissedTurn(Seat& seat) override { Manage(seat, true); }
  void OnSettled() override;
  void OnStandUp(Seat& seat) override;

  void RiseLater();
  void Manage(Seat& seat, bool managed);
  // Those without a place yet, by rising chips and then by what they last staked.
  std::vector<Seat*> Remaining();
  // Gives the seat the worst place that is still open, with its prize.
  void Place(Seat& seat);
  void AnnouncePlaces();
  void PushOver(const Seat& shown, bool isOver);
  void PushAudience(const Account& viewer);

  Account& player_;
  MatchResult result_;
  std::vector<int> newlyOut_;  // Seats whose places wait for the payout to be shown.
};

}  // namespace meja::standin
