// The history panel of a banker hall: the last games, newest first, each with a mark per area for
// whether it beat the banker.
#pragma once

#include "GameBase/Hall/AreaBetRules.h"
#include "GameBase/Hall/AreaHistory.h"
#include "GameBase/Hall/RecordPanel.h"

namespace meja {

class RecordControl : public RecordPanel {
 public:
  RecordControl(TableCtrl& table, Node layer) : RecordPanel(table, layer) {}

  // The server's list at a sync, oldest first.
  void SetHistory(const std::vector<WinningAreas>& oldestFirst, std::optional<std::size_t> most);
  // The game that has just ended.
  void UpdateHistroyRecord(const WinningAreas& outcome);

  const AreaHistory<WinningAreas>& history() const { return history_; }

 private:
  void ShowRows();
  void DrawRow(Node row, int index) const;

  AreaHistory<WinningAreas> history_;
};

}  // namespace meja
