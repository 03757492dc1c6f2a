// The history panel of an area-betting game: it slides in from the side, a recycled list of rows,
// newest first, and the back key closes it first. Where the layer has a record button, the button
// opens it and hides while it is open. What a row shows is the game's.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "GameBase/Hall/AreaHistory.h"
#include "GameBase/TableControl.h"

namespace meja {

class RecordPanel : public TableControl {
 public:
  RecordPanel(TableCtrl& table, Node layer);

  void OnBtnRecordClick();
  void OnCloseRecordClick();
  bool IsOpen() const { return isOpen_; }
  bool CloseWhatIsOpen() override;

 protected:
  // Draws the rows again; `draw` gets each row object and its index from 0.
  void ShowRows(std::size_t count, std::function<void(Node row, int index)> draw);
  void ScrollToTop() const { records_.ResetScroll(); }
  // The record button, or an empty handle where the game has none.
  const Node& opener() const { return opener_; }

 private:
  const Node panel_;
  const Node records_;
  const Node closer_;
  const Node opener_;
  const Vec2 closedAt_;
  bool isOpen_ = false;
  Scope slide_{scope()};
};

// Marks the newest row, where the row has the marks.
void MarkNewest(Node row, int index);

// The panel over the last games of one kind, as the server listed them and as they have ended
// since. The game draws a row.
template <class Row>
class HistoryPanel : public RecordPanel {
 public:
  using RecordPanel::RecordPanel;

  // The server's list at a sync, oldest first.
  void SetHistory(const std::vector<Row>& oldestFirst, std::optional<std::size_t> most) {
    history_.Replace(oldestFirst, most);
    if (!oldestFirst.empty()) ShowLatest(oldestFirst.back());
    Redraw();
    ScrollToTop();
  }
  // The game that has just ended.
  void UpdateHistroyRecord(const Row& game) {
    ShowLatest(game);
    if (history_.Add(game)) Redraw();
  }

  const AreaHistory<Row>& history() const { return history_; }

 protected:
  // Every part of the row is drawn, so that a row object taken over from another game keeps
  // nothing of it.
  virtual void DrawRow(Node row, const Row& game) const = 0;
  // Where the table shows the latest game beside the panel.
  virtual void ShowLatest(const Row& /*game*/) {}

 private:
  void Redraw() {
    ShowRows(history_.rows().size(), [this](Node row, int index) {
      const std::vector<Row>& rows = history_.rows();
      if (index < 0 || index >= static_cast<int>(rows.size())) return row.SetActive(false);
      row.SetActive(true);
      DrawRow(row, rows[index]);
      MarkNewest(row, index);
    });
  }

  AreaHistory<Row> history_;
};

}  // namespace meja
