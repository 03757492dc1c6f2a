// The order of a game list that sorts itself: how it is stored, and where it puts the buttons.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Common/GameType.h"
#include "Host/Scene/Geometry.h"

namespace meja {

using GameOrder = std::vector<GameType>;

GameOrder MovedToFront(GameOrder order, GameType game);
// "9/8/14/".
std::string OrderText(const GameOrder& order);
// The stored order if it names exactly the games of `current`, else `current`.
GameOrder RestoredOrder(const GameOrder& current, std::string_view stored);
// Two rows, filled column by column; the index counts from 0.
Vec2 SortedPlace(int index);

}  // namespace meja
