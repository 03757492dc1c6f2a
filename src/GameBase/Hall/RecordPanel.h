// The history panel of an area-betting game: it slides in from the side, a recycled list of rows,
// newest first, and the back key closes it first. Where the layer has a record button, the button
// opens it and hides while it is open. What a row shows is the game's.
#pragma once

#include <functional>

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

}  // namespace meja
