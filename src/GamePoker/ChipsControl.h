// The chips in flight: a single one for each movement of money, coloured by the amount.
#pragma once

#include <functional>
#include <vector>

#include "GamePoker/PondControl.h"
#include "GamePoker/SeatPlace.h"

namespace meja::poker {

class WinUserInfo;

class ChipsControl : public TableControl {
 public:
  ChipsControl(TableCtrl& table, Node layer, const SeatControl& seats, const PondControl& ponds);

  // From the seat to its bet.
  void BetingChips(int seatId, int64_t amount, bool isBlind = false);
  // Gathers the seats' bets, after which the pots hold these amounts. Without a bet they stay as
  // they are.
  void SplitChipsToPond(std::vector<int64_t> ponds);
  // Flies a player's shares from their pots. `landed` runs as the last one arrives, if there is
  // one.
  void PlayFlyChipsResult(const WinUserInfo& entry, std::function<void()> landed);
  // Takes the chips away. None of them arrives.
  void Recycle();

 private:
  void Fly(int64_t amount, Vec2 from, Vec2 to, double seconds, std::function<void()> landed = {});

  const Node layer_;
  const SeatControl& seats_;
  const PondControl& ponds_;
  const int64_t bigBlind_ = Config().bigBlind;
  std::vector<Node> flying_;
};

}  // namespace meja::poker
