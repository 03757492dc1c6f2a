// The public face of a player at the table: photo, name, level, money and record.
#pragma once

#include "Controller/CurrentGame.h"
#include "View/Dialog/Room/GameBoxView.h"

namespace meja {

// The level, the experience gained inside it of what it takes, and the bar; at the top level the
// bar is full.
void ShowLevel(Node level, Node experience, Node bar, int64_t exp);

// In percent, rounded up; 0 without a game played.
int WinRate(int64_t won, int64_t total);

void ShowPlayerCard(const PlayerCardView& card, const SeatPlayer& player, GameType game);

}  // namespace meja
