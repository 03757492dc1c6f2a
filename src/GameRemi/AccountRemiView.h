// The result view of the Remi table: the winner's row first, each player's change of money, his
// running score before and after the hand and the cards he revealed, grouped by meld, with a
// countdown on the continue button. Continue or leave; the countdown's end hides it.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "GameBase/TableControl.h"
#include "GameBase/TurnTable/AccountControl.h"
#include "GameBase/TurnTable/ResultWindow.h"
#include "GameBase/TurnTable/TurnRules.h"
#include "GameRemi/RemiCard.h"
#include "GameRemi/RemiResult.h"
#include "View/GameRemi/AccountRemiView.h"

namespace meja::remi {

class AccountRemiView {
 public:
  static constexpr auto kPrefab = "AccountRemiView";
  static constexpr SettlementRules kRules{.order = SettlementOrder::WinnerFirst,
                                          .winner = SettlementWinner::LastAboveZero,
                                          .zeroIsGain = true};
  using Result = RemiResult;
  struct Hooks {
    // Where the small cards come from: the table's piles and hands.
    CardTable* cards = nullptr;
  };

  AccountRemiView(TableControl& owner, Node root, Hooks hooks);

  bool IsActive() const { return window_.IsActive(); }
  void SetView(const RemiResult& result, double seconds);
  void OnGoonClick();
  void OnBackClick();
  void Hide() { window_.Hide(); }
  // Gives the small cards back to their pool, before the view goes.
  void Close();

 private:
  using Cards = std::vector<std::unique_ptr<PokerCard>>;

  void SetPlayerView(const AccountRemiRow& row, const RemiResultPlayer& player, bool isWinner);
  void SetSimplePokers(const AccountRemiRow& row, Cards& cards,
                       const std::vector<RemiResultCard>& hand);
  void HideRows();

  TableControl& owner_;
  CardTable& cardTable_;
  AccountRemiWidgets view_;
  std::array<Cards, AccountRemiWidgets::kRows> cards_;
  ResultWindow window_;
};

// The Remi table's settlement box, whose hiding is the continue button's tap.
class AccountRemiControl : public AccountControl<AccountRemiView> {
 public:
  AccountRemiControl(TableCtrl& table, Node parent, CardTable& cards)
      : AccountControl(table, parent, {.cards = &cards}, /*hidesByContinuing=*/true) {}
};

}  // namespace meja::remi
