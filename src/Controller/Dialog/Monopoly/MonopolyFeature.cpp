/*
 * Ties MonopolyScreen to the dice board: navigating there calls New on the MonopolyCtrl module.
 */
#include "Controller/Dialog/Monopoly/MonopolyFeature.h"

#include "Common/Destinations/Rewards.h"
#include "Controller/Dialog/Monopoly/MonopolyCtrl.h"

namespace meja {

void RegisterMonopoly() {
  Navigate().Register<MonopolyScreen>([](const auto&) { Module<MonopolyCtrl>().New(); });
}

}  // namespace meja
