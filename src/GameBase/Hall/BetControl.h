// The chip selector of a hall: the room's chips, greyed above what the player may still bet, the
// default chip for the player's money, and no chip while the player is the banker.
#pragma once

#include <optional>
#include <vector>

#include "GameBase/Hall/ChipChoice.h"
#include "GameBase/TableControl.h"

namespace meja {

class BetControl : public TableControl {
 public:
  // `bets` are the area chips' values, read in place.
  BetControl(TableCtrl& table, Node selector, const BetList& bets, const AreaBetRules& rules);

  // The table sync: the chips' values anew, no chip, and then the limit.
  void SetControl(int64_t remainBet);
  // The limit; the player's whole money without a value.
  void SetMaxBetMoney(std::optional<int64_t> limit);
  // The limit, and the default chip when none is selected.
  void SetBet(std::optional<int64_t> limit = {});
  bool SetCurrentBet(int position);
  // Redraws the chips for the limit; the seats ask for it as the player's money changes.
  void UpdateControl();
  int64_t GetCurrentBet() const { return choice_.current(); }
  // Where the player's own bets start, in the world.
  Vec2 GetBetPosition() const { return marker_.Position(); }
  bool IsPlayerBet() const { return choice_.CanBet(); }
  // The limit is below the smallest chip while the player's money reaches it.
  bool IsMaxBetLimit() const;
  void LockBetControl();
  void UnLockBetControl();

 private:
  void Draw();

  const BetList& bets_;
  const AreaBetRules& rules_;
  ChipChoice choice_;
  std::vector<Node> buttons_;
  Node marker_;
  int raised_ = 0;
};

}  // namespace meja
