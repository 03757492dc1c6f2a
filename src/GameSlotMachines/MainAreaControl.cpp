#include "GameSlotMachines/MainAreaControl.h"

#include <algorithm>

namespace meja::slot {
namespace {

// The reels' own times, until the reels are drawn.
constexpr double kColumnSeconds = 0.2;
constexpr double kWildSeconds = 1.2;
constexpr double kHitLineSeconds = 1.5;
constexpr double kCollectSeconds = 1.3;

bool IsCoin(const SlotCell& cell) { return cell.symbol >= 11 && cell.symbol <= 13; }

}  // namespace

MainAreaControl::MainAreaControl(TableCtrl& table, Node layer)
    : TableControl(table), layer_(layer) {}

void MainAreaControl::Reset(bool /*clearSticky*/) {}

Task MainAreaControl::PlayScrollAnim(bool /*freeSpin*/) {
  for (int column = 0; column < kColumns; ++column) co_await Seconds(kColumnSeconds);
}

Task MainAreaControl::StopAnimAndUpdateData(std::vector<SlotCell> cells,
                                            std::vector<HitLine> lines) {
  cells_ = std::move(cells);
  lines_ = std::move(lines);
  for (int column = 0; column < kColumns; ++column) co_await Seconds(kColumnSeconds);
}

bool MainAreaControl::HasFiveHit() const {
  return std::ranges::any_of(lines_, [this](const HitLine& line) {
    if (line.count != kColumns || cells_.size() != kCells) return false;
    int symbol = 0;
    for (const int cell : LineCells(line.line)) {
      const int shown = cells_[cell - 1].symbol;
      if (shown == 10) continue;
      if (symbol != 0 && shown != symbol) return false;
      symbol = shown;
    }
    return true;
  });
}

Task MainAreaControl::PlayWildAnim() {
  if (std::ranges::any_of(cells_, [](const SlotCell& cell) { return cell.symbol == 10; })) {
    co_await Seconds(kWildSeconds);
  }
}

Task MainAreaControl::PlayHitItemAnim(bool once) {
  if (lines_.empty()) co_return;
  do {
    for (std::size_t line = 0; line < lines_.size(); ++line) co_await Seconds(kHitLineSeconds);
  } while (!once);
}

void MainAreaControl::UpdateFreeSpinView() {}

Task MainAreaControl::PlayFreeSpinResultAnim() {
  for (const SlotCell& cell : cells_) {
    if (IsCoin(cell)) co_await Seconds(kCollectSeconds);
  }
}

void MainAreaControl::SetLastWinMoney(int64_t /*from*/, int64_t /*to*/, double /*seconds*/) {}

}  // namespace meja::slot
