// The result view of the domino table: every player's change of money, the tiles left in his hand
// and their pips, the winner's end type and each loser's loss as a formula, with a countdown on the
// play-again button. Play again or leave; the countdown's end hides it.
#pragma once

#include <functional>
#include <vector>

#include "GameBase/TableControl.h"
#include "GameBase/TurnTable/ResultWindow.h"
#include "GameBase/TurnTable/TurnRules.h"
#include "GameGaple/GapleResult.h"
#include "View/GameGaple/GapleAccountView.h"

namespace meja::gaple {

class GapleAccountView {
 public:
  static constexpr auto kPrefab = "GapleAccountView";
  static constexpr SettlementRules kRules{};
  using Result = GapleResult;

  struct Hooks {
    // Play again starts the countdown to the next game with the seconds left.
    std::function<void(double seconds)> startBetweenGames = {};
  };

  GapleAccountView(TableControl& owner, Node root, Hooks hooks);

  bool IsActive() const { return window_.IsActive(); }
  void SetView(const GapleResult& result, double seconds);
  void OnGoonClick();
  void OnBackClick();
  void Hide() { window_.Hide(); }
  void Close();

 private:
  void SetRow(const GapleAccountRow& row, const GapleResultPlayer& player, bool isWinner,
              const GapleResult& result, const GapleResultPlayer* winner);
  void ReleaseTiles();

  TableControl& owner_;
  GapleAccountWidgets view_;
  Hooks hooks_;
  std::vector<Node> tiles_;
  ResultWindow window_;
};

}  // namespace meja::gaple
