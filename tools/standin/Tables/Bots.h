// How a bot plays: well enough to make a hand worth watching.
#pragma once

#include <string_view>

#include "Host/Runtime/Random.h"
#include "standin/Tables/Seat.h"

namespace meja::standin {

// `promise` says from 0 to 1 how good its cards look. A raise is a whole number of least bets.
Move ChooseBotMove(const Offer& offer, double promise, int64_t leastBet, Random& random);
double BotThinkSeconds(Random& random);
// The props that a table lets fly, and how long its bots keep silent between two remarks.
inline constexpr int kLastPaidProp = 7;  // Those after it are free, and for VIPs only.
inline constexpr int kLastProp = 10;
inline constexpr int kMostPropsAtOnce = 10;
inline constexpr double kLeastSilence = 15;
inline constexpr double kMostSilence = 45;

// What a bot says at a table, in English, or the expression that it shows.
std::string_view BotLine(Random& random);
int BotExpression(Random& random);

}  // namespace meja::standin
