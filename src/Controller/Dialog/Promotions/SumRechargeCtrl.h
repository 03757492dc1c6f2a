// The recharge rebate: the more the player recharges in a day, the more of five rewards open up.
#pragma once

#include "Controller/Dialog.h"
#include "Controller/Dialog/Promotions/HelpSheet.h"
#include "Controller/Dialog/Promotions/RechargeDay.h"
#include "View/Dialog/Promotions/SumRechargeView.h"

namespace meja {

class SumRechargeCtrl : public Dialog<SumRechargeView> {
 public:
  // Reloads the tiers; does nothing while the dialog is closed or a request runs.
  void ReqHttpSetView();

 private:
  void OnCreate() override;
  void OnShown() override;
  bool OnEscape() override;

  void SetBusy(bool isBusy);
  void Show(const RechargeDay& day);
  void DrawTier(Node card, const RechargeTier& tier);
  void DrawProgress(const RechargeDay& day) const;
  void GetRechargeReward(const Json& num);

  bool isBusy_ = false;
  bool isHelpDue_ = false;
  HelpSheet help_{opening()};
};

}  // namespace meja
