#include "Common/GameType.h"

#include "Host/Scene/ResourceManager.h"

namespace meja {
namespace {

using enum GameType;

struct GameRow {
  GameType type;
  TextKey name;
  bool hasDealer;
};

constexpr GameRow kGames[] = {
    {BigSmall, TextKey{"骰宝"}, true},
    {Game4A, TextKey{"比牌"}, false},
    {Game99, TextKey{"QiuQiu"}, true},
    {GameGaple, TextKey{"Gaple"}, false},
    {Game99H, TextKey{"QiuQiu百人场"}, true},
    {ExtendH, TextKey{"鱼虾蟹-百人场"}, true},
    {GameSusun, TextKey{"十三张"}, false},
    {GameRemi, TextKey{"Remi"}, false},
    {GamePoker, TextKey{"德州扑克"}, true},
    {GameSamgong, TextKey{"三公"}, true},
    {GameSakongH, TextKey{"三公百人场"}, true},
    {Game99Sng, TextKey{"QiuQiu SNG场"}, true},
    {GamePokerSng, TextKey{"德州扑克SNG场"}, true},
    {GameGapleNew, TextKey{"Gaple"}, false},
    {GameSlotMachines, TextKey{"老虎机"}, false},
};

const GameRow* RowOf(GameType type) {
  for (const GameRow& row : kGames) {
    if (row.type == type) return &row;
  }
  return nullptr;
}

}  // namespace

std::string GameName(GameType type) {
  const GameRow* row = RowOf(type);
  return row ? _txt(row->name) : std::string();
}

bool HasDealerGame(GameType type) {
  const GameRow* row = RowOf(type);
  return row && row->hasDealer;
}

}  // namespace meja
