// The chat with one friend inside the friends dialog: the stored lines, the input, and the
// deletion of the conversation.
#pragma once

#include <functional>
#include <optional>

#include "Controller/Dialog/Friends/FriendChats.h"
#include "Controller/Dialog/Friends/FriendRecord.h"
#include "View/Dialog/Friends/FriendsView.h"

namespace meja {

class FriendsDialog;

class FriendChatPanel {
 public:
  // `send` answers whether the line left.
  FriendChatPanel(FriendsDialog& dialog, FriendChatView view,
                  std::function<bool(int64_t friendId, const std::string& text)> send);

  void Open(const FriendRecord& partner);
  void CloseChatView();
  bool IsOpen() const { return partner_.has_value(); }
  std::optional<int64_t> partnerId() const;
  // New lines of the partner's conversation, already stored.
  void Append(const std::vector<ChatLine>& lines);

 private:
  void Send();
  void AskToDelete();
  void Redraw();

  FriendsDialog& dialog_;
  FriendChatView view_;
  std::function<bool(int64_t, const std::string&)> send_;
  std::optional<FriendRecord> partner_;
  std::vector<ChatLine> lines_;
  Scope fade_;
};

}  // namespace meja
