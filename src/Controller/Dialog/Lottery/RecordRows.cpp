/*
 * Sorts drawn entries for display, picks the button for each prize state and formats code lists,
 * as free functions that leave their inputs unchanged.
 */
#include "Controller/Dialog/Lottery/RecordRows.h"

#include <algorithm>

#include "Common/Functions.h"
#include "Controller/Dialog/Lottery/LotteryItem.h"
#include "Host/Scene/Markup.h"

namespace meja::lottery {
namespace {

constexpr int kCodesALine = 4;

}  // namespace

std::vector<Json> OrderDrawnEntries(const std::vector<Json>& list) {
  std::vector<Json> unclaimed;
  std::vector<Json> others;
  for (const Json& entry : list) {
    (entry["sts"].Int() == kUnclaimed ? unclaimed : others).push_back(entry);
  }
  std::reverse(unclaimed.begin(), unclaimed.end());
  unclaimed.insert(unclaimed.end(), others.begin(), others.end());
  return unclaimed;
}

AwardLook AwardLookOf(int sts) {
  if (sts == kNotWon) return {Format("[FFFFFF]%s[-]", _txt("未中奖")), false, false, "plain"};
  if (sts == kUnclaimed) return {Format("[994433FF]%s[-]", _txt("领取奖励")), true, true, "gold"};
  // Every status other than 0 and 1 ends here, unknown ones included.
  return {Format("[4a1e01]%s[-]", _txt("中奖已领取")), false, false, "grey"};
}

// Rounds up: 5 codes give (5 + 3) / 4 = 2 lines.
int CodeLines(int count) { return count <= 0 ? 0 : (count + kCodesALine - 1) / kCodesALine; }

std::string CodeText(const Json& code, const std::vector<Json>& winning) {
  // Escaped before the colour is added, so brackets inside a code cannot be read as markup.
  const std::string text = EscapeMarkup(code.Text());
  const bool isWinning = std::any_of(winning.begin(), winning.end(),
                                     [&](const Json& won) { return SameKey(won, code); });
  return isWinning ? Format("[9C4A0CFF] %s [-]", text) : text;
}

}  // namespace meja::lottery
