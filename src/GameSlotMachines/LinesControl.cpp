#include "GameSlotMachines/LinesControl.h"

namespace meja::slot {

LinesControl::LinesControl(TableCtrl& table, Node layer) : TableControl(table), layer_(layer) {}

Task LinesControl::DrawLines(std::vector<HitLine> /*lines*/) { co_return; }

void LinesControl::SetLineActive(int /*position*/, bool /*isActive*/) {}

void LinesControl::Reset() {}

}  // namespace meja::slot
