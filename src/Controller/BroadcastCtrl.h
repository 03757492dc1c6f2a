// The horn dialog, `Broadcasts()`, with the broadcast history that it shows and the player's mute.
#pragma once

#include <deque>

#include "Controller/Dialog.h"
#include "Controller/MarqueeMessage.h"
#include "View/Broadcast/BroadcastView.h"

namespace meja {

class BroadcastCtrl : public Dialog<BroadcastView> {
 public:
  BroadcastCtrl() : Dialog({.keepView = true}) {}

  // Adds a line to the history, which keeps the last hundred.
  void DoChangeTable(BroadcastLine line);

  // Whether the player has muted horns and the props of others.
  bool isClear() const { return isClear_; }
  void ClearBroadcast(bool isClear);
  // Takes up the mute of whoever has signed in, and ends it after a week.
  void ClearBroadcast();

 private:
  void OnCreate() override;
  void ShowHistory();
  void ShowHorns() const;
  void Send();
  void OfferHorns();
  void AskToDelete();

  std::deque<BroadcastLine> history_;
  Node input_;  // Outlasts a close, as the view does.
  bool isClear_ = false;
  Scope sending_;  // From a horn's request to its answer, even past a close.
};

BroadcastCtrl& Broadcasts();

}  // namespace meja
