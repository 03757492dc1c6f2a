// The bet box of sports guessing: a stake on one option of a match, picked with the range slider or
// a quick choice, within what must remain of the player's gold.
#pragma once

#include "Controller/Dialog.h"
#include "Host/Scene/UISilderRange.h"
#include "View/Dialog/Quiz/QuizView.h"

namespace meja {

class QuizBetCtrl : public Dialog<QuizBetView, Json> {
 public:
  static constexpr int kMatchStarted = 50001;

 private:
  void OnCreate() override;
  void OnClose() override;
  bool OnEscape() override;

  // What may be staked now: the player's gold less what must remain.
  int64_t Stakeable() const;
  void QuickChoice(int number);
  void OnBet();
  void OnBetAnswer(const Json& answer, int shown);

  UISilderRange slider_;
  int openings_ = 0;
  bool isBetting_ = false;
};

}  // namespace meja
