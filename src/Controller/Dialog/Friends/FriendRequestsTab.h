// The friends dialog's requests: the players who asked to be friends, each to accept or refuse.
// An accepted one joins the friend list at once.
#pragma once

#include <functional>
#include <vector>

#include "Controller/Dialog/Friends/FriendsTab.h"
#include "Controller/Dialog/Friends/Strangers.h"
#include "View/Dialog/Friends/FriendRequestsPanel.h"

namespace meja {

class FriendRequestsTab : public FriendsTab {
 public:
  enum Reply { Accept = 1, Refuse = 2 };

  void Show(FriendsDialog& dialog, Node panel) override;
  void Close() override;

 private:
  void Load(FriendsDialog& dialog);
  void ShowRows(FriendsDialog& dialog);
  std::function<void(Node, int)> RowFill(FriendsDialog& dialog);
  void Answer(FriendsDialog& dialog, Stranger asker, Reply reply);
  void Remove(FriendsDialog& dialog, int64_t playerId);
  void ShowLimit();

  FriendRequestsPanel view_;
  std::vector<Stranger> requests_;
  int limit_ = 100;  // The server's, once the list has come.
  bool isAsked_ = false;
};

}  // namespace meja
