/*
 * Fills the shared slot values from a login answer and puts them back to their defaults on
 * clearing.
 */
#include "GameSlotMachines/GameSlotConfig.h"

#include "Common/Amount.h"
#include "Host/Runtime/Client.h"

namespace meja::slot {

void GameSlotConfig::InitConfig(const LoginRoomSuccessRepMsg& login) {
  miniMutiple = login.mini_mutiple();
  megaMutiple = login.mega_mutiple();
  monsterMuti = login.monster_muti();
  // A second fill replaces the bet steps instead of appending to them.
  betValueList.clear();
  for (const int64_t bet : login.bet_info()) betValueList.push_back(Amount(bet));
}

void GameSlotConfig::ClearConfig() { *this = {}; }

GameSlotConfig& SlotConfig() { return Module<GameSlotConfig>(); }

}  // namespace meja::slot
