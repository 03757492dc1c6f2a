// The free-gold centre: the seven-day sign-in, the daily tasks, the timed login reward, the play
// gift and the video offer, each on a tab with its red dot.
#pragma once

#include "Common/Destinations/Rewards.h"
#include "Controller/Dialog.h"
#include "Controller/Dialog/FreeGold/FreeGoldTab.h"
#include "Controller/TabShell.h"
#include "View/Dialog/FreeGold/FreeGoldView.h"

namespace meja {

class FreeGoldCtrl : public Dialog<FreeGoldView, FreeGoldScreen>, public FreeGoldCentre {
 public:
  enum Tab { Login = 1, Task, LogInReward, PlayGift, Video };

  FreeGoldCtrl() : Dialog({.keepView = true}) {}

  std::optional<int> currentTab() const { return tabs_.current(); }

  // FreeGoldCentre.
  Scope& opening() override { return BaseCtrl::opening(); }
  void AddTabClick(Node button, std::function<void()> handler) override;
  void CloseNow() override { Close(); }

 private:
  // The first tab with a red dot, in the order that the centre prefers.
  static int FirstTab();
  static FreeGoldTab& TabOf(int id);

  void OnCreate() override;
  void OnClose() override;

  TabShell tabs_;
};

}  // namespace meja
