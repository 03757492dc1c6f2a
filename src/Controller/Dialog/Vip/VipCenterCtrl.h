// The VIP centre: the player's level, what each level brings, and the rules.
#pragma once

#include <vector>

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
  Task FillOtherCards(int shown);
  void FillCard(int level);
  void GoToCard(int level);
  void OnDragEnd();
  void OpenRules();
  void CloseRules();

  std::vector<Node> cards_;  // One a level, from 1.
  int card_ = 1;             // The level on show.
  double offsetAtPress_ = 0;
  bool areRulesOpen_ = false;
};

}  // namespace meja
