// The pop-up that tells a player in a hall or a dice game how the round ended.
#pragma once

#include "Common/PaymentScene.h"
#include "Controller/Dialog.h"
#include "View/Dialog/Room/AccountView.h"

namespace meja {

struct RoundOutcome {
  int64_t gain = 0;  // Negative for a loss.
  double showSeconds = 0;
  // Its quick pay is offered afterwards to a player who is short of gold.
  PaymentScene scene = PaymentScene::Fastpay_HiloBankrupt;
};

class AccountCtrl : public Dialog<AccountView, RoundOutcome> {
 private:
  std::string Prefab() const override;
  void OnCreate() override;
  void OnCloseClick() override;
};

}  // namespace meja
