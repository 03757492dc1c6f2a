// The exit dialog, which reminds the player how near tomorrow's play gift is.
#pragma once

#include "Controller/Dialog.h"
#include "View/Lobby/AppExitView.h"

namespace meja {

class AppExitCtrl : public Dialog<AppExitView> {
 private:
  void OnCreate() override;
  // The message must not change once the player may be reading it.
  void OnShown() override { asking_.Clear(); }
  bool OnEscape() override;

  Scope asking_{opening()};
};

}  // namespace meja
