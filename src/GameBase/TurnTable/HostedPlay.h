// Hosted play at a turn table: while the server plays the player's turns, a bar says so and offers
// to take them back. The server decides when it starts and ends; the bar only follows its flag.
#pragma once

#include <functional>

#include "Host/Scene/Node.h"

namespace meja {

class TableControl;

// The server's managed status.
inline constexpr int kManagedOn = 1;
inline constexpr int kManagedOff = 2;

class HostedPlay {
 public:
  // `panel` holds the button "BtnHostingCancel", which sends `cancel` without a body.
  // `hideActions` takes the player's own buttons away when hosted play begins.
  HostedPlay(TableControl& owner, Node panel, int cancel, std::function<void()> hideActions);

  // 1 starts hosted play and 2 ends it; any other status keeps it as it is. The bar shows exactly
  // while it lasts. The cancel button changes nothing by itself: the server's flag ends it.
  void ManagedChange(int status);
  bool IsOn() const { return isOn_; }

 private:
  Node panel_;
  std::function<void()> hideActions_;
  bool isOn_ = false;
};

}  // namespace meja
