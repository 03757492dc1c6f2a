// Navigator's way to the alert and the busy overlay, for the layers below the controllers.
#pragma once

#include <string>

#include "Common/Navigator.h"

namespace meja {

struct AlertScreen {
  std::string message;
};

struct BusyScreen {
  double seconds;  // After which it closes by itself.
};
struct StopBusyStep {};

}  // namespace meja
