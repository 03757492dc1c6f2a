// The window, its letterboxed 1280x720 stage, and the QML engine that fills it.
#pragma once

#include <QHash>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <unordered_map>

#include "Host/Runtime/Client.h"
#include "Host/Scene/Internal/NodeState.h"
#include "Host/Scene/ViewManager.h"

namespace meja {

// The functions and signals that every prefab sees.
class PrefabContext : public QObject {
  Q_OBJECT

 public:
  Q_INVOKABLE QString _txt(const QString& key) const;
  Q_INVOKABLE QString styled(const QString& markup) const;
  Q_INVOKABLE QVariant atlasEntry(const QString& atlas, const QString& name) const;
  Q_INVOKABLE void fillRow(QQuickItem* list, QQuickItem* row, int index) const;
  Q_PROPERTY(QObject* host READ Self CONSTANT)  // For `Connections { target: host }`.
  Q_SIGNAL void viewEvent(const QString& key);

 private:
  QObject* Self() { return this; }
};

class Stage {
 public:
  Stage();
  ~Stage();

  // Hidden until the shell shows it.
  QQuickWindow& window() { return *window_; }
  QQmlEngine& engine() { return *engine_; }
  PrefabContext& context() { return context_; }
  QQuickItem* root() const { return root_; }
  QQuickItem* layer(Layer layer) const { return layers_[static_cast<int>(layer)]; }
  // Covers all that lies below the overlays while view events are off.
  QQuickItem* shield() const { return shield_; }
  // Out of sight, where pooled objects wait.
  QQuickItem* wings() const { return wings_; }

  // Null, and a fault, for a prefab that is missing or does not compile.
  QQmlComponent* Prefab(std::string_view name);
  Node Instantiate(QQmlComponent* component, QQuickItem* parent);
  Node NodeOf(QQuickItem* item);
  // Calls `visit` for the item and each descendant that code holds a handle to.
  void ForEachKnown(QQuickItem* item, const std::function<void(NodeState&)>& visit);
  // Handles read as destroyed at once. The items go with the next frame, since one of their
  // own handlers may be running.
  void Destroy(QQuickItem* item);
  // Lets the text fields below the item forget a press that they will never hear end, as when a
  // view is put away under the finger.
  static void ForgetPresses(QQuickItem* item);

 private:
  void Letterbox();
  void DeleteDoomed();

  std::unordered_map<QQuickItem*, std::shared_ptr<NodeState>> states_;
  PrefabContext context_;
  std::unique_ptr<QQmlEngine> engine_;
  std::unique_ptr<QQuickWindow> window_;
  QHash<QString, QString> prefabPaths_;
  QHash<QString, QQmlComponent*> prefabs_;
  QQuickItem* root_ = nullptr;
  QQuickItem* shield_ = nullptr;
  QQuickItem* wings_ = nullptr;
  std::vector<QPointer<QQuickItem>> doomed_;
  std::vector<QQuickItem*> layers_;
  Scope scope_;
};

// Whether the item was destroyed and only waits to be deleted.
bool IsDoomed(const QQuickItem* item);
// Whether the prefab gave the item a place or anchors.
bool PlacesItself(QQuickItem* item);
// An item's own visibility flag, whatever its ancestors' are.
bool IsSwitchedOn(QQuickItem* item);

}  // namespace meja
