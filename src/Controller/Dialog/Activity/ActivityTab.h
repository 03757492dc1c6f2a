// What the activity centre asks of its notice tab and its mail tab, and what a tab may ask of the
// centre. The centre requests each tab's list, in turn, and hands the answer over; the tab lays its
// rows out in its own panel and handles their buttons.
#pragma once

#include <functional>

#include "Host/Runtime/Json.h"
#include "Host/Scene/Node.h"

namespace meja {

class ActivityCentre {
 public:
  // Cleared when the centre closes: a tab's taps, tweens and answers for its rows.
  virtual Scope& opening() = 0;
  // Wires a button for this opening: it clicks audibly, and is deaf while the centre fades out.
  virtual void AddTabClick(Node button, std::function<void()> handler) = 0;
  // The centre's delete-mode button, beside the panels; the mail tab wires, shows and hides it.
  virtual Node deleteButton() const = 0;
  // Closes the centre as its close button does, with the fade (after a mail's jump).
  virtual void CloseCentre() = 0;

 protected:
  ~ActivityCentre() = default;
};

// A tab controller lives for the whole run; its rows belong to the centre's view, which is made
// afresh at every opening.
class ActivityTab {
 public:
  virtual ~ActivityTab() = default;

  // The centre's view is there: `panel` is the tab's own place in it, hidden. Forgets all that
  // an earlier opening laid out.
  virtual void Open(ActivityCentre& centre, Node panel) = 0;
  // The answer to the tab's list request, code 0. Lays the rows out and answers whether there is
  // at least one. With none the centre hides the tab's key.
  virtual bool Layout(const Json& answer) = 0;
  // The tab became current: shows its panel (the mail tab also its delete-mode button).
  virtual void Show() = 0;
  // Another tab or an activity became current: hides what Show showed.
  virtual void Hide() = 0;
  // Whether selecting the tab puts its red-dot tip out. The mail tab keeps it while a reward mail
  // is still unclaimed.
  virtual bool MayClearTip() const { return true; }
  // The centre closed; its view is going.
  virtual void Close() = 0;
};

}  // namespace meja
