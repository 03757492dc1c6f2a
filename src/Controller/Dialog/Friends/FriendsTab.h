// The seam between the friends dialog and the tabs and panels that hang off it: the requests, the
// gifts, the share and the add-friend panel. Each registers in FriendsParts from its feature's
// line; a tab that nobody registers has its key drawn disabled.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "Controller/Dialog/Friends/FriendRecord.h"
#include "Host/Runtime/Client.h"
#include "Host/Scene/Node.h"

namespace meja {

// What the dialog offers them, for one opening.
class FriendsDialog {
 public:
  // Cleared when the dialog closes: taps and answers meant for its view.
  virtual Scope& opening() = 0;
  // Never cleared: for what must happen after a close, such as an accepted gift's gold.
  virtual Scope& life() = 0;
  // Wires a button for this opening: it clicks audibly, and is deaf while the dialog fades out.
  virtual void AddPartClick(Node button, std::function<void()> handler) = 0;
  // The dialog's one debounce, which all its rows share.
  virtual bool IsTouchDelay(double seconds) = 0;

  // The friends of this opening, in the order shown; empty until the list has loaded.
  virtual const FriendList& friends() const = 0;
  // An accepted request: the friend goes first, and the list stays unsorted until its refresh.
  virtual void AddFriendAtTop(FriendRecord record) = 0;
  // A gift went to the friend: the row's gift button turns used.
  virtual void SetGiftSent(int64_t playerId) = 0;

  // A panel comes in front of the tabs; the back key runs `close`, which calls BackToMain.
  virtual void PutInFront(std::function<void()> close) = 0;
  virtual void BackToMain() = 0;

 protected:
  ~FriendsDialog() = default;
};

// A tab's controller lives for the whole run; its panel is the dialog's slot, which the dialog's
// view destroys at its close.
class FriendsTab {
 public:
  virtual ~FriendsTab() = default;

  // Selected, or for the add-friend panel opened: shows itself in `panel`.
  virtual void Show(FriendsDialog& dialog, Node panel) = 0;
  // Another tab was selected.
  virtual void Hide() {}
  // The dialog closed: it forgets what it loaded.
  virtual void Close() = 0;
};

struct FriendsParts {
  enum Tab { Friends = 1, FriendsRequest = 2, FriendsGift = 3, FriendsShare = 4 };

  // The tabs after the friend list, by their id.
  std::map<int, std::function<FriendsTab&()>> tabs;
  // Opened by "BtnAddFriends".
  std::function<FriendsTab&()> addFriends;
  // A tap on a friend row's gift button, after the row's debounce. `row` holds "BtnSend" and
  // "IconSend".
  std::function<void(FriendsDialog& dialog, Node row, const FriendRecord& record)> sendGift;
};

inline FriendsParts& FriendsHooks() { return Module<FriendsParts>(); }

}  // namespace meja
