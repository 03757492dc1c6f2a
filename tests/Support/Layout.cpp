#include "Support/Layout.h"

#include <QPolygonF>
#include <QQuickItem>
#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <set>

#include "Host/Scene/Internal/Stage.h"
#include "Host/Scene/Internal/Tweener.h"
#include "Host/Scene/Markup.h"
#include "Support/Window.h"

namespace meja::window {
namespace {

// Less than this is no overlap: texts that only touch, or a rounding of the layout.
constexpr double kTolerance = 1;
// A text this faint is on its way in or out.
constexpr double kFaint = 0.1;

using Quad = std::array<QPointF, 4>;

// A shown widget as the stage draws it.
struct Shape {
  QQuickItem* item;
  QQuickItem* view;
  Quad quad;              // On the stage.
  QRectF seen;            // The part of the stage where it may show, inside the lists that clip it.
  std::size_t order;      // Among the widgets of its view, as they are drawn.
  bool isMoving = false;  // A card on its way passes under what it meets.
  std::vector<QRectF> covers = {};  // The plates drawn over it that nothing shows through.
};

QQuickItem* StageRoot() { return Module<Stage>().root(); }

bool IsText(const QQuickItem* item) { return item->inherits("QQuickText"); }

// Whether the item is of the QML type that a prefab of this name defines, or derives from it.
bool IsOfType(const QQuickItem* item, std::string_view type) {
  for (const QMetaObject* meta = item->metaObject(); meta; meta = meta->superClass()) {
    const std::string_view name = meta->className();
    if (name.starts_with(type) && (name.size() == type.size() || name[type.size()] == '_')) {
      return true;
    }
  }
  return false;
}

bool IsCard(const QQuickItem* item) { return IsOfType(item, "Card") || IsOfType(item, "Tile"); }

bool IsFace(const QQuickItem* item) { return IsOfType(item, "Photo"); }

// A chip draws its amount itself, in its middle.
bool IsChipLabel(const QQuickItem* item) {
  return (IsOfType(item, "Chip") || IsOfType(item, "ChipCard")) &&
         !item->property("caption").toString().isEmpty();
}

bool IsLabel(const QQuickItem* item) {
  return (IsText(item) && !item->property("text").toString().isEmpty()) || IsChipLabel(item);
}

// Whether the item, or an ancestor below `top`, sets the flag.
bool Marks(const QQuickItem* item, const char* flag, const QQuickItem* top) {
  for (; item && item != top; item = item->parentItem()) {
    if (item->property(flag).toBool()) return true;
  }
  return false;
}

double Opacity(const QQuickItem* item) {
  double opacity = 1;
  for (; item; item = item->parentItem()) opacity *= item->opacity();
  return opacity;
}

Quad QuadOf(const QQuickItem* item, const QRectF& box) {
  const QQuickItem* root = StageRoot();
  return {item->mapToItem(root, box.topLeft()), item->mapToItem(root, box.topRight()),
          item->mapToItem(root, box.bottomRight()), item->mapToItem(root, box.bottomLeft())};
}

QRectF Bounds(const Quad& quad) {
  QPolygonF polygon;
  for (const QPointF& corner : quad) polygon << corner;
  return polygon.boundingRect();
}

double Area(const Quad& quad) {
  double twice = 0;
  for (int corner = 0; corner < 4; ++corner) {
    const QPointF& a = quad[corner];
    const QPointF& b = quad[(corner + 1) % 4];
    twice += a.x() * b.y() - b.x() * a.y();
  }
  return std::abs(twice) / 2;
}

// The box that a widget draws in: a text's ink, or else the whole widget. A line of text is some
// 1.36 times as high as its font, with room above the highest accent and below the lowest tail
// that the glyphs rarely fill, so that lines one above the other touch without running together.
QRectF DrawnBox(const QQuickItem* item) {
  // The middle of a chip, where it writes its amount, and the square within a round photo.
  constexpr double kChipMiddle = 0.6;
  constexpr double kWithinRound = 0.7;
  const bool isChip = IsChipLabel(item);
  if (isChip || IsFace(item)) {
    const QSizeF middle = item->size() * (isChip ? kChipMiddle : kWithinRound);
    return {QPointF(item->width() - middle.width(), item->height() - middle.height()) / 2, middle};
  }
  if (!IsText(item)) return {0, 0, item->width(), item->height()};
  constexpr double kLineHeight = 1.36;
  constexpr double kAbove = 0.2;
  constexpr double kBelow = 0.1;
  const QRectF lines = item->boundingRect();
  const double font =
      lines.height() / kLineHeight / std::max(1, item->property("lineCount").toInt());
  return lines.adjusted(0, font * kAbove, 0, -font * kBelow);
}

QRectF SeenPart(const QQuickItem* item) {
  QRectF seen(QPointF(0, 0), QSizeF(kStageSize.x, kStageSize.y));
  for (const QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
    if (above->clip()) seen &= Bounds(QuadOf(above, {0, 0, above->width(), above->height()}));
  }
  return seen;
}

// Two convex quads overlap when no edge of either separates them.
bool Overlap(const Quad& a, const Quad& b) {
  for (const Quad* quad : {&a, &b}) {
    for (int corner = 0; corner < 4; ++corner) {
      const QPointF edge = (*quad)[(corner + 1) % 4] - (*quad)[corner];
      const double length = std::hypot(edge.x(), edge.y());
      if (length < kTolerance) continue;
      const QPointF normal(-edge.y() / length, edge.x() / length);
      const auto project = [&](const Quad& other) {
        double low = INFINITY;
        double high = -INFINITY;
        for (const QPointF& point : other) {
          const double along = QPointF::dotProduct(point, normal);
          low = std::min(low, along);
          high = std::max(high, along);
        }
        return std::pair(low, high);
      };
      const auto [lowA, highA] = project(a);
      const auto [lowB, highB] = project(b);
      if (std::min(highA, highB) - std::max(lowA, lowB) < kTolerance) return false;
    }
  }
  return true;
}

// Chips piled up on each other, as in a pot, where the top one's amount is in sight: each lies
// almost on the one below. Counts, for each label, the pile that it is part of.
std::vector<std::size_t> Piles(const std::vector<Shape>& labels) {
  constexpr double kSlip = 0.15;
  std::vector<std::size_t> pile(labels.size());
  std::iota(pile.begin(), pile.end(), 0);
  const auto find = [&](std::size_t label) {
    while (pile[label] != label) label = pile[label] = pile[pile[label]];
    return label;
  };
  for (std::size_t a = 0; a < labels.size(); ++a) {
    if (!IsChipLabel(labels[a].item)) continue;
    for (std::size_t b = a + 1; b < labels.size(); ++b) {
      if (!IsChipLabel(labels[b].item)) continue;
      const QRectF first = Bounds(labels[a].quad);
      const QRectF second = Bounds(labels[b].quad);
      const QPointF apart = first.center() - second.center();
      if (std::hypot(apart.x(), apart.y()) <= kSlip * std::max(first.width(), second.width())) {
        pile[find(a)] = find(b);
      }
    }
  }
  for (std::size_t label = 0; label < labels.size(); ++label) pile[label] = find(label);
  return pile;
}

bool SeenOverlap(const Shape& a, const Shape& b) {
  const QRectF both = (Bounds(a.quad) & a.seen) & (Bounds(b.quad) & b.seen);
  if (both.width() < kTolerance || both.height() < kTolerance) return false;
  const auto hides = [&](const QRectF& cover) { return cover.contains(both); };
  return std::ranges::none_of(a.covers, hides) && std::ranges::none_of(b.covers, hides) &&
         Overlap(a.quad, b.quad);
}

bool IsInside(const QQuickItem* item, const QQuickItem* ancestor) {
  for (; item; item = item->parentItem()) {
    if (item == ancestor) return true;
  }
  return false;
}

std::string Describe(const QQuickItem* item) {
  if (IsLabel(item)) {
    const QVariant caption = item->property("caption");
    const QString text = caption.isValid() ? caption.toString() : item->property("text").toString();
    return '"' + StripMarkup(text.toStdString()) + '"';
  }
  for (const QQuickItem* named = item; named; named = named->parentItem()) {
    if (!named->objectName().isEmpty()) {
      const std::string name = named->objectName().toStdString();
      return named == item ? name : "a part of " + name;
    }
  }
  return item->metaObject()->className();
}

std::string NameOf(const QQuickItem* view) {
  return view->objectName().isEmpty() ? view->metaObject()->className()
                                      : view->objectName().toStdString();
}

struct Seen {
  std::vector<Shape> texts;
  std::vector<Shape> cards;
  std::vector<Shape> faces;
  std::vector<QQuickItem*> lists;
};

// A plain plate that nothing below shows through, such as the panel of a page over a dialog.
bool IsOpaque(const QQuickItem* item) {
  constexpr double kSolid = 0.95;
  if (!item->inherits("QQuickRectangle")) return false;
  const QVariant color = item->property("color");
  return color.canConvert<QColor>() && color.value<QColor>().alphaF() >= kSolid &&
         Opacity(item) >= kSolid;
}

// The shown widgets of one view in the order in which they are drawn.
void Walk(QQuickItem* item, std::vector<QQuickItem*>& drawn) {
  if (!item->isVisible()) return;
  drawn.push_back(item);
  QList<QQuickItem*> children = item->childItems();
  std::ranges::stable_sort(children, {}, &QQuickItem::z);
  for (QQuickItem* child : children) Walk(child, drawn);
}

// The widgets that a tween moves, turns or fades at the moment.
std::set<const QQuickItem*> Moving(QQuickItem* view) {
  std::set<const QQuickItem*> moving;
  Module<Stage>().ForEachKnown(view, [&](NodeState& state) {
    const bool isBusy = std::ranges::any_of(state.tweens, [](const auto& tween) {
      const auto running = tween.lock();
      return running && !running->isOver && running->elapsed >= running->delay;
    });
    if (isBusy) moving.insert(state.item);
  });
  return moving;
}

void LookAt(QQuickItem* view, Seen& seen) {
  std::vector<QQuickItem*> drawn;
  Walk(view, drawn);
  const std::set<const QQuickItem*> moving = Moving(view);
  std::vector<Shape> texts;
  std::vector<Shape> cards;
  std::vector<Shape> faces;
  std::vector<std::pair<std::size_t, QRectF>> covers;  // By their place in the drawing order.
  for (std::size_t order = 0; order < drawn.size(); ++order) {
    QQuickItem* item = drawn[order];
    if (item->property("rowName").isValid()) seen.lists.push_back(item);
    if (IsOpaque(item)) covers.emplace_back(order, Bounds(QuadOf(item, DrawnBox(item))));
    const bool isLabel = IsLabel(item);
    const bool isFace = IsFace(item);
    if (!isLabel && !isFace && !IsCard(item)) continue;
    if (Opacity(item) < kFaint) continue;
    Shape shape{item, view, QuadOf(item, DrawnBox(item)), SeenPart(item), order};
    for (const QQuickItem* mover = item; mover && !shape.isMoving; mover = mover->parentItem()) {
      shape.isMoving = moving.contains(mover);
    }
    if (Area(shape.quad) < kTolerance || shape.seen.isEmpty()) continue;
    (isLabel ? texts : isFace ? faces : cards).push_back(shape);
  }
  // What a later plate covers whole is out of sight, and where it covers a part, that part.
  const auto isCovered = [&](Shape& shape) {
    for (const auto& [order, cover] : covers) {
      if (order > shape.order && !IsInside(shape.item, drawn[order])) shape.covers.push_back(cover);
    }
    const QRectF bounds = Bounds(shape.quad);
    return std::ranges::any_of(shape.covers,
                               [&](const QRectF& cover) { return cover.contains(bounds); });
  };
  for (auto [from, to] : {std::pair(&texts, &seen.texts), std::pair(&cards, &seen.cards),
                          std::pair(&faces, &seen.faces)}) {
    for (Shape& shape : *from) {
      if (!isCovered(shape)) to->push_back(std::move(shape));
    }
  }
}

Seen Look() {
  Seen seen;
  for (int layer = 0; layer <= static_cast<int>(Layer::Sheet); ++layer) {
    for (QQuickItem* view : Module<Stage>().layer(static_cast<Layer>(layer))->childItems()) {
      LookAt(view, seen);
    }
  }
  return seen;
}

bool MayOverlap(const Shape& shape) { return Marks(shape.item, "mayOverlap", shape.view); }

// Chips in flight pass over each other.
bool IsFlyingChip(const Shape& shape) { return shape.isMoving && IsChipLabel(shape.item); }

void FindOverlaps(const Seen& seen, std::vector<std::string>& faults) {
  const std::vector<std::size_t> piles = Piles(seen.texts);
  for (auto a = seen.texts.begin(); a != seen.texts.end(); ++a) {
    if (MayOverlap(*a) || IsFlyingChip(*a)) continue;
    for (auto b = a + 1; b != seen.texts.end(); ++b) {
      const bool isPile = piles[a - seen.texts.begin()] == piles[b - seen.texts.begin()];
      if (a->view != b->view || MayOverlap(*b) || IsFlyingChip(*b) || IsInside(a->item, b->item) ||
          IsInside(b->item, a->item) || isPile || !SeenOverlap(*a, *b)) {
        continue;
      }
      faults.push_back(Describe(a->item) + " runs into " + Describe(b->item) + " in " +
                       NameOf(a->view));
    }
    for (const Shape& card : seen.cards) {
      if (card.view != a->view || card.isMoving || a->isMoving || MayOverlap(card) ||
          IsInside(a->item, card.item) || !SeenOverlap(*a, card)) {
        continue;
      }
      faults.push_back(Describe(a->item) + " lies on a card (" + Describe(card.item) + ") in " +
                       NameOf(a->view));
    }
  }
  for (const Shape& card : seen.cards) {
    if (card.isMoving || MayOverlap(card)) continue;
    for (const Shape& face : seen.faces) {
      if (face.view == card.view && !MayOverlap(face) && SeenOverlap(card, face)) {
        faults.push_back("A card (" + Describe(card.item) + ") covers the face of " +
                         Describe(face.item) + " in " + NameOf(card.view));
      }
    }
  }
}

// The rows of a Rows grid, or those that a RecycledList has made.
std::vector<QQuickItem*> TilesOf(QQuickItem* list) {
  const QVariant content = list->property("contentItem");
  QQuickItem* holder = content.isValid() ? content.value<QQuickItem*>() : list;
  std::vector<QQuickItem*> tiles;
  for (QQuickItem* child : holder ? holder->childItems() : QList<QQuickItem*>{}) {
    if (child->property("sourceComponent").isValid()) {
      const auto loaded = child->childItems();
      if (loaded.isEmpty()) continue;
      child = loaded.first();
    }
    if (child->isVisible() && child->width() > 0 && child->height() > 0) tiles.push_back(child);
  }
  return tiles;
}

void CheckTile(QQuickItem* tile, const QQuickItem* item, std::vector<std::string>& faults) {
  for (QQuickItem* child : item->childItems()) {
    if (!child->isVisible() || child->property("mayOverhang").toBool()) continue;
    CheckTile(tile, child, faults);
    const bool isText = IsText(child) && !child->property("text").toString().isEmpty();
    if (!isText && !(child->flags() & QQuickItem::ItemHasContents)) continue;
    const QRectF box = DrawnBox(child);
    if (box.width() < kTolerance || box.height() < kTolerance) continue;
    const QRectF outline(QPointF(0, 0), tile->size());
    const QRectF room = isText ? outline.adjusted(kTileMargin, 0, -kTileMargin, 0) : outline;
    const QRectF drawn = Bounds(QuadOf(child, box));
    const QRectF allowed =
        Bounds(QuadOf(tile, room)).adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance);
    if (allowed.contains(drawn)) continue;
    faults.push_back(Describe(child) +
                     (isText ? " comes too near the edge of " : " sticks out of ") +
                     Describe(tile));
  }
}

// A widget that takes a tap: the item that a touch area serves. A touch area as big as a good
// part of the stage is a panel's, that keeps taps from what lies below, and no control.
bool IsControl(const QQuickItem* area) {
  constexpr double kPanel = 0.2;
  return area->inherits("meja::TouchArea") && area->isEnabled() && area->parentItem() &&
         area->width() * area->height() < kPanel * kStageSize.x * kStageSize.y;
}

// What a player needs in sight beside the controls: the turn timer and the VIP mark of a seat.
bool IsNeeded(const QQuickItem* item) {
  return IsOfType(item, "TurnTimer") || item->objectName() == "VipBadge";
}

// Whether an item draws something that hides what lies below it. A clear plate only frames.
bool Draws(const QQuickItem* item) {
  if (IsLabel(item)) return true;
  if (!(item->flags() & QQuickItem::ItemHasContents) || item->inherits("meja::TouchArea")) {
    return false;
  }
  if (item->inherits("QQuickRectangle")) {
    const QVariant color = item->property("color");
    return !color.canConvert<QColor>() || color.value<QColor>().alphaF() >= kFaint;
  }
  return true;
}

// A shade or a shield that spans the stage covers all below it on purpose.
bool IsShield(const QRectF& bounds) {
  constexpr double kSpan = 0.9;
  return bounds.width() >= kSpan * kStageSize.x && bounds.height() >= kSpan * kStageSize.y;
}

// Whether the cover is part of a panel that a view opens over its own widgets: a branch apart from
// the target's that takes the taps over all of its area, as a pop-over does.
bool IsPopOver(const QQuickItem* cover, const QQuickItem* target) {
  constexpr double kWhole = 0.9;
  const QQuickItem* branch = cover;
  while (branch->parentItem() && !IsInside(target, branch->parentItem())) {
    branch = branch->parentItem();
  }
  for (const QQuickItem* above = cover; above; above = above->parentItem()) {
    for (const QQuickItem* child : above->childItems()) {
      if (child->inherits("meja::TouchArea") && child->isVisible() && !IsControl(child) &&
          child->width() * child->height() >= kWhole * above->width() * above->height() &&
          above->width() * above->height() > 0) {
        return true;
      }
    }
    if (above == branch) break;
  }
  return false;
}

bool InCard(const QQuickItem* item) {
  for (; item; item = item->parentItem()) {
    if (IsCard(item) || IsOfType(item, "PlayingCard")) return true;
  }
  return false;
}

// Whether the item is part of the player's own seat, which a panel over the table leaves clear.
bool IsOwnSeat(const QQuickItem* item) {
  for (; item; item = item->parentItem()) {
    if (IsOfType(item, "SeatFaceView") || item->property("own").isValid()) {
      return item->property("own").toBool();
    }
  }
  return false;
}

struct Needed {
  QQuickItem* item;  // The control, or the needed widget.
  QQuickItem* view;
  bool isOwn;  // Of the own seat, or a turn timer: no other view may cover it either.
  QRectF bounds;
  QRectF seen;
  std::size_t order;
};

// The controls and needed widgets of a group of views drawn one over the other, and what is
// drawn over each. The views of the table's layer are one scene; a view of another layer stands
// alone, as a dialog over another covers it on purpose.
void FindCovered(const std::vector<QQuickItem*>& views, std::vector<std::string>& faults) {
  // Less of a control than this may lie under a neighbour's edge or a glow.
  constexpr double kCovered = 0.2;
  std::vector<QQuickItem*> drawn;
  std::vector<QQuickItem*> viewOf;
  for (QQuickItem* view : views) {
    Walk(view, drawn);
    viewOf.resize(drawn.size(), view);
  }
  std::set<const QQuickItem*> moving;
  for (QQuickItem* view : views) moving.merge(Moving(view));
  const auto isMoving = [&](const QQuickItem* item) {
    for (; item; item = item->parentItem()) {
      if (moving.contains(item)) return true;
    }
    return false;
  };
  std::vector<Needed> needed;
  std::set<const QQuickItem*> taken;
  for (std::size_t order = 0; order < drawn.size(); ++order) {
    QQuickItem* item = drawn[order];
    QQuickItem* control = IsControl(item) ? item->parentItem() : IsNeeded(item) ? item : nullptr;
    if (!control || taken.contains(control) || Opacity(item) < kFaint || isMoving(control) ||
        Marks(control, "mayOverlap", viewOf[order])) {
      continue;
    }
    // A timer draws a ring, which leaves the corners of its box empty.
    constexpr double kWithinRing = 0.75;
    const QSizeF ring = item->size() * (IsOfType(item, "TurnTimer") ? kWithinRing : 1);
    const QRectF box(QPointF(item->width() - ring.width(), item->height() - ring.height()) / 2,
                     ring);
    const QRectF bounds = Bounds(QuadOf(item, box));
    const QRectF seen = bounds & SeenPart(item);
    if (seen.width() < kTolerance || seen.height() < kTolerance) continue;
    taken.insert(control);
    const auto at = std::ranges::find(drawn, control);
    needed.push_back({control, viewOf[order], IsOwnSeat(control) || IsOfType(control, "TurnTimer"),
                      bounds, seen, static_cast<std::size_t>(at - drawn.begin())});
  }
  for (const Needed& target : needed) {
    const double area = target.seen.width() * target.seen.height();
    for (std::size_t order = target.order + 1; order < drawn.size(); ++order) {
      QQuickItem* cover = drawn[order];
      if (IsInside(cover, target.item) || IsInside(target.item, cover)) continue;
      const QRectF bounds = Bounds(QuadOf(cover, DrawnBox(cover)));
      const bool takesTaps = cover->inherits("meja::TouchArea") && cover->isEnabled();
      if (IsShield(bounds) && (takesTaps || (Draws(cover) && Opacity(cover) >= kFaint))) break;
      if (IsShield(bounds) || !Draws(cover) || Opacity(cover) < kFaint || isMoving(cover) ||
          Marks(cover, "mayOverlap", viewOf[order])) {
        continue;
      }
      if (viewOf[order] == target.view ? IsPopOver(cover, target.item) : !target.isOwn) continue;
      // A page in front of the widget, many times its size, hides it whole on purpose.
      constexpr double kPage = 4;
      bool isPage = false;
      for (const QQuickItem* above = cover;
           above && viewOf[order] == target.view && !isPage && !IsInside(target.item, above);
           above = above->parentItem()) {
        const QRectF page = Bounds(QuadOf(above, DrawnBox(above)));
        isPage = Draws(above) && page.contains(target.seen) &&
                 page.width() * page.height() >= kPage * area;
      }
      if (isPage) continue;
      // A hand fans its cards over each other, and a photo lies within its timer's ring.
      const bool isRing = IsFace(cover) || IsOfType(cover, "VipFrame");
      if ((InCard(target.item) && InCard(cover)) || (isRing && IsNeeded(target.item))) {
        continue;
      }
      const QRectF both = target.seen & bounds & SeenPart(cover);
      // A control over another's edge takes the taps meant for it; anything else may hide a little.
      constexpr double kEdge = 4;
      const QQuickItem* control = nullptr;
      for (const QQuickItem* above = cover; above && !control && !IsInside(target.item, above);
           above = above->parentItem()) {
        if (std::ranges::any_of(above->childItems(), IsControl)) control = above;
      }
      const bool isControl = control != nullptr;
      // A button that lies whole on a plate that takes taps is the plate's own.
      if (isControl &&
          target.bounds.adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance)
              .contains(Bounds(QuadOf(control, {0, 0, control->width(), control->height()})))) {
        continue;
      }
      const bool takesEdge = isControl && both.width() > kEdge && both.height() > kEdge;
      if (both.width() * both.height() < kCovered * area && !takesEdge) continue;
      faults.push_back(Describe(cover) + " covers " + Describe(target.item) + " in " +
                       NameOf(target.view));
      break;
    }
  }
}

