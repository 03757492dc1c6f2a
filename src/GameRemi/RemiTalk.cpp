#include "GameRemi/RemiTalk.h"

#include "Common/Destinations/Games.h"
#include "GameBase/RulesBox.h"

namespace meja::remi {

void RegisterRemiRules() {
  Navigate().Register<RulesScreen<GameType::GameRemi>>(
      [](const auto&) { Module<RulesBox>().New({kMenu.rulesView}); });
}

}  // namespace meja::remi
