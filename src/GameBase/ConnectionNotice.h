// Tells the player at a table that the connection is lost and is being restored, for as long as it
// is down. It takes no taps, so that the way back to the lobby stays open beneath it.
#pragma once

#include "GameBase/TableControl.h"

namespace meja {

class ConnectionNotice : public TableControl {
 public:
  explicit ConnectionNotice(TableCtrl& table);

 private:
  void Show(bool isDown);
  void OnClose() override;

  Node view_;
};

}  // namespace meja
