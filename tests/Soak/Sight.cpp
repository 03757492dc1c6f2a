/*
 * Reads the live Qt Quick scene for the random player: where a finger can land, which views are
 * up, and which prefabs have yet to appear. Finder walks the layers from the top down and
 * remembers the areas that take taps, so that what lies behind them is offered only at a point
 * still open. Positions are read as they stand, so LayOut has to run before FindTargets for recent
 * changes to count. UnseenViews begins with the QML files in the resources and strikes off those
 * that the visible items come from.
 */
#include "Soak/Sight.h"

#include <QtQml/private/qqmlcontextdata_p.h>
#include <QtQml/private/qqmldata_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickwindow_p.h>

#include <QDirIterator>
#include <QSet>
#include <algorithm>
#include <optional>

#include "Host/Scene/Art/Picture.h"
#include "Host/Scene/Internal/Stage.h"
#include "Host/Scene/Internal/TouchArea.h"

namespace meja::soak {
namespace {

constexpr QRectF kStage(0, 0, kStageSize.x, kStageSize.y);

std::string PathOf(const QQuickItem* item) {
  QStringList names;
  for (; item; item = item->parentItem()) {
    if (!item->objectName().isEmpty()) names.prepend(item->objectName());
  }
  return names.join('/').toStdString();
}

// Goes through the scene from front to back, as a tap does.
class Finder {
 public:
  // One Finder serves all the layers, and covered_ carries over from call to call, so a pop-up
  // hides the buttons of the layers searched after it.
  void Search(Layer layer) {
    layer_ = layer;
    Visit(Module<Stage>().layer(layer), kStage);
  }
  std::vector<Target> targets;

 private:
  void Visit(QQuickItem* item, QRectF clip) {
    if (isAllCovered_ || !item->isVisible() || !item->isEnabled()) return;
    if (item->clip()) clip &= item->mapRectToScene(item->boundingRect());
    if (clip.isEmpty()) return;
    // A list takes a drag that starts on one of its rows.
    const bool isList = item->filtersChildMouseEvents();
    // Offered before its rows are visited, since their areas would otherwise cover the list's own
    // points.
    if (isList && item->property("interactive").toBool()) {
      Offer(Target::Kind::Draggable, item, AreaOf(item) & clip);
    }
    const QList<QQuickItem*> children = QQuickItemPrivate::get(item)->paintOrderChildItems();
    for (auto child = children.rbegin(); child != children.rend(); ++child) Visit(*child, clip);
    if (!isList && item->acceptedMouseButtons()) Meet(item, AreaOf(item) & clip);
  }

  void Meet(QQuickItem* item, const QRectF& area) {
    if (const auto* touch = qobject_cast<TouchArea*>(item)) {
      // A parent with a tapped() signal makes a button even when the area has no handler. An area
      // with neither, at a z of 0 or more, is no target but still covers what is behind it.
      const bool isButton = item->parentItem()->metaObject()->indexOfSignal("tapped()") >= 0;
      if (touch->HasHandler() || isButton) {
        Offer(Target::Kind::Button, item, area);
      } else if (item->z() < 0) {
        return;  // The host added it, and it lets taps through.
      }
    } else if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) {
      Offer(Target::Kind::Field, item, area);
    } else if (item->inherits("QQuickSlider") || item->inherits("QQuickMouseArea")) {
      Offer(Target::Kind::Draggable, item, area);
    } else {
      return;
    }
    // Added only after the offer, or the area would cover its own points.
    covered_.push_back(area);
    isAllCovered_ = area.contains(kStage);
  }

  void Offer(Target::Kind kind, const QQuickItem* item, const QRectF& area) {
    if (const auto point = OpenPointOf(area)) {
      // The scene counts from the top left with y downwards, the world from the centre with y
      // upwards: the stage's top left corner becomes (-width / 2, height / 2).
      const Vec2 world{point->x() - kStageSize.x / 2, kStageSize.y / 2 - point->y()};
      targets.push_back({kind, PathOf(item), layer_, world});
    }
  }

