// The button that stands for all players without a seat, with their count and their gains, and the
// list of them that slides in when it is tapped, loaded page by page as the player scrolls.
#pragma once

#include "GameBase/Hall/HallSeatRules.h"
#include "GameBase/Hall/NoSeatPaging.h"
#include "GameBase/TableControl.h"
#include "View/GameBase/Hall/NoSeatUsersView.h"

namespace meja {

class NoSeatUsers {
 public:
  // `button` is a NoSeatButton; the panel is laid over `panelLayer`.
  NoSeatUsers(TableControl& owner, Node button, Node panelLayer, const HallSeatRules& rules);

  Node button() const { return button_.root; }
  bool IsOpen() const { return paging_.isOpen(); }
  int count() const { return count_; }

  void Show();
  // Slides the list out.
  void Hide();
  void UpdateNoSeatNum(int count);
  void SetView(const NoSeatPage& page);
  // The winnings of a player without a seat. Of gains that arrive together, only the first shows.
  void PlayGoldAnimat(int64_t amount);
  // Their share of a hit-pool payout.
  void UpdateHitPotPlayer(int64_t amount);
  // The hall closes: the list goes at once.
  void Close();
  // After a new connection, no answer to an earlier request will come.
  void ForgetUnanswered() { paging_.ForgetUnanswered(); }

 private:
  void SendNoSeatUsersReq(std::optional<int> hasRecv);
  void ShowRows();
  void OnStoppedMoving();
  void LoadingOrEnd();
  void AskWhenDue();
  void Release();

  TableControl& owner_;
  const HallSeatRules& rules_;
  NoSeatButtonView button_;
  Node panelLayer_;
  Vec2 goldRest_;
  Vec2 hitRest_;
  NoSeatUsersView view_;
  NoSeatPaging paging_{NoSeatUsersView::kRowsInView};
  std::vector<SpectatorRow> rows_;
  int count_ = 0;
  bool isGainShowing_ = false;
  bool isNoticeShowing_ = false;
  bool isClosing_ = false;  // The list slides out, and counts as open until it has gone.
  Scope opening_{owner_.scope()};
  Scope due_{owner_.scope()};
  Scope gain_{owner_.scope()};
  Scope hitPot_{owner_.scope()};
};

}  // namespace meja
