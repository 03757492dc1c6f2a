// Gifts of gold between friends: a friend row's gift button sends one, and the friends dialog's
// gift tab lists those received, to accept within the server's daily cap. An accepted gift's gold
// reaches the player's record even when the dialog has closed meanwhile.
#pragma once

#include <functional>
#include <vector>

#include "Controller/Dialog/Friends/FriendsTab.h"
#include "Controller/Dialog/Friends/Strangers.h"
#include "View/Dialog/Friends/FriendGiftsPanel.h"

namespace meja {

class FriendGiftsTab : public FriendsTab {
 public:
  void Show(FriendsDialog& dialog, Node panel) override;
  void Close() override;

  // The row's "BtnSend", after its debounce: the gift flies off, and the button turns used.
  static void Send(FriendsDialog& dialog, Node row, const FriendRecord& record);

 private:
  struct Gift {
    Json day;  // As the server wrote it: it goes back with the acceptance.
    Stranger sender;
  };

  static std::vector<Gift> ReadGifts(const Json& list);

  void Load(FriendsDialog& dialog);
  void ShowRows(FriendsDialog& dialog);
  std::function<void(Node, int)> RowFill(FriendsDialog& dialog);
  void Accept(FriendsDialog& dialog, const Gift& gift);
  // The view's part of an accepted gift, while the opening lasts.
  void Taken(const Gift& gift, int64_t reward);

  FriendGiftsPanel view_;
  std::vector<Gift> gifts_;
  FriendsDialog* dialog_ = nullptr;  // While the dialog is open.
  bool isAsked_ = false;
};

}  // namespace meja
