// The tab bar of a tabbed dialog: keys named "Tab_" and an id, each with a "RedDot", over one
// panel a tab. The dialog says what showing, putting away and marking a tab mean.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Host/Scene/Node.h"

namespace meja {

class TabShell {
 public:
  struct Page {
    int id;
    Node panel;
    std::function<void(Node panel)> show;
    std::function<void()> putAway;  // For another tab; what it loaded stays.
    std::function<bool()> hasDot;
  };

  void SetPages(Node bar, std::vector<Page> pages);
  // Each key selects its tab. `bind` wires a key for the dialog's opening.
  void BindKeys(const std::function<void(Node key, std::function<void()> tapped)>& bind);

  // Nothing happens for the current tab or one that the bar lacks.
  void Select(int id);
  void DrawDots() const;
  std::optional<int> current() const { return current_; }
  // The dialog has closed: no tab is current, and the next opening selects afresh.
  void Forget() { current_.reset(); }

 private:
  const Page* Find(int id) const;
  Node KeyOf(int id) const;

  Node bar_;
  std::vector<Page> pages_;
  std::optional<int> current_;
};

}  // namespace meja
