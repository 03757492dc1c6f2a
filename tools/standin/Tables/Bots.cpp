#include "standin/Tables/Bots.h"

#include <algorithm>

namespace meja::standin {
namespace {

constexpr double kMood = 0.2;  // How far a bot misjudges its cards, either way.
constexpr double kShovesAbove = 1.08;
constexpr double kRaisesAbove = 0.8;
constexpr double kCallsAbove = 0.22;
constexpr double kFearOfLoss = 0.55;  // What a call of all its chips takes off a bot's nerve.

constexpr int kPondersOneIn = 8;
constexpr double kQuickest = 0.8;
constexpr double kUsualAtMost = 2.4;
constexpr double kSlowest = 6;

constexpr int kBotExpressions = 8;
// In English; each player reads them in his own language (Wording.cpp).
constexpr const char* kBotLines[] = {
    "Hello, everyone!", "Wish me luck",   "Oh no, what cards", "Great!",    "Come on, hurry up",
    "One more round?",  "Good luck, all", "This one is mine",  "Nice hand", "Well played"};

}  // namespace

Move ChooseBotMove(const Offer& offer, double promise, int64_t leastBet, Random& random) {
  const double risk =
      static_cast<double>(offer.call) / static_cast<double>(std::max<int64_t>(offer.chips, 1));
  const double nerve = promise + random.Real(-kMood, kMood) - risk * kFearOfLoss;
  if (nerve > kShovesAbove) return {Move::AllIn};
  if (nerve > kRaisesAbove) {
    const int64_t quartersOfPot = random.Int(1, 3);
    return {Move::Raise, offer.call + offer.pot * quartersOfPot / 4 / leastBet * leastBet};
  }
  const bool isCommitted = offer.chips <= leastBet;
  return {offer.call == 0 || isCommitted || nerve > kCallsAbove ? Move::Call : Move::Fold};
}

double BotThinkSeconds(Random& random) {
  return random.Real(kQuickest, random.Int(1, kPondersOneIn) == 1 ? kSlowest : kUsualAtMost);
}

std::string_view BotLine(Random& random) {
  return kBotLines[random.Int(0, std::ssize(kBotLines) - 1)];
}

int BotExpression(Random& random) { return random.Int(1, kBotExpressions); }

}  // namespace meja::standin
