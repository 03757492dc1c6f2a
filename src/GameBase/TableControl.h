// The base of one part of a table: the menu, the seats, the chips. It lives from the building of
// the scene to the table's close, which cancels all that it started and returns all that it took.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "GameBase/TableCtrl.h"

namespace meja {

inline constexpr double kTableToastSeconds = 2;
inline constexpr int kNoSeat = -1;

class TableControl {
 public:
  virtual ~TableControl() = default;

  // Only the table calls it. The control is freed at the end of the frame, so its own handler or
  // task may be the one that closed the table.
  void Close();
  // The back key, before the table's leave question: closes what the control has open, such as a
  // drawer or a list, and answers whether there was anything.
  virtual bool CloseWhatIsOpen() { return false; }

  // These also serve what a control is made of, such as its seats, hands and chips.

  TableCtrl& table() const { return table_; }
  Scope& scope() { return scope_; }
  // Wires a button that clicks audibly.
  void AddClick(Node button, std::function<void()> handler);
  // A pooled object, which goes back at the close unless it was released before.
  Node GetPool(std::string_view pool, Node parent);
  void ReleasePool(Node object);

 protected:
  explicit TableControl(TableCtrl& table) : table_(table) {}

  // Only for what neither the scope nor the pools cover, such as a dialog that the control opened.
  virtual void OnClose() {}

  // Whether the player may not do this for want of a seat. The rule says how they are told.
  bool RefusesSpectator(SpectatorRule rule, TextKey refusal) const;

 private:
  TableCtrl& table_;
  Scope scope_;
  std::vector<std::pair<Node, std::string>> taken_;  // Each with the name of its pool.
};

}  // namespace meja
