// The card-compare table's settlement box: every player's net result of the game, the player's own
// in the first row with a win or loss look. Continue stays at the table unless the money has
// fallen below the room's least; back leaves. The table hides it when its show of the game ends.
#pragma once

#include <functional>
#include <vector>

#include "GameBase/TurnTable/AccountControl.h"
#include "GameBase/TurnTable/ResultWindow.h"
#include "GameBase/TurnTable/TurnRules.h"
#include "Net/Proto/RoomServer4A.pb.h"
#include "View/Game4A/Account4AView.h"

namespace meja {
class SeatControl;
}

namespace meja::game4a {

// The players of a game over, by their server seats in the order of the message. The amounts and
// names are the seats', which the game over has just written.
struct Game4AResult {
  static Game4AResult Of(const GameOverPushMsg& over);

  std::vector<int> seatIds;
};

class Game4AAccountView {
 public:
  static constexpr auto kPrefab = "Account4AView";
  // A net result of 0 reads as a win, with its "+".
  static constexpr SettlementRules kRules{.rows = Account4AWidgets::kRows, .zeroIsGain = true};
  using Result = Game4AResult;

  struct Hooks {
    // Null once the table's seats are gone.
    std::function<const meja::SeatControl*()> seats = {};
  };

  Game4AAccountView(TableControl& owner, Node root, Hooks hooks);

  bool IsActive() const { return window_.IsActive(); }
  // Fills the rows and opens, unless the seats are gone.
  void SetView(const Game4AResult& result);
  void OnGoonClick();
  void OnBackClick();
  void Hide() { window_.Hide(); }
  void Close() { window_.Close(); }

 private:
  void ShowOwnLook(bool won);
  void ClearRows();

  Account4AWidgets view_;
  Hooks hooks_;
  ResultWindow window_;
};

using Account4AControl = AccountControl<Game4AAccountView>;

}  // namespace meja::game4a
