// The room-entry overlay, which covers the screen from a room request until the table stands.
#pragma once

#include "Controller/BaseCtrl.h"
#include "View/Login/GameLoadingView.h"

namespace meja {

class GameLoadingCtrl : public BaseCtrl {
 public:
  // Does nothing while it is open. Unless somebody closes it, it reports a failure and goes.
  void New();

 private:
  Task GiveUpInTime();
  void OnClose() override;

  GameLoadingView view_{};
};

GameLoadingCtrl& GameLoading();

}  // namespace meja
