/*
 * Turns a game type known only at run time into the RulesScreen type that Navigator is asked with.
 * One switch serves both the question and the opening, so the two agree on which box a game has.
 */
#include "Common/Destinations/Games.h"

namespace meja {
namespace {

using enum GameType;

// The action is called with a different type in each case, so callers pass generic lambdas that
// answer a bool.
template <class Action>
bool WithRules(GameType game, Action action) {
  switch (game) {
    case Game4A:
      return action(RulesScreen<Game4A>{});
    case Game99:
    case Game99Sng:
      return action(RulesScreen<Game99>{});
    case GameGaple:
    case GameGapleNew:
      return action(RulesScreen<GameGaple>{});
    case GameSusun:
      return action(RulesScreen<GameSusun>{});
    case GameRemi:
      return action(RulesScreen<GameRemi>{});
    case GamePoker:
    case GamePokerSng:
      return action(RulesScreen<GamePoker>{});
    case GameSamgong:
      return action(RulesScreen<GameSamgong>{});
    default:
      // A game without a rules box answers false, and the action does not run.
      return false;
  }
}

}  // namespace

bool HasRules(GameType game) {
  return WithRules(game, [](auto request) { return Navigate().Has<decltype(request)>(); });
}

bool OpenRules(GameType game) {
  return WithRules(game, [](auto request) { return Navigate().Open(request); });
}

}  // namespace meja
