// The player's bet records inside the sports-guessing dialog, by the server's tabs: each bet with
// its match, stake, odds and status, where a win is collected and a cancelled match refunded.
#pragma once

#include "Controller/Dialog/Quiz/QuizTabs.h"
#include "Controller/TouchDelay.h"
#include "View/Dialog/Quiz/QuizView.h"

namespace meja::quiz {

// A bet's status, as the server counts it.
enum BetStatus { Waiting = 0, Won = 1, Lost = 2, Collected = 3, Cancelled = 4, Refunded = 5 };

class QuizRecords {
 public:
  // `opening` is cleared at each close; `life` outlasts it, for a claim answered after a close.
  QuizRecords(Scope& opening, Scope& life)
      : opening_(opening), life_(life), load_(opening), tabs_(opening) {}

  // Makes the view under the holder and loads it, once per opening or again after a drop.
  void Init(Node holder, int requestNumber);
  // Forgets the view and its data, so that the next Init builds afresh.
  void Drop();
  // Each tab's dot from its value in the tips `sportguess`.
  void DrawDots() const;

 private:
  void OnIndex(const Json& answer);
  void FillRow(Node row, Json& entry, const std::string& tabId);
  void Claim(Json& entry, Node row, const std::string& tabId);
  void OnClaimed(const Json& answer, Json& entry, Node row, const std::string& tabId, int built);

  Scope& opening_;
  Scope& life_;
  Scope load_;
  QuizTabs tabs_;
  QuizRecordView view_;
  bool isBuilt_ = false;
  int builds_ = 0;  // Tells a claim whether its row is still the one shown.
  int requestNumber_ = 0;
  TouchDelay claimTaps_;
  bool isClaiming_ = false;  // From a claim's request to its answer, in this build of the view.
};

}  // namespace meja::quiz
