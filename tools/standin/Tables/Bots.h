// How a bot plays: well enough to make a hand worth watching.
#pragma once

#include <string_view>

#include "Host/Runtime/Random.h"
#include "standin/Tables/Seat.h"

namespace meja::standin {

// `promise` says from 0 to 1 how good its cards look. A raise is a whole number of least bets.
Move ChooseBotMove(const Offer& offer, double promise, int64_t leastBet, Random& random);
double BotThinkSeconds(Random& random);
// What a bot says at a table, or the expression that it shows.
std::string_view BotLine(Random& random);
int BotExpression(Random& random);

}  // namespace meja::standin
