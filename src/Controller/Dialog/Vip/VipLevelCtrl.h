// Tells the player, once, that their VIP level has risen, fallen or been restored.
#pragma once

#include "Controller/Dialog.h"
#include "View/Dialog/Vip/VipLevelView.h"

namespace meja {

enum class VipChange { Upgrade = 1, Downgrade = 2, Recover = 3 };

class VipLevelCtrl : public Dialog<VipLevelView, VipChange> {
 public:
  // Applies a VIP record to the player. With nothing to announce, the next queued action runs.
  void Show(const Json& record);

 private:
  void OnCreate() override;
  void OnPayClick();
};

}  // namespace meja
