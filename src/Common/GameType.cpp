/*
 * Answers questions about a game from one constant table, so a game's code, name key and dealer
 * flag stay together in its row. The lookups go through RowOf, and a type without a row, GameLobby
 * included, yields an empty text or false.
 */
#include "Common/GameType.h"

#include "Host/Scene/ResourceManager.h"

namespace meja {
namespace {

using enum GameType;

// The row holds the key of the name, not its translation, so GameName translates at the time of
// the call.
struct GameRow {
  GameType type;
  std::string_view code;
  TextKey name;
  bool hasDealer;
};

// KnownGames returns this order, so a new row goes in by its number. GameGaple and GameGapleNew
// share the name "Gaple", so a name does not identify a game.
constexpr GameRow kGames[] = {
    {BigSmall, "BigSmall", TextKey{"骰宝"}, true},
    {Game4A, "Game4A", TextKey{"比牌"}, false},
    {Game99, "Game99", TextKey{"QiuQiu"}, true},
    {GameGaple, "GameGaple", TextKey{"Gaple"}, false},
    {Game99H, "Game99H", TextKey{"QiuQiu百人场"}, true},
    {ExtendH, "ExtendH", TextKey{"鱼虾蟹-百人场"}, true},
    {GameSusun, "GameSusun", TextKey{"十三张"}, false},
    {GameRemi, "GameRemi", TextKey{"Remi"}, false},
    {GamePoker, "GamePoker", TextKey{"德州扑克"}, true},
    {GameSamgong, "GameSamgong", TextKey{"三公"}, true},
    {GameSakongH, "GameSakongH", TextKey{"三公百人场"}, true},
    {Game99Sng, "Game99Sng", TextKey{"QiuQiu SNG场"}, true},
    {GamePokerSng, "GamePokerSng", TextKey{"德州扑克SNG场"}, true},
    {GameGapleNew, "GameGapleNew", TextKey{"Gaple"}, false},
    {GameSlotMachines, "GameSlotMachines", TextKey{"老虎机"}, false},
};

const GameRow* RowOf(GameType type) {
  for (const GameRow& row : kGames) {
    if (row.type == type) return &row;
  }
  return nullptr;
}

}  // namespace

std::vector<GameType> KnownGames() {
  std::vector<GameType> games;
  for (const GameRow& row : kGames) games.push_back(row.type);
  return games;
}

std::string_view GameCode(GameType type) {
  const GameRow* row = RowOf(type);
  return row ? row->code : std::string_view();
}

std::string GameName(GameType type) {
  const GameRow* row = RowOf(type);
  return row ? _txt(row->name) : std::string();
}

std::string_view GameNameKey(GameType type) {
  const GameRow* row = RowOf(type);
  return row ? row->name.key : std::string_view();
}

bool HasDealerGame(GameType type) {
  const GameRow* row = RowOf(type);
  return row && row->hasDealer;
}

}  // namespace meja
