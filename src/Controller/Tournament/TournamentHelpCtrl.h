// The rules of the sit-and-go matches and of the season, on two tabs.
#pragma once

#include "Controller/Dialog.h"
#include "View/Tournament/TournamentHelpView.h"

namespace meja {

class TournamentHelpCtrl : public Dialog<TournamentHelpView> {
 private:
  void OnCreate() override;
};

}  // namespace meja
