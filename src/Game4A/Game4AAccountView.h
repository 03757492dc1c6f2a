// The settlement box of the card-compare table: the player's own result in the first row, the
// others' below it, and the buttons to go on or to leave.
#pragma once

#include <vector>

#include <functional>

#include "GameBase/TableControl.h"
#include "Net/Proto/RoomServer4A.pb.h"

namespace meja {
class SeatControl;
}  // namespace meja

namespace meja::game4a {

// The players of a game over, by their server seats in the message's order.
struct Game4AResult {
  std::vector<int> seatIds;

  static Game4AResult Of(const GameOverPushMsg& over);
};

class Game4AAccountView {
 public:
  static constexpr auto kPrefab = "Account4AView";
  using Result = Game4AResult;
  struct Hooks {
    // The table's seats, which hold each player's result; null once they are gone.
    std::function<SeatControl*()> seats = {};
  };

  Game4AAccountView(TableControl& owner, Node root, Hooks hooks);

  bool IsActive() const { return active_; }
  void SetView(const Result& result, double seconds);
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
