// The QiuQiu table, ring game and sit-and-go: what each of the server's pushes asks of the
// controls.
#pragma once

#include "Game99/SeatPlace.h"
#include "GameBase/RingTableCtrl.h"

namespace meja {
class DealerControl;
}

namespace meja::game99 {

class LoginRoomSuccessRepMsg;
class ModifyUserInfoPushMsg;

class Game99Ctrl : public RingTableCtrl {
 public:
  Game99Ctrl();

  // Only while the table is up.
  SeatControl& seats() const override { return *seats_; }

 private:
  std::string_view Scene() const override;
  void AddEvent() override;
  void CreateControls(Node scene) override;

  void OnLoginHandler(const LoginRoomSuccessRepMsg& login);
  void OnUserInfoHandler(const ModifyUserInfoPushMsg& push);

  DealerControl* dealer_ = nullptr;
  SeatControl* seats_ = nullptr;
};

void RegisterGame99();

}  // namespace meja::game99
