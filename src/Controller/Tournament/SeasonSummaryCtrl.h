// The player's record of the season that has ended, under a title that turns over to the next one.
#pragma once

#include "Controller/Dialog.h"
#include "Controller/Tournament/TournamentRecords.h"
#include "View/Tournament/SeasonSummaryView.h"

namespace meja {

class SeasonSummaryCtrl : public Dialog<SeasonSummaryView, Standing> {
 private:
  void OnCreate() override;
  void OnShown() override;
  bool OnEscape() override;

  Task PlayCustomEffect();

  bool isLocked_ = true;
};

}  // namespace meja
