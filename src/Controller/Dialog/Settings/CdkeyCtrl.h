// The gift code: the player types a code, and the server pays the gold that it stands for.
#pragma once

#include "Controller/Dialog.h"
#include "View/Dialog/Settings/CdkeyView.h"

namespace meja {

class CdkeyCtrl : public Dialog<CdkeyView> {
 private:
  void OnCreate() override;
  void Redeem();
};

}  // namespace meja
