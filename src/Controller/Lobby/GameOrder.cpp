/*
 * Reorders a list of games, converts it to and from text, and works out where each position stands
 * on screen.
 */
#include "Controller/Lobby/GameOrder.h"

#include <algorithm>

#include "Common/Functions.h"

namespace meja {

GameOrder MovedToFront(GameOrder order, GameType game) {
  // A game that is not in the order is not added, so the set of games stays the same.
  if (std::erase(order, game) > 0) order.insert(order.begin(), game);
  return order;
}

std::string OrderText(const GameOrder& order) {
  std::string text;
  for (const GameType game : order) text += std::to_string(GameId(game)) + "/";
  return text;
}

GameOrder RestoredOrder(const GameOrder& current, std::string_view stored) {
  GameOrder order;
  for (const std::string& piece : split(stored, "/")) {
    order.push_back(ToGameType(static_cast<int>(ToInteger(piece).value_or(-1))));
  }
  // A missing, extra or doubled game makes the whole stored order invalid.
  return std::ranges::is_permutation(order, current) ? order : current;
}

Vec2 SortedPlace(int index) {
  constexpr double kFirstX = 97;
  constexpr double kColumnWidth = 246;
  constexpr double kRowY[] = {103, -100};
  const int column = index / 2;
  // Index 3 is column 1 in the second row: x = 97 + 246 = 343, y = -100.
  return {kFirstX + kColumnWidth * column, kRowY[index % 2]};
}

}  // namespace meja
