// The pop-up for one large win, which the player may be offered to share.
#pragma once

#include <cstdint>

#include "Controller/Dialog.h"
#include "View/Reward/RewardEffectBigView.h"

namespace meja {

struct BigReward {
  int64_t money = 0;
  bool isShowShare = false;  // With sharing it waits for its OK button; else it closes by itself.
};

class RewardEffectBigCtrl : public Dialog<RewardEffectBigView, BigReward> {
 public:
  RewardEffectBigCtrl() : Dialog({.openSeconds = 0, .closeSeconds = 0}) {}

 private:
  void OnCreate() override;
  bool OnEscape() override { return false; }

  Task Show();
  void ShareWin() const;
};

}  // namespace meja
