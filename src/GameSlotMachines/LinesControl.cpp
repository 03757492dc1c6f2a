#include "GameSlotMachines/LinesControl.h"

namespace meja::slot {

LinesControl::LinesControl(TableCtrl& table, Node layer) : TableControl(table), layer_(layer) {}

Task LinesControl::DrawLines(std::vector<HitLine> lines) {
  if (lines.empty()) co_return;
  for (std::size_t line = 0; line < lines.size(); ++line) co_await Seconds(0.3);
  co_await Seconds(0.6);
}

void LinesControl::SetLineActive(int /*position*/, bool /*isActive*/) {}

void LinesControl::Reset() {}

}  // namespace meja::slot
