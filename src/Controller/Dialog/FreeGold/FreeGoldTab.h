// What the free-gold centre asks of each of its tabs, and what a tab may ask of the centre.
#pragma once

#include <functional>

#include "Host/Scene/Node.h"

namespace meja {

class FreeGoldCentre {
 public:
  // Cleared when the centre closes: a tab's taps and answers for its view.
  virtual Scope& opening() = 0;
  // Wires a button for this opening: it clicks audibly, and is deaf while the centre fades out.
  virtual void AddTabClick(Node button, std::function<void()> handler) = 0;
  // Closes at once, without the fade.
  virtual void CloseNow() = 0;

 protected:
  ~FreeGoldCentre() = default;
};

// A tab controller lives for the whole run; its panel belongs to the centre's kept view.
class FreeGoldTab {
 public:
  virtual ~FreeGoldTab() = default;

  // Selected: shows the panel, loading what the tab's rules say.
  virtual void Show(FreeGoldCentre& centre, Node panel) = 0;
  // Another tab was selected.
  virtual void Hide() = 0;
  // The centre closed: forgets what it loaded.
  virtual void Close() = 0;
};

}  // namespace meja
