#include "Host/Scene/Internal/Stage.h"

#include <QtQuick/private/qquickitem_p.h>
#include <QtQuickTemplates2/private/qquicktextarea_p_p.h>
#include <QtQuickTemplates2/private/qquicktextfield_p_p.h>
#include <fmt/core.h>

#include <QDirIterator>
#include <QQmlContext>

#include "Host/Runtime/Log.h"
#include "Host/Scene/Art/Picture.h"
#include "Host/Scene/Atlas.h"
#include "Host/Scene/Internal/Bytecode.h"
#include "Host/Scene/Internal/ScratchSurface.h"
#include "Host/Scene/Internal/TouchArea.h"
#include "Host/Scene/Internal/Tweener.h"
#include "Host/Scene/Internal/WindowTuning.h"
#include "Host/Scene/Markup.h"
#include "Host/Scene/ResourceManager.h"

namespace meja {
namespace {

// Marks on items: made by Instantiate; destroyed, but not yet deleted.
constexpr const char* kGuest = "mejaGuest";
constexpr const char* kDoomed = "mejaDoomed";

QQuickItem* MakeStageSized(QQuickItem* item, QQuickItem* parent) {
  item->setParent(parent);
  item->setParentItem(parent);
  item->setSize({kStageSize.x, kStageSize.y});
  return item;
}

// Qt's text fields and text areas keep a copy of a press, for a press-and-hold, and free it only
// when the press ends: at the release, a move or the hold's timer, not at an ungrab nor in their
// destructors. One hidden under the finger hears no release, and deleting it stops the timer, so
// the copy would be left behind; and one shown again would lose it to the next press. Qt offers no
// public way to end the press quietly, hence its private state; the sanitizer's type check cannot
// see Qt's private classes.
template <class Item, class Private>
[[gnu::no_sanitize("vptr")]] bool DropHeldPressOf(QQuickItem* item) {
  auto* text = qobject_cast<Item*>(item);
  if (!text) return false;
  QQuickPressHandler& hold = static_cast<Private*>(QObjectPrivate::get(text))->pressHandler;
  // As the release would: the hold's timer stops too, or the item would wait for it before it
  // took the next press.
  hold.timer.stop();
  hold.longPress = false;
  delete std::exchange(hold.delayedMousePressEvent, nullptr);
  return true;
}

void DropHeldPress(QQuickItem* item) {
  DropHeldPressOf<QQuickTextField, QQuickTextFieldPrivate>(item) ||
      DropHeldPressOf<QQuickTextArea, QQuickTextAreaPrivate>(item);
}

// An item that was added to a prefab's tree has bindings of its own, which would run, and warn,
// when its parent went first.
void DeleteGuestsFirst(QQuickItem* item) {
  for (QQuickItem* child : item->childItems()) DeleteGuestsFirst(child);
  DropHeldPress(item);
  if (item->property(kGuest).isValid()) delete item;
}

}  // namespace

QString PrefabContext::_txt(const QString& key) const {
  return ToQt(meja::_txt(key.toStdString()));
}

QString PrefabContext::styled(const QString& markup) const {
  return ToQt(MarkupToStyledText(markup.toStdString()));
}

QVariant PrefabContext::atlasEntry(const QString& atlas, const QString& name) const {
  const Json entry = Module<Atlases>().Find(atlas.toStdString(), name.toStdString());
  if (entry.IsAbsent()) {
    LogFault(fmt::format("no sprite \"{}\" in atlas {}", name.toStdString(), atlas.toStdString()));
  }
  return ToVariant(entry);
}

void PrefabContext::fillRow(QQuickItem* list, QQuickItem* row, int index) const {
  Stage& stage = Module<Stage>();
  const Node owner = stage.NodeOf(list);
  if (owner && row && index >= 0) owner.state()->fillRow(stage.NodeOf(row), index);
}

Stage::Stage() : engine_(std::make_unique<QQmlEngine>()) {
  // Before the window: one made earlier hears that the fonts changed, and lays out all its text
  // anew at its first frame.
  InstallArt();
  window_ = std::make_unique<QQuickWindow>();
  InstallBytecode();
  qmlRegisterType<TouchArea>("Host", 1, 0, "TouchArea");
  qmlRegisterType<ScratchSurface>("Host", 1, 0, "ScratchSurface");
  engine_->addImportPath("qrc:/View");
  engine_->rootContext()->setContextObject(&context_);
  for (QDirIterator files(":/View", QDirIterator::Subdirectories); files.hasNext();) {
    const QFileInfo file = files.nextFileInfo();
    if (!file.filePath().endsWith(".qml")) continue;
    if (prefabPaths_.contains(file.baseName())) {
      LogFault("two prefabs are named " + file.baseName().toStdString());
    }
    prefabPaths_.insert(file.baseName(), "qrc" + file.filePath());
  }

  window_->setTitle("Meja");
  window_->setColor(Qt::black);
  TuneWindow(*window_);
  window_->resize(static_cast<int>(kStageSize.x), static_cast<int>(kStageSize.y));
  root_ = MakeStageSized(new QQuickItem, window_->contentItem());
  root_->setTransformOrigin(QQuickItem::TopLeft);
  root_->setClip(true);
  for (int i = 0; i <= static_cast<int>(Layer::Sheet); ++i) {
    if (i == static_cast<int>(Layer::Overlay)) shield_ = MakeStageSized(new TouchArea, root_);
    layers_.push_back(MakeStageSized(new QQuickItem, root_));
  }
  shield_->setVisible(false);
  wings_ = MakeStageSized(new QQuickItem, window_->contentItem());
  wings_->setVisible(false);

  QObject::connect(window_.get(), &QWindow::widthChanged, root_, [this] { Letterbox(); });
  QObject::connect(window_.get(), &QWindow::heightChanged, root_, [this] { Letterbox(); });
  Module<Tweener>();  // Made now, so that tweens run before the game's own updates.
  scope_.Every(0, [this](double) { DeleteDoomed(); });
}

Stage::~Stage() {
  for (auto& [item, state] : states_) state->item = nullptr;
  DeleteGuestsFirst(window_->contentItem());
  window_.reset();
  engine_.reset();
}

void Stage::Letterbox() {
  const double scale = std::min(window_->width() / kStageSize.x, window_->height() / kStageSize.y);
  root_->setScale(scale);
  root_->setPosition({std::round((window_->width() - kStageSize.x * scale) / 2),
                      std::round((window_->height() - kStageSize.y * scale) / 2)});
}

QQmlComponent* Stage::Prefab(std::string_view name) {
  const QString key = ToQt(name);
  if (!prefabPaths_.contains(key)) {
    LogFault(fmt::format("no prefab is named {}", name));
    return nullptr;
  }
  QQmlComponent*& prefab = prefabs_[key];
  if (!prefab) prefab = new QQmlComponent(engine_.get(), QUrl(prefabPaths_[key]), engine_.get());
  if (prefab->isReady()) return prefab;
  LogFault(prefab->errorString().toStdString());
  return nullptr;
}

Node Stage::Instantiate(QQmlComponent* component, QQuickItem* parent) {
  if (!component || !parent) return {};
  QQmlContext* context = component->creationContext();
  auto* item =
      qobject_cast<QQuickItem*>(component->beginCreate(context ? context : engine_->rootContext()));
  if (!item) {
    LogFault("cannot make a widget: " + component->errorString().toStdString());
    return {};
  }
  QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
  item->setProperty(kGuest, true);
  item->setParent(parent);
  item->setParentItem(parent);
  component->completeCreate();
  const Node node = NodeOf(item);
  node.state()->origin = component;
  return node;
}

Node Stage::NodeOf(QQuickItem* item) {
  if (!item) return {};
  auto& state = states_[item];
  if (!state) {
    state = std::make_shared<NodeState>();
    state->item = item;
    QObject::connect(item, &QObject::destroyed, &context_, [this, item] {
      const auto entry = states_.extract(item);
      entry.mapped()->item = nullptr;
    });
  }
  return Node(state);
}

void Stage::ForEachKnown(QQuickItem* item, const std::function<void(NodeState&)>& visit) {
  for (QQuickItem* child : item->childItems()) ForEachKnown(child, visit);
  const auto found = states_.find(item);
  if (found != states_.end() && found->second->item) visit(*found->second);
}

void Stage::Destroy(QQuickItem* item) {
  ForEachKnown(item, [](NodeState& state) { state.item = nullptr; });
  item->setVisible(false);
  item->setProperty(kDoomed, true);
  doomed_.push_back(item);
}

void Stage::DeleteDoomed() {
  for (const QPointer<QQuickItem>& item : std::exchange(doomed_, {})) {
    if (item) DeleteGuestsFirst(item);
    delete item.data();
  }
}

void Stage::ForgetPresses(QQuickItem* item) {
  for (QQuickItem* child : item->childItems()) ForgetPresses(child);
  DropHeldPress(item);
}

bool IsDoomed(const QQuickItem* item) { return item->property(kDoomed).isValid(); }

bool PlacesItself(QQuickItem* item) {
  return !item->position().isNull() || QQuickItemPrivate::get(item)->_anchors;
}

bool IsSwitchedOn(QQuickItem* item) { return QQuickItemPrivate::get(item)->explicitVisible; }

}  // namespace meja
