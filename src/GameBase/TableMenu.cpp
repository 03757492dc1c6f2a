/*
 * Takes the back key at construction by opening backKey_, whose escape calls the menu's own
 * OnEscape.
 */
#include "GameBase/TableMenu.h"

namespace meja {

TableMenu::TableMenu(TableCtrl& table) : TableControl(table) {
  backKey_.New({scope(), [this] { OnEscape(); }});
}

void TableMenu::BackKey::New(Callback<> pressed) {
  if (Open()) pressed_ = std::move(pressed);
}

bool TableMenu::BackKey::OnEscape() {
  pressed_();
  return false;
}

}  // namespace meja
