// The registration reward of the login chain: a chest of gold for each of a new player's first
// days. Its claim is the only way out.
#pragma once

#include "Controller/Dialog.h"
#include "View/Dialog/Rewards/LoginGiftView.h"

namespace meja {

class RewardCtrl : public Dialog<RewardView> {
 private:
  void OnCreate() override;
  void OnShown() override;
  // The back key reaches the controller below.
  bool OnEscape() override { return true; }

  void DrawChests(bool isClaimed);
  void Claim();
};

}  // namespace meja
