// The history panel of a banker hall: the last games, newest first, each with a mark per area for
// whether it beat the banker.
#pragma once

#include "GameBase/Hall/AreaBetRules.h"
#include "GameBase/Hall/RecordPanel.h"

namespace meja {

class RecordControl : public HistoryPanel<WinningAreas> {
 public:
  using HistoryPanel::HistoryPanel;

 private:
  void DrawRow(Node row, const WinningAreas& outcome) const override;
};

}  // namespace meja
