// The VIP centre: the player's level, what each level brings, and the rules.
#pragma once

#include "Controller/Dialog.h"
#include "View/Dialog/Vip/VipCenterView.h"

namespace meja {

class VipCenterCtrl : public Dialog<VipCenterView> {
 public:
  VipCenterCtrl() : Dialog({.keepView = true}) {}

 private:
  void OnCreate() override;
  void OnShown() override;
  void OnCloseClick() override;
  void OnClose() override;

  void ShowPlayer();
  void MakeCards();
  void GoToCard(int level);
  void OnDragEnd();
  void OpenRules();
  void CloseRules();

  int card_ = 1;  // The level on show.
  double offsetAtPress_ = 0;
  bool areRulesOpen_ = false;
};

}  // namespace meja
