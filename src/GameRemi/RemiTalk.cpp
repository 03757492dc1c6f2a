/*
 * Registers the rules screen of Remi with the view that kMenu names.
 */
#include "GameRemi/RemiTalk.h"

#include "Common/Destinations/Games.h"
#include "GameBase/RulesBox.h"

namespace meja::remi {

void RegisterRemiRules() { RegisterRulesScreen<GameType::GameRemi>(kMenu.rulesView); }

}  // namespace meja::remi
