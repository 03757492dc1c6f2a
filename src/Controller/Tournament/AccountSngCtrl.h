// The player's place and prize in a match, over its table, and the ways on from there.
#pragma once

#include <optional>

#include "Controller/Dialog.h"
#include "Http/Data/PlayerPublicInfo.h"
#include "View/Tournament/AccountSngView.h"

namespace meja {

namespace sng {
class SngOver;
}

struct MatchOutcome {
  int rank = 0;
  bool isOver = false;  // Else the others play on.
  int64_t chips = 0;
  int points = 0;
  std::optional<int64_t> totalMoney = {};
  std::optional<PlayerPublicInfo> otherPlayer = {};  // Whom the result names, unless the player.
};

class AccountSngCtrl : public Dialog<AccountSngView, MatchOutcome> {
 public:
  // Opens the dialog. One that is open already learns only whether the match is over.
  void OnResult(const sng::SngOver& result);

 private:
  void OnCreate() override;
  bool OnEscape() override;

  void MatchIsOver();
  void ShowPlace() const;
  void ShowNamedPlayer() const;
  void OnShareClick() const;
  void OnNextClick();
  void OnExitClick();
};

}  // namespace meja
