// The history panel of a hall: the last games, newest first, each with a mark per area for whether
// it beat the banker. It slides in from the side, and the back key closes it first.
#pragma once

#include "GameBase/Hall/AreaBetRules.h"
#include "GameBase/Hall/AreaHistory.h"
#include "GameBase/TableControl.h"

namespace meja {

class RecordControl : public TableControl {
 public:
  RecordControl(TableCtrl& table, Node layer);

  // The server's list at a sync, oldest first.
  void SetHistory(const std::vector<WinningAreas>& oldestFirst, std::optional<std::size_t> most);
  // The game that has just ended.
  void UpdateHistroyRecord(const WinningAreas& outcome);
  void OnBtnRecordClick();
  void OnCloseRecordClick();
  bool IsOpen() const { return isOpen_; }
  bool CloseWhatIsOpen() override;

  const AreaHistory<WinningAreas>& history() const { return history_; }

 private:
  void ShowRows();
  void DrawRow(Node row, int index) const;

  const Node panel_;
  const Node records_;
  const Node closer_;
  const Vec2 closedAt_;
  AreaHistory<WinningAreas> history_;
  bool isOpen_ = false;
  Scope slide_{scope()};
};

}  // namespace meja
