/*
 * Finds the display names of hand types and quick raises through one helper, NameOf, which checks
 * the range and gives an empty string for a number outside the list.
 */
#include "GamePoker/Names.h"

#include <span>

#include "Host/Scene/ResourceManager.h"
#include "Net/Proto/RoomServerBetting.pb.h"

namespace meja::poker {
namespace {

std::string NameOf(int number, int first, std::span<const TextKey> names) {
  return number >= first && number - first < std::ssize(names) ? _txt(names[number - first]) : "";
}

}  // namespace

std::string GetPokerTypeText(int pokerType) {
  // The order is the code: 5 is 同花 and 7 is 四条, the same numbers at which EffectControl changes
  // its effect.
  constexpr TextKey kNames[] = {
      TextKey{"高牌"}, TextKey{"一对"}, TextKey{"两对"}, TextKey{"三条"},   TextKey{"顺子"},
      TextKey{"同花"}, TextKey{"葫芦"}, TextKey{"四条"}, TextKey{"同花顺"}, TextKey{"皇家同花顺"}};
  return NameOf(pokerType, 0, kNames);
}

std::string QuickRaiseName(int content) {
  constexpr TextKey kNames[] = {TextKey{"1/3底池"}, TextKey{"1/2底池"}, TextKey{"2/3底池"},
                                TextKey{"1×底池"},  TextKey{"3×底池"},  TextKey{"1×大盲"},
                                TextKey{"2×大盲"},  TextKey{"5×大盲"}};
  // The codes are read as running on without gaps from SHOW_CONT_13POND, so the next one up gives
  // 1/2底池.
  return NameOf(content, SHOW_CONT_13POND, kNames);
}

}  // namespace meja::poker
