// Registers for a match and shows the table filling up, until it opens or the player withdraws.
#pragma once

#include "Controller/Dialog.h"
#include "Controller/Tournament/TournamentRecords.h"
#include "View/Tournament/MatchingView.h"

namespace meja {

class SngMatchMsg;

class MatchingCtrl : public Dialog<MatchingView, Registration> {
 private:
  void OnCreate() override;
  void OnShown() override { view_.effBlink.PlayTween(); }
  void OnClose() override;
  bool OnEscape() override { return false; }

  void OnError(int code);
  void OnSngMatchingHandler(const SngMatchMsg& status);
  void ShowTerms(const SngMatchMsg& status);
  void ShowMatchingSuccessAnim() const;
  void UpdateCountdown(double elapsed);
  void OnWithdrawClick();
  void CloseWithToast(const std::string& text);

  int maxPeople_ = 0;
  int64_t matchingMillis_ = 0;  // Whole, since nine inexact seconds can sum to less than 9.
  Scope giveUp_{opening()};
  Scope countUp_{opening()};
};

}  // namespace meja
