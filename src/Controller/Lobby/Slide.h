// How the lobby's views and panels come and go.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

// Slides a view between its place and its rest beyond the screen's edge.
class Slide {
 public:
  // Puts the view at its rest, hidden.
  void Attach(Node view, Vec2 rest);
  // `arrived` is dropped when the view is sent elsewhere first.
  void In(std::function<void()> arrived = {});
  void Out();

 private:
  void MoveTo(Vec2 target, std::function<void()> arrived);

  Node view_;
  Vec2 rest_;
  Tween move_;
  Scope scope_;
};

// Opens or closes a panel within a view as a window does. A closed one is hidden.
void SetPanelOpen(Scope& scope, Node panel, bool open);

}  // namespace meja
