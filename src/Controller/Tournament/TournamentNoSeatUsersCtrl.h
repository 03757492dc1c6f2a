// The list of those who watch a match without a seat. It slides in over the table.
#pragma once

#include "Controller/Dialog.h"
#include "View/Tournament/TournamentNoSeatUsersView.h"

namespace meja {

class NoSeatRep;

class TournamentNoSeatUsersCtrl : public Dialog<TournamentNoSeatUsersView> {
 private:
  void OnCreate() override;
  void ShowNoSeatUsersHandler(const NoSeatRep& answer);
};

}  // namespace meja
