// The lobby's top bar: the player, the gold and the feature buttons. It lies at the bottom of the
// controller stack, so the back key that nobody else takes asks here whether to leave the game.
#pragma once

#include "Controller/BaseCtrl.h"
#include "Controller/Lobby/Slide.h"
#include "View/Lobby/PlayerView.h"

namespace meja {

class PlayerCtrl : public BaseCtrl {
 public:
  void New();
  void Show();
  void Hide() { slide_.Out(); }
  // Shows the buttons whose switch is on, and packs them into a row.
  void SetMenuBtnView();

 private:
  void AddEntries();
  void ShowPlayer();
  void SetReddotTips();
  bool OnEscape() override;

  PlayerView view_;
  Slide slide_;
};

}  // namespace meja
