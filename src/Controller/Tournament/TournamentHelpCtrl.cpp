/*
 * Wires the close button and two tabs; AddTabs picks index 0 during creation, so one page is
 * chosen from the start.
 */
#include "Controller/Tournament/TournamentHelpCtrl.h"

#include "Controller/Tournament/Tabs.h"

namespace meja {

void TournamentHelpCtrl::OnCreate() {
  AddClick(view_.btnClose, [this] { OnCloseClick(); });
  AddTabs(opening(), view_.tabs, [this](int index) {
    view_.sng.SetActive(index == 0);
    view_.match.SetActive(index == 1);
  });
}

}  // namespace meja
