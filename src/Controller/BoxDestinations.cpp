/*
 * Ties the alert, the busy overlay and the step that ends it to the message box and loading
 * controllers, so that callers need only Navigator.
 */
#include "Controller/BoxDestinations.h"

#include "Common/Destinations/Boxes.h"
#include "Controller/LoadingCtrl.h"
#include "Controller/MessageBox.h"

namespace meja {

void RegisterBoxes() {
  Navigate().Register<AlertScreen>(
      [](const AlertScreen& alert) { Boxes().CreateMessage(alert.message); });
  Navigate().Register<BusyScreen>(
      [](const BusyScreen& busy) { Loading().DoCall([] {}, busy.seconds); });
  Navigate().Register<StopBusyStep>([](const StopBusyStep&) { Loading().DoStop(true); });
}

}  // namespace meja
