/*
 * Creates views in their layers and hides closed ones for reuse. CreatePrefab notes the prefab's
 * name on the widget, CloseView files the hidden view under that name in kept_, and CreateBox
 * looks there before it makes a new one.
 */
#include "Host/Scene/ViewManager.h"

#include "Host/Scene/Internal/Stage.h"

namespace meja {

Node ViewManager::CreateBox(std::string_view name, Layer layer) {
  Stage& stage = Module<Stage>();
  // Extracting removes the entry, so one hidden view is not handed out twice. An entry whose
  // widget is gone leads to a new view.
  const auto kept = kept_.extract(std::string(name));
  if (!kept || !kept.mapped()) return CreatePrefab(name, stage.NodeOf(stage.layer(layer)));

  const Node root = kept.mapped();
  QQuickItem* item = root.state()->item;
  item->setParentItem(stage.layer(layer));
  // Stacking works among siblings, so the new parent is set first.
  if (QQuickItem* top = stage.layer(layer)->childItems().last(); top != item) item->stackAfter(top);
  root.SetActive(true);
  return root;
}

Node ViewManager::CreatePrefab(std::string_view name, Node parent) {
  if (!parent) return {};
  Stage& stage = Module<Stage>();
  const Node made = stage.Instantiate(stage.Prefab(name), parent.state()->item);
  if (!made) return {};
  QQuickItem* item = made.state()->item;
  if (item->objectName().isEmpty()) item->setObjectName(ToQt(name));
  made.state()->prefab = name;
  if (!PlacesItself(item) && made.Size() != parent.Size()) made.state()->Place({});
  return made;
}

void ViewManager::CloseView(Node root, bool destroy) {
  if (!root) return;
  if (destroy) return root.Destroy();
  root.KillTweens();
  Stage::ForgetPresses(root.state()->item);
  root.SetActive(false);
  // One hidden view is kept per prefab. When two copies are closed, the second takes the place and
  // the first is destroyed; closing the same view twice destroys nothing.
  const Node replaced = std::exchange(kept_[root.state()->prefab], root);
  if (replaced != root) replaced.Destroy();
}

void ViewManager::DropKeptViews() {
  for (const auto& [name, root] : std::exchange(kept_, {})) root.Destroy();
}

void ViewManager::SetViewEvent(bool enabled) { Module<Stage>().shield()->setVisible(!enabled); }

void ViewManager::SendEvent(std::string_view key) {
  Q_EMIT Module<Stage>().context().viewEvent(ToQt(key));
}

ViewManager& viewMgr() { return Module<ViewManager>(); }

}  // namespace meja
