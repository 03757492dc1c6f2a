// The card-flip lottery: four prizes are shown, turned over and shuffled, and each tap on a card
// buys one flip. The server draws the prize; every result reaches the player, on a card or in a
// box.
#pragma once

#include <deque>

#include "Common/Destinations/Store.h"
#include "Controller/Dialog.h"
#include "Controller/Dialog/Promotions/PestaCard.h"
#include "Controller/Dialog/Promotions/PestaRules.h"
#include "View/Dialog/Promotions/PestaLotteryView.h"

namespace meja {

class PestaLotteryCtrl : public Dialog<PestaLotteryView, PestaLotteryScreen> {
 public:
  PestaLotteryCtrl() : Dialog({.keepView = true}) {}

  // The server has confirmed a flip, whether the dialog is open or not.
  void DoLottery(const PestaResult& result);

 private:
  enum class Phase { Preview, TurningOver, Waiting, Revealing };

  void OnCreate() override;
  void OnClose() override;

  void Load();
  void LayOut();
  void ShowFace(const PestaCard& card, int64_t amount) const;
  void ShowTurn(bool isUnderWay) const;
  void OnButton();
  Task Start();
  void EndShuffle();
  void Buy(int position);
  void RevealNext();
  Task Reveal(PestaResult result);
  Task EndReveal(PestaCard card);
  void Reset();

  std::array<PestaCard, kPestaCards> cards_;
  PestaPrizes prizes_;
  int payMode_ = 0;
  double flipPrice_ = 0;

  Phase phase_ = Phase::Preview;
  bool hasDrawn_ = false;  // The server holds a turn, and must be told of a reset.
  // Oldest first. A result stays here until its gold is applied, also while it is being revealed.
  std::deque<PestaResult> results_;
  Scope shuffle_{opening()};
  Scope reveal_{opening()};
};

}  // namespace meja
