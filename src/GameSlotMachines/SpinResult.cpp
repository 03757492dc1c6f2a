/*
 * Copies the server's spin message into a SpinResult in one pass and gives up at the first cell
 * count or line that fails its check, so a caller gets a whole record or none.
 */
#include "GameSlotMachines/SpinResult.h"

#include "Common/Amount.h"

namespace meja::slot {

std::optional<SpinResult> ReadSpinResult(const SpinResultRspMsg& answer) {
  const SlotInfo& info = answer.slot_info();
  if (info.poker_data_size() != kCells) return std::nullopt;
  SpinResult result;
  for (const PokerData& cell : info.poker_data()) {
    result.cells.push_back({.symbol = cell.poker_type(), .value = Amount(cell.value())});
  }
  for (const LineData& line : info.hit_line()) {
    const bool drawable = line.line_number() >= 1 && line.line_number() <= kLines &&
                          line.hit_count() >= 1 && line.hit_count() <= kColumns;
    if (!drawable) return std::nullopt;
    result.lines.push_back({.line = line.line_number(), .count = line.hit_count()});
  }
  result.bet = Amount(info.bet_money());
  // Absent wins stay empty, so a win of 0 can be told from no win sent.
  if (info.has_total_win()) result.totalWin = Amount(info.total_win());
  if (info.has_monster_win()) result.monsterWin = Amount(info.monster_win());
  result.balance = Balance(answer.user_money());
  if (answer.has_monster_pot()) result.monsterPot = Amount(answer.monster_pot());
  // A negative count becomes 0, while an absent one stays empty.
  if (answer.has_freespin_count()) result.freeSpins = std::max(answer.freespin_count(), 0);
  return result;
}

}  // namespace meja::slot