  // The centre, or else a corner, as of the shade around a pop-up.
  std::optional<QPointF> OpenPointOf(const QRectF& area) const {
    if (area.isEmpty()) return std::nullopt;
    // The points lie on one diagonal: for an area of 200 by 100 at the origin they are (100, 50),
    // (10, 5) and (190, 95). With all three covered there is no target, even if another part is
    // open.
    for (const double share : {0.5, 0.05, 0.95}) {
      const QPointF point = area.topLeft() + QPointF(area.width(), area.height()) * share;
      const auto covers = [&](const QRectF& front) { return front.contains(point); };
      if (std::ranges::none_of(covered_, covers)) return point;
    }
    return std::nullopt;
  }

  static QRectF AreaOf(const QQuickItem* item) {
    return item->mapRectToScene({{0, 0}, item->size()});
  }

  Layer layer_ = Layer::Sheet;
  std::vector<QRectF> covered_;
  bool isAllCovered_ = false;
};

void CollectFilesOf(const QObject* object, QSet<QString>& files) {
  if (const QQmlData* data = QQmlData::get(object)) {
    for (auto* context = data->context; context; context = context->linkedContext().data()) {
      files.insert(context->urlString());
    }
  }
}

// The files that the shown items were written in, or derive from. Of what else they hold, such as
// an animation, only what runs counts.
void CollectFiles(QQuickItem* item, QSet<QString>& files) {
  if (!item->isVisible()) return;
  CollectFilesOf(item, files);
  for (const QObject* helper : item->children()) {
    const QVariant running = helper->property("running");
    // Child items are left to the loop below, which checks their visibility. A helper without a
    // "running" property counts as it is.
    if (!helper->isQuickItemType() && (!running.isValid() || running.toBool())) {
      CollectFilesOf(helper, files);
    }
  }
  for (QQuickItem* child : item->childItems()) CollectFiles(child, files);
}

}  // namespace

void LayOut() {
  QCoreApplication::sendPostedEvents();
  QQuickWindowPrivate* window = QQuickWindowPrivate::get(&Module<Stage>().window());
  // A picture's polish paints it, and moves nothing.
  const auto isPicture = [](QQuickItem* item) { return qobject_cast<Picture*>(item) != nullptr; };
  auto& waiting = window->itemsToPolish;
  // Moves the pictures to the front of the queue; `others` marks the first item that is not one.
  const auto others = std::stable_partition(waiting.begin(), waiting.end(), isPicture);
  const QList<QQuickItem*> pictures(waiting.begin(), others);
  waiting.remove(0, pictures.size());
  // Polishing the rest may delete a picture, so guarded pointers are kept meanwhile.
  const QList<QPointer<QQuickItem>> postponed(pictures.begin(), pictures.end());
  window->polishItems();
  for (const QPointer<QQuickItem>& picture : postponed) {
    // A postponed picture still counts itself as scheduled, so if it were not put back, its next
    // polish() would queue nothing.
    if (picture && picture->window()) waiting.append(picture);
  }
}

std::vector<Target> FindTargets() {
  Finder finder;
  // While the shield is visible, the layers below Overlay are left out.
  const Layer lowest = Module<Stage>().shield()->isVisible() ? Layer::Overlay : Layer::Lobby;
  for (int layer = static_cast<int>(Layer::Sheet); layer >= static_cast<int>(lowest); --layer) {
    finder.Search(static_cast<Layer>(layer));
  }
  return std::move(finder.targets);
}

std::vector<std::string> ShownViews(Layer lowest, Layer highest) {
  std::vector<std::string> names;
  for (int layer = static_cast<int>(lowest); layer <= static_cast<int>(highest); ++layer) {
    for (const QQuickItem* view : Module<Stage>().layer(static_cast<Layer>(layer))->childItems()) {
      if (view->isVisible()) names.push_back(view->objectName().toStdString());
    }
  }
  return names;
}

UnseenViews::UnseenViews() {
  QDirIterator files(":/View", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QFileInfo file = files.nextFileInfo();
    // Only the innermost folder is compared. Names are kept without folder, so files with the same
    // base name count as one.
    if (file.dir().dirName() != "Kit") names_.insert(file.baseName().toStdString());
  }
}

void UnseenViews::Look() {
  QSet<QString> files;
  CollectFiles(Module<Stage>().root(), files);
  // "qrc:/View/StoreView.qml" strikes off "StoreView"; a name that is not in the set changes
  // nothing.
  for (const QString& file : files) names_.erase(QFileInfo(file).baseName().toStdString());
}

}  // namespace meja::soak
