// The login pop-up after a season's end: its best players, the player's rank, and a way to the
// hall.
#pragma once

#include "Controller/Dialog.h"
#include "View/Tournament/TournamentOverView.h"

namespace meja {

class TournamentOverCtrl : public Dialog<TournamentOverView> {
 private:
  void OnCreate() override;

  void ActiveOverView() const;
  void GetHttpData(const Json& answer) const;
  void OnCheckClick();
};

}  // namespace meja