// A control cut at the stage's edge, or by a list that clips it where the list can scroll no
// further, cannot be seen whole however the player scrolls.
void FindCut(QQuickItem* view, std::vector<std::string>& faults) {
  std::vector<QQuickItem*> drawn;
  Walk(view, drawn);
  const std::set<const QQuickItem*> moving = Moving(view);
  const QRectF stage(0, 0, kStageSize.x, kStageSize.y);
  std::set<const QQuickItem*> taken;
  for (QQuickItem* area : drawn) {
    if (!IsControl(area) || Opacity(area) < kFaint) continue;
    QQuickItem* control = area->parentItem();
    if (taken.contains(control) || Marks(control, "mayOverhang", view)) continue;
    // A scene that zooms for a moment pushes its edges out of the stage.
    bool isMoving = false;
    for (const QQuickItem* item = area; item && !isMoving; item = item->parentItem()) {
      isMoving = moving.contains(item) || (item != area && item->scale() != 1);
    }
    if (isMoving) continue;
    taken.insert(control);
    // What the lists around it leave of it: a tile scrolled out of its list is no fault.
    const QRectF bounds = Bounds(QuadOf(area, {0, 0, area->width(), area->height()}));
    QRectF shown = bounds;
    for (const QQuickItem* clip = control->parentItem(); clip; clip = clip->parentItem()) {
      if (clip->clip() && clip->property("contentY").isValid()) {
        shown &= Bounds(QuadOf(clip, {0, 0, clip->width(), clip->height()}));
      }
    }
    const QRectF grown = bounds.adjusted(kTolerance, kTolerance, -kTolerance, -kTolerance);
    const QRectF onStage = shown & stage;
    if (onStage.width() < kTolerance || onStage.height() < kTolerance) continue;
    // A list that runs to the stage's edge cuts its tiles where the screen ends.
    const bool isOff =
        (grown.left() < stage.left() && shown.left() < stage.left() + kTolerance) ||
        (grown.top() < stage.top() && shown.top() < stage.top() + kTolerance) ||
        (grown.right() > stage.right() && shown.right() > stage.right() - kTolerance) ||
        (grown.bottom() > stage.bottom() && shown.bottom() > stage.bottom() - kTolerance);
    if (isOff) {
      faults.push_back(Describe(control) + " lies partly off the screen in " + NameOf(view));
      continue;
    }
    bool inList = false;
    for (const QQuickItem* above = control; above && !inList; above = above->parentItem()) {
      inList = above->property("contentY").isValid();
    }
    for (const QQuickItem* clip = control->parentItem(); clip; clip = clip->parentItem()) {
      // Within a list, only the list's own edges count; what frames it may clip it a little.
      if (!clip->clip() || (inList && !clip->property("contentY").isValid())) continue;
      const QRectF box = Bounds(QuadOf(clip, {0, 0, clip->width(), clip->height()}));
      const bool scrolls = clip->property("contentY").isValid();
      const auto at = [&](const char* end) { return !scrolls || clip->property(end).toBool(); };
      const bool isCut = (grown.top() < box.top() && at("atYBeginning")) ||
                         (grown.bottom() > box.bottom() && at("atYEnd")) ||
                         (grown.left() < box.left() && at("atXBeginning")) ||
                         (grown.right() > box.right() && at("atXEnd"));
      const QRectF inside = bounds & box;
      if (isCut && inside.width() >= kTolerance && inside.height() >= kTolerance) {
        faults.push_back(Describe(control) + " is cut by the edge of " + Describe(clip) + " in " +
                         NameOf(view));
        break;
      }
    }
  }
}

}  // namespace

std::vector<std::string> LayoutFaults() {
  const Seen seen = Look();
  std::vector<std::string> faults;
  FindOverlaps(seen, faults);
  for (QQuickItem* list : seen.lists) {
    for (QQuickItem* tile : TilesOf(list)) CheckTile(tile, tile, faults);
  }
  for (int layer = 0; layer <= static_cast<int>(Layer::Sheet); ++layer) {
    const QList<QQuickItem*> views = Module<Stage>().layer(static_cast<Layer>(layer))->childItems();
    for (QQuickItem* view : views) {
      if (view->isVisible()) FindCut(view, faults);
    }
    if (static_cast<Layer>(layer) == Layer::Table) {
      FindCovered({views.begin(), views.end()}, faults);
      continue;
    }
    for (QQuickItem* view : views) FindCovered({view}, faults);
  }
  return faults;
}

}  // namespace meja::window
