// The choice of how to pay for an offer, with a recommended Google Play pack below it.
#pragma once

#include "Controller/Dialog.h"
#include "Controller/Dialog/Store/PayOffer.h"
#include "View/Dialog/Store/PayModeSelectView.h"

namespace meja {

class PayModeSelectCtrl : public Dialog<PayModeSelectView, PayOffer> {
 public:
  PayModeSelectCtrl() : Dialog({.keepView = true}) {}

 private:
  void OnCreate() override;
  void ShowChoices();
  void ShowRecommendation();
};

}  // namespace meja
