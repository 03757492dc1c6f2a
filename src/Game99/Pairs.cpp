/*
 * Works out pair points, hand names and trial pairings from plain numbers, keeping no state, so
 * the results depend on the arguments alone.
 */
#include "Game99/Pairs.h"

#include "GameBase/DominoTile.h"

namespace meja::game99 {

std::optional<int> PairPoint(const std::vector<int>& codes, int pair) {
  if (std::ssize(codes) < 2 * pair + 2) return {};
  const std::optional<TilePips> first = DecodeTile(codes[2 * pair]);
  const std::optional<TilePips> second = DecodeTile(codes[2 * pair + 1]);
  if (!first || !second) return {};
  // Only the last digit of the sum counts: tiles of 6 and 5 pips make 11, which is 1 point.
  return (first->sum() + second->sum()) % (kBestPoint + 1);
}

std::string_view HandName(int pokerType) {
  constexpr std::string_view kNames[] = {"QIUQIU", "Bigcard", "Smallcard", "Twincards",
                                         "Sixdevils"};
  // Names begin just above kPlainHand: 11 is QIUQIU and 15 is Sixdevils, while 10 and 16 give an
  // empty name.
  if (pokerType <= kPlainHand || pokerType > kPlainHand + std::ssize(kNames)) return {};
  return kNames[pokerType - kPlainHand - 1];
}

std::vector<int> NextPairing(std::vector<int> codes, int tapsSoFar) {
  // Even taps swap the last two tiles, odd taps the outer two: abc, acb, bca, bac, cab, cba, then
  // abc again.
  std::swap(codes.at(tapsSoFar % 2 == 0 ? 1 : 0), codes.at(2));
  return codes;
}

}  // namespace meja::game99
