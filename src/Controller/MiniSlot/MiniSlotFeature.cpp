/*
 * Registers the two navigation steps that open the slot under the step's holder and close it
 * again.
 */
#include "Controller/MiniSlot/MiniSlotFeature.h"

#include "Common/Destinations/Games.h"
#include "Controller/MiniSlot/SlotMachinesCtrl.h"

namespace meja {

void RegisterMiniSlot() {
  Navigate().Register<ShowMiniSlotStep>(
      [](const auto& step) { Module<SlotMachinesCtrl>().New(step.holder); });
  Navigate().Register<CloseMiniSlotStep>([](const auto&) { Module<SlotMachinesCtrl>().Close(); });
}

}  // namespace meja
