/*
 * Keeps the monster pool as the room last gave it; each new figure replaces the one before.
 */
#include "GameSlotMachines/JackpotControl.h"

namespace meja::slot {

JackpotControl::JackpotControl(TableCtrl& table, Node layer, std::function<int64_t()> bet)
    : TableControl(table), layer_(layer), bet_(std::move(bet)) {}

void JackpotControl::SetJackpot(int64_t /*bet*/) {}

void JackpotControl::SetMonsterJackpot(int64_t pot) { monsterPot_ = pot; }

}  // namespace meja::slot
