// The level-up box. The server announces a level-up at any time; the box waits for a hand's result.
#pragma once

#include <cstdint>
#include <optional>

#include "Controller/Dialog.h"
#include "View/Reward/UpgradeView.h"

namespace meja {

struct LevelUp {
  int level = 1;
  int64_t addMoney = 0;
};

class UpgradeCtrl : public Dialog<UpgradeView, LevelUp> {
 public:
  // Applies the push (`level`, `addMoney`, `money`) and arms the box, in place of an armed one.
  void RegisterAction(const Json& push);
  // Opens the box if it is armed.
  void PlayUpgradeRewardEffect();

 private:
  void OnCreate() override;
  void OnShown() override;
  void OnClose() override { armed_.reset(); }
  bool OnEscape() override { return true; }

  Task RollLevel();
  void ShowLevel(int level) const;

  std::optional<LevelUp> armed_;
};

}  // namespace meja
