// Taps, signals, scrolling and rows.
#include <fmt/core.h>

#include "Host/Runtime/Log.h"
#include "Host/Scene/Internal/Stage.h"
#include "Host/Scene/Internal/TouchArea.h"

namespace meja {
namespace {

// Links the signal to a new relay that the item owns, or returns null when no signal has the name.
// The match ignores parameters, and since Fire takes none, the signal's arguments are dropped.
SignalRelay* ConnectRelay(QQuickItem* item, const char* signal) {
  const QMetaObject* type = item->metaObject();
  // Inherited methods come first in a meta-object, so going backwards finds the most derived
  // type's signal.
  for (int i = type->methodCount() - 1; i >= 0; --i) {
    if (type->method(i).methodType() != QMetaMethod::Signal || type->method(i).name() != signal) {
      continue;
    }
    auto* relay = new SignalRelay(item);
    const QMetaObject& relayType = SignalRelay::staticMetaObject;
    QObject::connect(item, type->method(i), relay,
                     relayType.method(relayType.indexOfSlot("Fire()")));
    return relay;
  }
  return nullptr;
}

}  // namespace

void Node::AddClick(Scope& scope, std::function<void()> handler) const {
  if (*this) TouchArea::For(state_->item).click = {scope, std::move(handler)};
}

void Node::RemoveClick() const {
  if (!*this) return;
  // Without a touch area there is no handler to remove.
  if (TouchArea* area = TouchArea::Of(state_->item)) area->click = {};
}

void Node::AddPress(Scope& scope, std::function<void(bool)> handler) const {
  if (*this) TouchArea::For(state_->item).press = {scope, std::move(handler)};
}

void Node::AddDragOver(Scope& scope, std::function<void()> handler) const {
  if (*this) TouchArea::For(state_->item).dragOver = {scope, std::move(handler)};
}

void Node::AddDragEvent(Scope& scope, std::function<void(bool)> handler) const {
  if (*this) TouchArea::For(state_->item).drag = {scope, std::move(handler)};
}

void Node::RemoveDragEvent() const {
  if (!*this) return;
  if (TouchArea* area = TouchArea::Of(state_->item)) area->drag = {};
}

void Node::On(const char* signal, Scope& scope, std::function<void()> handler) const {
  if (!*this) return;
  // Each signal gets one relay, and a later call only swaps its handler; a second connection would
  // run the handler twice. An unknown signal stores nothing, so the next attempt is logged again.
  if (!state_->relays.contains(signal)) {
    SignalRelay* relay = ConnectRelay(state_->item, signal);
    if (!relay) return LogFault(fmt::format("\"{}\" has no signal {}", Name(), signal));
    state_->relays.emplace(signal, relay);
  }
  state_->relays[signal]->handler = {scope, std::move(handler)};
}

void Node::ResetScroll() const { SetScrollOffset({}); }

Vec2 Node::ScrollOffset() const {
  // Qt may shift the origin of a list's content as it learns the sizes of the rows, so contentY
  // alone is no fixed measure. With contentY 130 and originY -20 the offset is 150.
  return {Get("contentX").Number() - Get("originX").Number(),
          Get("contentY").Number() - Get("originY").Number()};
}

void Node::SetScrollOffset(Vec2 offset) const {
  Set("contentX", offset.x + Get("originX").Number());
  Set("contentY", offset.y + Get("originY").Number());
}

bool Node::IsScrollViewBottomBound() const {
  constexpr double kNearEnough = 4;
  // With content 1000 high in a view of 400, this holds from an offset of 596. Content shorter
  // than the view counts as at the bottom even when unscrolled.
  return *this && ScrollOffset().y + Size().y + kNearEnough >= Get("contentHeight").Number();
}

void Node::AddDragStartedEvent(Scope& scope, std::function<void()> handler) const {
  On("movementStarted", scope, std::move(handler));
}

void Node::AddStoppedMovingEvent(Scope& scope, std::function<void()> handler) const {
  On("movementEnded", scope, std::move(handler));
}

namespace {

// Rows that are on their way out must not be filled from the new, perhaps shorter, list.
Callback<Node, int> FillOf(Scope& scope, std::size_t count, std::function<void(Node, int)> fill) {
  // With a count of 3, indexes 0 to 2 are drawn, while -1 and 3 are skipped. An empty `fill` draws
  // nothing.
  return {scope, [count, fill = std::move(fill)](Node row, int index) {
            if (index >= 0 && static_cast<std::size_t>(index) < count && fill) fill(row, index);
          }};
}

}  // namespace

void Node::SetRows(Scope& scope, std::size_t count, std::function<void(Node, int)> fill) const {
  if (!*this) return;
  // Set before the list is told, so that any row drawn during the call already uses the new
  // `fill`.
  state_->fillRow = FillOf(scope, count, std::move(fill));
  QMetaObject::invokeMethod(state_->item, "setRowCount", Q_ARG(QVariant, static_cast<int>(count)));
}

void Node::RemoveRow(Scope& scope, int index, std::size_t count,
                     std::function<void(Node, int)> fill, double seconds) const {
  if (!*this) return;
  // `count` is the length after the removal: taking one of 5 rows away passes 4, and a row still
  // at index 4 is left as it was.
  state_->fillRow = FillOf(scope, count, std::move(fill));
  QMetaObject::invokeMethod(state_->item, "removeRow", Q_ARG(QVariant, index),
                            Q_ARG(QVariant, seconds));
}

void Node::ClearRows() const {
  // A scope that ends with this call is enough, because a count of 0 lets no index through to a
  // `fill`.
  Scope unused;
  SetRows(unused, 0, {});
}

std::vector<Node> Node::MakeRows(std::size_t count) const {
  if (!*this) return {};
  // Children lists named widgets only, so an unnamed item in the grid is not itself destroyed.
  for (const Node& old : Children()) old.Destroy();
  auto* row = state_->item->property("row").value<QQmlComponent*>();
  if (!row) LogFault(fmt::format("\"{}\" has no row template", Name()));
  const std::string rowName = Get("rowName").Text();
  std::vector<Node> rows;
  while (rows.size() < count) {
    rows.push_back(Module<Stage>().Instantiate(row, state_->item));
    // The size is read after the row was added, so numbering starts at 1: "item" gives item1,
    // item2.
    rows.back().SetName(rowName + std::to_string(rows.size()));
  }
  // Lays the rows out now and not just before the next frame, so the caller can read their places
  // at once.
  state_->item->ensurePolished();
  return rows;
}

}  // namespace meja
