// What the random player sees. All of it is found from the scene, so a new screen needs no entry.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "Host/Scene/ViewManager.h"

namespace meja::soak {

// A widget that a finger can reach.
struct Target {
  enum class Kind { Button, Field, Draggable };

  Kind kind;
  std::string path;  // The names from its view down, such as "StoreView/GoldList/BtnBuy".
  Layer layer;
  Vec2 place;
};

// Lays out what has changed, and draws nothing.
void LayOut();
// The frontmost first.
std::vector<Target> FindTargets();
// The names of the views that are shown, bottom up.
std::vector<std::string> ShownViews(Layer lowest = Layer::Lobby, Layer highest = Layer::Sheet);

// The prefabs, but for the kit's, of which nothing was shown yet.
class UnseenViews {
 public:
  UnseenViews();
  // Strikes off those that are shown now.
  void Look();
  const std::set<std::string>& names() const { return names_; }

 private:
  std::set<std::string> names_;
};

}  // namespace meja::soak
