// The recall gift and the push reward of the login chain. Each shows until the player takes it
// or closes it, and its claim credits the player even when the answer comes after its close.
#pragma once

#include "Controller/Dialog.h"
#include "View/Dialog/Rewards/LoginGiftView.h"

namespace meja {

// For a player who has been away: the gift, then a page that takes him back to his last game.
class RecallCtrl : public Dialog<RecallView> {
 private:
  void OnCreate() override;
  void OnShown() override;
  // The back key does nothing: the gift is the way on.
  bool OnEscape() override { return false; }

  void Claim();
  void ShowPlayPage();
  void Play();
};

// A notification's reward. A claim may bring the next one, which the dialog then shows.
class PushRewardCtrl : public Dialog<PushRewardView> {
 private:
  void OnCreate() override;
  void OnShown() override;

  void Draw();
  void Claim();
};

}  // namespace meja
