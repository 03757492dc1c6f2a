// Where a widget stands, and how it is sized and turned.
#include <QMatrix4x4>
#include <QQmlProperty>
#include <QtMath>

#include "Host/Scene/Internal/Stage.h"

namespace meja {

// A turn about the horizontal or vertical axis, seen without perspective.
class FlipTransform : public QQuickTransform {
 public:
  // The item is also the QObject parent, so the transform is deleted together with it.
  explicit FlipTransform(QQuickItem* item) : QQuickTransform(item), item_(item) {
    appendToItem(item);
  }

  // A turn about the vertical axis narrows the width, so degrees.y gives the x factor: 60 degrees
  // halve the width and 180 mirror it.
  void Set(Vec2 degrees) {
    const auto narrowing = [](double angle) {
      const double factor = std::cos(qDegreesToRadians(angle));
      // The computed cosine of 90 degrees is a tiny number and not 0; this makes an edge-on widget
      // exactly flat.
      return std::abs(factor) < 1e-6 ? 0.0f : static_cast<float>(factor);
    };
    factors_ = {narrowing(degrees.y), narrowing(degrees.x), 1};
    update();
  }

  void applyTo(QMatrix4x4* matrix) const override {
    const QVector3D centre(QPointF(item_->width() / 2, item_->height() / 2));
    // These steps reach a point in reverse order: the centre moves to the origin, the scaling
    // happens there, and the last shift puts it back.
    matrix->translate(centre);
    matrix->scale(factors_);
    matrix->translate(-centre);
  }

 private:
  QQuickItem* item_;
  QVector3D factors_{1, 1, 1};
};

namespace {

// Qt counts from the top left corner with y down: in a space of 200 by 100, (10, 20) becomes (110,
// 30). FromPoint is the inverse.
QPointF ToPoint(const QQuickItem* space, Vec2 position) {
  return {space->width() / 2 + position.x, space->height() / 2 - position.y};
}

Vec2 FromPoint(const QQuickItem* space, QPointF point) {
  return {point.x() - space->width() / 2, space->height() / 2 - point.y()};
}

// Rows and columns place their children only before the next picture is drawn.
void LayOutAncestors(const QQuickItem* item) {
  for (QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
    if (above->inherits("QQuickBasePositioner")) above->ensurePolished();
  }
}

// `placed` must be set by now. With it at (10, 20) in a parent of 200 by 100, an item of 40 by 20
// gets its corner at (90, 20).
void Centre(const NodeState& state) {
  QQuickItem* item = state.item;
  if (!item || !item->parentItem()) return;
  item->setPosition(ToPoint(item->parentItem(), *state.placed) -
                    QPointF(item->width() / 2, item->height() / 2));
}

// From here on only code moves the item, and it stays centred when its size changes.
void Free(const NodeState& state) {
  QQuickItem* item = state.item;
  const QSizeF size = item->size();
  auto* anchors = item->property("anchors").value<QObject*>();
  for (const char* name : {"fill", "centerIn", "left", "right", "top", "bottom", "horizontalCenter",
                           "verticalCenter"}) {
    const QMetaObject* type = anchors->metaObject();
    type->property(type->indexOfProperty(name)).reset(anchors);
  }
  // Done only after a real change, because setSize would fix the size of an item that takes it
  // from its content.
  if (item->size() != size) item->setSize(size);
  // Writing through QQmlProperty removes a binding on x or y, which could otherwise move the item
  // again.
  QQmlProperty::write(item, "x", item->x());
  QQmlProperty::write(item, "y", item->y());
  // Refers to the state, which must outlive these connections. They come after the resize above,
  // since Centre reads `placed` and that is still empty on the first call.
  const auto recentre = [&state] { Centre(state); };
  QObject::connect(item, &QQuickItem::widthChanged, item, recentre);
  QObject::connect(item, &QQuickItem::heightChanged, item, recentre);
}

}  // namespace

Vec2 Node::LocalPosition() const {
  if (!*this || !state_->item->parentItem()) return {};
  if (state_->placed) return *state_->placed;
  const QQuickItem* item = state_->item;
  LayOutAncestors(item);
  return FromPoint(item->parentItem(),
                   item->position() + QPointF(item->width() / 2, item->height() / 2));
}

void NodeState::Place(Vec2 position) {
  if (!placed) {
    // Must come before `placed` is set, or LocalPosition would return that instead of the layout's
    // place. Running this block once also keeps Free from connecting twice.
    authoredPlace = Module<Stage>().NodeOf(item).LocalPosition();
    Free(*this);
  }
  placed = position;
  Centre(*this);
}

void Node::SetLocalPosition(Vec2 position) const {
  if (!*this) return;
  state_->Place(position);
  if (!IsActive()) SetActive(true);
}

Vec2 Node::Position() const { return Parent().ToWorld(LocalPosition()); }

void Node::SetPosition(Vec2 world) const { SetLocalPosition(Parent().ToLocal(world)); }

Vec2 Node::ToLocal(Vec2 world) const {
  if (!*this) return {};
  const QQuickItem* stage = Module<Stage>().root();
  // The mapping below uses the positions of the items in between, so their rows and columns must
  // be laid out first.
  LayOutAncestors(state_->item);
  return FromPoint(state_->item, state_->item->mapFromItem(stage, ToPoint(stage, world)));
}

Vec2 Node::ToWorld(Vec2 local) const {
  if (!*this) return {};
  const QQuickItem* stage = Module<Stage>().root();
  LayOutAncestors(state_->item);
  return FromPoint(stage, state_->item->mapToItem(stage, ToPoint(state_->item, local)));
}

Vec2 Node::Size() const {
  return *this ? Vec2{state_->item->width(), state_->item->height()} : Vec2{};
}

void Node::SetSize(Vec2 size) const {
  // A placed widget is centred anew after each change, so it grows evenly about its centre.
  Set("width", size.x);
  Set("height", size.y);
}

double Node::Scale() const { return *this ? state_->item->scale() : 0; }
void Node::SetScale(double scale) const { Set("scale", scale); }
double Node::Rotation() const { return *this ? -state_->item->rotation() : 0; }
// Qt turns clockwise for positive angles, hence the sign.
void Node::SetRotation(double degrees) const { Set("rotation", -degrees); }

void Node::SetFlip(Vec2 degrees) const {
  if (!*this) return;
  if (!state_->flip) state_->flip = new FlipTransform(state_->item);
  // The transform keeps only cosines, which cannot tell 60 degrees from -60, so the angles are
  // stored here.
  state_->flipDegrees = degrees;
  state_->flip->Set(degrees);
}

}  // namespace meja
