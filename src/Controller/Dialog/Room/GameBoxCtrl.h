// The box that a tap on a seat or on the dealer opens: who the player is, and the props to throw.
// It lasts for one table visit, hidden between its showings. The table plays the flights.
#pragma once

#include "Controller/BaseCtrl.h"
#include "Controller/CurrentGame.h"
#include "Controller/Dialog/PhotoAlbum.h"
#include "View/Dialog/Room/GameBoxView.h"

namespace meja {

class GameBoxCtrl : public BaseCtrl {
 public:
  enum Kind { Player = 1, Dealer = 2 };

  void New();
  // The dealer's box takes no seat, and an empty seat opens none.
  void Show(Kind kind, const TableSeat* seat = nullptr);

 private:
  void OnClose() override;
  bool OnEscape() override;

  void BindProps(const PropRowView& row, Kind kind);
  void ShowPlayer();
  void ShowBlockButton() const;
  void Hide();
  // Wires a button that is deaf while the box is on its way out.
  void OnTap(Node button, std::function<void()> handler);

  void SendProp(Kind kind, int propId, int count);
  void AddFriend();
  void ToggleBlock();
  // Null once the shown player has left the seat.
  TableSeat* ShownSeat() const;

  GameBoxView view_;
  PhotoAlbum album_{opening()};
  Node shownBox_;  // Empty while hidden or hiding.
  SeatPlayer shown_;
  Scope hiding_{opening()};
};

}  // namespace meja
