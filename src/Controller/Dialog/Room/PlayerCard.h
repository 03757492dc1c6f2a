// The public face of a player at the table: photo, name, level, money and record.
#pragma once

#include "Controller/CurrentGame.h"
#include "View/Dialog/Room/GameBoxView.h"

namespace meja {

// In percent, rounded up; 0 without a game played.
int WinRate(int64_t won, int64_t total);

void ShowPlayerCard(const PlayerCardView& card, const SeatPlayer& player, GameType game);

}  // namespace meja
