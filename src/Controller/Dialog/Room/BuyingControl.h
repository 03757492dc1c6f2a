// The box in which a player chooses how much gold to carry to a seat.
#pragma once

#include "Common/PaymentScene.h"
#include "Controller/Dialog.h"
#include "Controller/Dialog/Room/CarryRange.h"
#include "View/Dialog/Room/BuyingView.h"

namespace meja {

struct CarryIn {
  int seatId = -1;
  PaymentScene scene = PaymentScene::Fastpay_99CarryGold;  // Of the pay button.
};

class BuyingControl : public Dialog<BuyingView, CarryIn> {
 private:
  void OnCreate() override;

  CarryRange Range() const;
  void ShowMoney();
  void Choose(int64_t carry);
  void ToggleAutoBuying();
  void SitDown();

  int64_t carry_ = 0;
};

}  // namespace meja
