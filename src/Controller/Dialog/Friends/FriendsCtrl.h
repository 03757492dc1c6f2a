// The friends dialog: the friend list with where each friend is, kept fresh while it is open, the
// private chat, and the tabs and panels of FriendsParts. Its friend requests and chat messages
// also work while it is closed.
#pragma once

#include <optional>

#include "Common/Destinations/Social.h"
#include "Controller/Dialog.h"
#include "Controller/Dialog/Friends/FriendChatPanel.h"
#include "Controller/Dialog/Friends/FriendsTab.h"
#include "Controller/TabShell.h"
#include "View/Dialog/Friends/FriendsView.h"

namespace meja {

class ChatpPushMsg;

class FriendsCtrl : public Dialog<FriendsView>, public FriendsDialog {
 public:
  static constexpr int kDefaultLimit = 100;

  FriendsCtrl() : Dialog() {}

  bool Active() const { return IsOpen(); }

  // Works open or closed; `sent` runs once the server has taken the request.
  void AddFriend(int64_t playerId, Callback<> sent = {});
  // The list follows while the dialog is open; the notice shows in any case.
  void DeleteFriend(int64_t playerId);
  // Asks the server for the chat lines that wait for this client.
  void GetChatMsgReq();
  // False, with the network prompt, and nothing stored, while the socket is down.
  bool SendMsgToFriend(int64_t friendId, const std::string& text);
  std::vector<int64_t> GetRecentChatFriends();

  // FriendsDialog.
  Scope& opening() override { return BaseCtrl::opening(); }
  Scope& life() override { return BaseCtrl::life(); }
  void AddPartClick(Node button, std::function<void()> handler) override;
  bool IsTouchDelay(double seconds) override { return BaseCtrl::IsTouchDelay(seconds); }
  const FriendList& friends() const override { return friends_; }
  void AddFriendAtTop(FriendRecord record) override;
  void SetGiftSent(int64_t playerId) override;
  void PutInFront(std::function<void()> close) override;
  void BackToMain() override;

 private:
  void OnCreate() override;
  void OnClose() override;
  bool OnEscape() override;

  void SetTabs();
  void SetMyFriendsView();
  void ShowFriends(const Json& answer);
  void StartRefresh(double seconds);
  void RefreshFriendsInfo(double seconds);
  void DrawList();
  void DrawRow(Node row, const FriendRecord& record);
  void SetFullFriends();
  void OnFriendsBtnClick(Node button, int64_t playerId);
  void FollowFriend(const FriendRecord& record);
  void RemoveFriend(int64_t playerId);

  bool SendLine(int64_t friendId, const std::string& text);
  void OnChatHandler(const ChatpPushMsg& push);
  void TakeUnreadCounts();
  void CheckNoReadMsgRemain();
  void DeleteUnuseChatData();

  TabShell tabs_;
  FriendList friends_;
  int friendLimit_ = kDefaultLimit;
  bool listAsked_ = false;
  bool refreshStarted_ = false;
  bool firstPushHandled_ = false;
  std::function<void()> closeFront_;
  Scope refresh_{BaseCtrl::opening()};
  std::optional<FriendChatPanel> chat_;
};

}  // namespace meja
