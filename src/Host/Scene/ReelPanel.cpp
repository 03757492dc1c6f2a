/*
 * Moves each column by a single number, its offset in rows, from which the place of every cell is
 * worked out. Bind collects the cells, PlayEndlessWrapAnim sets a column scrolling, and
 * StopEndlessWrapAnim picks the offset to land on. Step then takes the column through landing and
 * settling to Rest. Keep holds one frame callback for all columns while at least one moves.
 * Handlers are called from Move when a cell wraps round, and from Rest for every cell.
 */
#include "Host/Scene/ReelPanel.h"

#include <cmath>
#include <string>

namespace meja {
namespace {

// A column that is told to stop while it stands still comes in at this pace.
constexpr double kLeastRowsPerSecond = 8;

// Which time round the column a cell is on: it changes whenever the cell comes in again.
double Lap(int cell, double offset, int cells) { return std::floor((cell + offset + 1) / cells); }

// From -1 (waiting above row 1) to the rows, in rows below row 1.
double PlaceOf(int cell, double offset, int cells) {
  // fmod keeps the sign of its first argument, hence the correction below. With 4 cells at offset
  // 0, cell 0 gets place 0 (row 1) and cell 3 gets -1, waiting above. At offset -2, cell 0 gives
  // -1, corrected to 3, which is place 2 (row 3).
  const double place = std::fmod(cell + offset + 1, cells);
  return (place < 0 ? place + cells : place) - 1;
}

}  // namespace

void ReelPanel::Bind(Node panel, int columns) {
  // Stops the stepping before the columns it works on are replaced.
  frames_.Clear();
  panel_ = panel;
  columns_.clear();
  columns_.reserve(columns);
  for (int number = 1; number <= columns; ++number) {
    Column& column = columns_.emplace_back();
    column.node = panel.Child("Column_" + std::to_string(number));
    for (int index = 0;; ++index) {
      const Node cell = column.node.Find("Item_" + std::to_string(index));
      if (!cell) break;
      column.cells.push_back(cell);
    }
    // The column stays in the list, so the numbers of those after it still fit;
    // PlayEndlessWrapAnim refuses to run it.
    if (column.cells.size() < 3) continue;  // Less than two rows and the one above: no reel.
    column.top = column.cells[0].LocalPosition();
    column.pitch = column.top.y - column.cells[1].LocalPosition().y;
    // Written as a negation so that NaN is caught too. The pitch is a divisor in
    // SetEndlessWrapSpeed and must be above 0.
    if (!(column.pitch > 0)) column.pitch = 1;
    Place(column);
  }
}

// Only the first column is counted, less the cell that waits above.
int ReelPanel::Rows() const {
  return columns_.empty() ? 0 : static_cast<int>(columns_.front().cells.size()) - 1;
}

Node ReelPanel::Cell(int column, int wrapIndex) const {
  const Column* found = Find(column);
  if (!found || wrapIndex < 0 || wrapIndex >= static_cast<int>(found->cells.size())) return {};
  return found->cells[wrapIndex];
}

void ReelPanel::AddEndlessWrapUpdateItemEvent(int column, Scope& scope, ItemHandler handler) {
  if (Column* found = Find(column)) found->handler = {scope, std::move(handler)};
}

void ReelPanel::PlayEndlessWrapAnim(int column, double speed) {
  Column* found = Find(column);
  if (!found || found->cells.size() < 3) return;
  // Comes before the speed, which SetEndlessWrapSpeed ignores for a resting or settling column. A
  // column that is landing goes back to scrolling.
  found->motion = Motion::Scrolling;
  SetEndlessWrapSpeed(column, speed);
  Keep();
}

void ReelPanel::SetEndlessWrapSpeed(int column, double speed) {
  Column* found = Find(column);
  // A settling column keeps its speed because Step reads from its sign on which side of the
  // landing the column swings back.
  if (!found || found->motion == Motion::Resting || found->motion == Motion::Settling) return;
  // A speed of -600 with a pitch of 150 gives 4 rows a second downwards.
  const double rowsPerSecond = -speed / found->pitch;
  // A landing keeps its way: only the pace changes.
  found->speed = found->motion == Motion::Landing
                     ? std::copysign(std::abs(rowsPerSecond), found->landing - found->offset)
                     : rowsPerSecond;
}

void ReelPanel::StopEndlessWrapAnim(int column) {
  Column* found = Find(column);
  // A second stop during the landing changes nothing, so it cannot push the landing further away.
  if (!found || found->motion != Motion::Scrolling) return;
  Column& reel = *found;
  // The landing is a multiple of the cell count, which puts cell 0 in row 1, and lies more than
  // `rows` away. With 4 cells at offset 5.5, going down gives 4 * (floor(8.5 / 4) + 1) = 12, and
  // going up gives 4 * (ceil(2.5 / 4) - 1) = 0.
  const int cells = static_cast<int>(reel.cells.size());
  const int rows = cells - 1;
  if (reel.speed == 0) reel.speed = kLeastRowsPerSecond;
  // Far enough that every cell of rows 1 to `rows` comes in once more, drawn for the stop.
  reel.landing = reel.speed > 0 ? cells * (std::floor((reel.offset + rows) / cells) + 1)
                                : cells * (std::ceil((reel.offset - rows) / cells) - 1);
  reel.motion = Motion::Landing;
}

bool ReelPanel::IsMoving(int column) const {
  const Column* found = Find(column);
  return found && found->motion != Motion::Resting;
}

void ReelPanel::SetCustomTextureMask(int row, int column, bool shows) {
  if (const Column* found = Find(column)) {
    found->node.Find("Cover_" + std::to_string(row)).SetActive(!shows);
  }
}

void ReelPanel::ResetCustomTextureMask() {
  for (const Column& column : columns_) {
    for (int row = 1; row < static_cast<int>(column.cells.size()); ++row) {
      column.node.Find("Cover_" + std::to_string(row)).SetActive(false);
    }
  }
}

ReelPanel::Column* ReelPanel::Find(int column) {
  return column >= 1 && column <= Columns() ? &columns_[column - 1] : nullptr;
}

const ReelPanel::Column* ReelPanel::Find(int column) const {
  return column >= 1 && column <= Columns() ? &columns_[column - 1] : nullptr;
}

void ReelPanel::Step(double elapsed) {
  for (Column& column : columns_) {
    switch (column.motion) {
      case Motion::Resting:
        break;
      case Motion::Scrolling:
        Move(column, column.offset + column.speed * elapsed);
        break;
      case Motion::Landing: {
        // The column first runs past its landing by kSettleRows: to 12.12 for a landing at 12
        // going down.
        const double beyond = column.landing + std::copysign(kSettleRows, column.speed);
        const double step = column.speed * elapsed;
        // Compares sizes, so it holds both ways, and a long frame is cut off at `beyond`. From
        // 11.9 at 8 rows a second, 0.05 s would be 0.4 rows with 0.22 left, so the settling
        // starts.
        if (std::abs(step) < std::abs(beyond - column.offset)) {
          Move(column, column.offset + step);
        } else {
          Move(column, beyond);
          column.motion = Motion::Settling;
          column.settled = 0;
        }
        break;
      }
      case Motion::Settling: {
        column.settled += elapsed;
        const double t = std::min(1.0, column.settled / kSettleSeconds);
        const double back = (1 - t) * (1 - t);  // Eases out into its place.
        Move(column, column.landing + std::copysign(kSettleRows, column.speed) * back);
        if (t >= 1) Rest(column);
        break;
      }
    }
  }
  Keep();
}

// All cells are placed before a handler runs, so a handler finds them where they now stand. With 4
// cells, moving from offset 0 to 1 takes the lap of cell 2 from 0 to 1, and only its handler call
// is made. A cell that wraps more than once in a frame is still reported once.
void ReelPanel::Move(Column& column, double offset) {
  const int cells = static_cast<int>(column.cells.size());
  const double before = column.offset;
  column.offset = offset;
  Place(column);
  for (int cell = 0; cell < cells; ++cell) {
    if (Lap(cell, before, cells) != Lap(cell, offset, cells)) {
      column.handler(column.cells[cell], cell, kScrolling);
    }
  }
}

void ReelPanel::Place(const Column& column) const {
  const int cells = static_cast<int>(column.cells.size());
  for (int cell = 0; cell < cells; ++cell) {
    const double place = PlaceOf(cell, column.offset, cells);
    column.cells[cell].SetLocalPosition({column.top.x, column.top.y - place * column.pitch});
  }
}

void ReelPanel::Rest(Column& column) {
  column.motion = Motion::Resting;
  column.speed = 0;
  // Set directly and not through Move, which would take the jump back to 0 for cells coming in
  // again.
  column.offset = 0;  // The same places as the landing, which is a whole number of turns.
  Place(column);
  for (int cell = 0; cell < static_cast<int>(column.cells.size()); ++cell) {
    column.handler(column.cells[cell], cell, kAtRest);
  }
}

void ReelPanel::Keep() {
  bool moving = false;
  for (const Column& column : columns_) moving = moving || column.motion != Motion::Resting;
  if (!moving) {
    // Reached from Step as well, so the callback ends in the step in which the last column comes
    // to rest.
    frames_.Clear();
  } else if (frames_.IsEmpty()) {
    // Added only when there is none: a second callback would step every column twice a frame.
    frames_.Every(0, [this](double elapsed) { Step(elapsed); });
  }
}

}  // namespace meja
