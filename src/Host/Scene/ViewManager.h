// Makes views from prefabs and stacks them. A prefab's name is its QML file's, wherever in View/.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Host/Scene/Node.h"

namespace meja {

// Bottom up. Within a layer a later view lies above an earlier one, unless its prefab sets `z`.
enum class Layer { Lobby, Table, Login, Dialog, Overlay, MessageBox, Toast, Sheet };

class ViewManager {
 public:
  // The kept view of that name, or a new one, shown on top of its layer.
  Node CreateBox(std::string_view name, Layer layer = Layer::Dialog);
  // The same with its widgets bound. A view table is an aggregate that starts with `Node root`.
  template <class View>
  View Create(Layer layer = Layer::Dialog) {
    return View{CreateBox(View::kPrefab, layer)};
  }
  // One more copy of a prefab, at the centre of the parent unless it places itself.
  Node CreatePrefab(std::string_view name, Node parent);
  // Destroys the view, or hides and keeps it for the next CreateBox.
  void CloseView(Node root, bool destroy);
  // Destroys the kept views, as when the screen that they served is left.
  void DropKeptViews();

  // While off, nothing below the overlays takes a tap.
  void SetViewEvent(bool enabled);
  // Raises `viewEvent(key)` in the prefabs.
  void SendEvent(std::string_view key);

 private:
  std::map<std::string, Node, std::less<>> kept_;
};

ViewManager& viewMgr();

}  // namespace meja
