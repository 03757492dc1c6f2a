/*
 * Draws the hit lines over the reels and keeps their line objects for reuse. DrawLines takes an
 * object from LineAt and a path from LinePoints for each hit; afterwards SetLineActive shows or
 * hides the same object by the same position.
 */
#include "GameSlotMachines/LinesControl.h"

#include "GameSlotMachines/GameSlotConfig.h"
#include "GameSlotMachines/PayLines.h"
#include "Host/Runtime/Client.h"
#include "Host/Runtime/Random.h"
#include "Host/Scene/DrawLine.h"
#include "Host/Scene/ViewManager.h"

namespace meja::slot {
namespace {

constexpr auto kLinePrefab = "SlotPayLine";

}  // namespace

LinesControl::LinesControl(TableCtrl& table, Node layer) : TableControl(table), layer_(layer) {
  // The layer's own line must stay first: LineAt reads its parent, name and position for the
  // copies.
  lines_.push_back(layer.Child("Line"));
  Reset();
}

Task LinesControl::DrawLines(std::vector<HitLine> lines) {
  if (lines.empty()) co_return;
  Random& random = Module<Random>();
  for (int position = 0; position < static_cast<int>(lines.size()); ++position) {
    const Color color = kColors[random.Int(0, static_cast<int>(kColors.size()) - 1)];
    DrawLine(LineAt(position), kDrawSeconds, LinePoints(lines[position].line), color);
    co_await Seconds(kLineSeconds);
  }
  co_await Seconds(kAfterLinesSeconds);
}

void LinesControl::SetLineActive(int position, bool isActive) {
  if (position >= 0 && position < static_cast<int>(lines_.size())) {
    lines_[position].SetActive(isActive);
  }
}

void LinesControl::Reset() {
  for (const Node& line : lines_) {
    line.KillTweens();
    line.SetActive(false);
  }
}

std::vector<Vec2> LinesControl::LinePoints(int line) {
  if (line < 1 || line > kLines) return {};
  std::vector<Vec2> points;
  for (const int cell : LineCells(line)) {
    // Cells count from 1 and y runs up: row 3 of column 2 gives one column spacing right and two
    // row spacings down.
    points.push_back({(ColumnOf(cell) - 1) * GameSlotConfig::columnSpacing,
                      -(RowOf(cell) - 1) * GameSlotConfig::rowSpacing});
  }
  points.insert(points.begin(), points.front() - Vec2{kLeadLength, 0});
  points.push_back(points.back() + Vec2{kLeadLength, 0});
  return points;
}

Node LinesControl::LineAt(int position) {
  // Fills the gap up to `position`: with one line there, position 2 makes two copies, at depths 1
  // and 2.
  while (static_cast<int>(lines_.size()) <= position) {
    const Node copy = viewMgr().CreatePrefab(kLinePrefab, lines_.front().Parent());
    copy.SetName(lines_.front().Name());
    copy.SetLocalPosition(lines_.front().LocalPosition());
    copy.SetActive(false);
    copy.SetDepth(static_cast<int>(lines_.size()));
    lines_.push_back(copy);
  }
  return lines_[position];
}

}  // namespace meja::slot
