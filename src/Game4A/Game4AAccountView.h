// The settlement box of the card-compare table: the player's own result in the first row, the
// others' below it, and the buttons to go on or to leave.
#pragma once

#include <vector>

#include "GameBase/Seats/SeatRecord.h"
#include "GameBase/TableControl.h"

namespace meja::game4a {

class Game4AAccountView {
 public:
  static constexpr auto kPrefab = "Account4AView";
  // The game over's players.
  using Result = std::vector<SeatRecord>;
  struct Hooks {};

  Game4AAccountView(TableControl& owner, Node root, Hooks hooks);

  bool IsActive() const { return active_; }
  void SetView(const Result& players, double seconds);
  void OnGoonClick();
  void OnBackClick();
  void Hide();
  void Close();

 private:
  TableControl& owner_;
  Node root_;
  bool active_ = false;
};

}  // namespace meja::game4a
