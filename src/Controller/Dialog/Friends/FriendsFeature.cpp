/*
 * Ties each social destination to a call on FriendsCtrl or FriendSelectCtrl, so callers can reach
 * them without including either. The two screens open a dialog with New, while the steps call
 * FriendsCtrl directly, open or closed.
 */
#include "Controller/Dialog/Friends/FriendsFeature.h"

#include "Common/Destinations/Social.h"
#include "Controller/Dialog/Friends/FriendSelectCtrl.h"
#include "Controller/Dialog/Friends/FriendsCtrl.h"

namespace meja {

void RegisterFriends() {
  Navigate().Register<FriendsScreen>([](const FriendsScreen&) { Module<FriendsCtrl>().New(); });
  Navigate().Register<FriendPickerScreen>(
      [](const FriendPickerScreen&) { Module<FriendSelectCtrl>().New(); });
  Navigate().Register<AddFriendStep>(
      [](const AddFriendStep& step) { Module<FriendsCtrl>().AddFriend(step.playerId, step.sent); });
  Navigate().Register<DeleteFriendStep>(
      [](const DeleteFriendStep& step) { Module<FriendsCtrl>().DeleteFriend(step.playerId); });
  Navigate().Register<FetchChatMessagesStep>([](const FetchChatMessagesStep& step) {
    FriendsCtrl& friends = Module<FriendsCtrl>();
    // The result goes back through the step's own field, although the step comes in const. With
    // the dialog closed it is false and the server is not asked.
    step.fetched = friends.Active();
    if (step.fetched) friends.GetChatMsgReq();
  });
  Navigate().Register<SendChatLineStep>([](const SendChatLineStep& step) {
    // False when the line could not be sent.
    step.sent = Module<FriendsCtrl>().SendMsgToFriend(step.friendId, step.text);
  });
  Navigate().Register<RecentChatFriendsStep>([](const RecentChatFriendsStep& step) {
    step.ids = Module<FriendsCtrl>().GetRecentChatFriends();
  });
}

}  // namespace meja
