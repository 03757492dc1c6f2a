/*
 * Fills the friends dialog's hooks with the parts for requests, gifts, the share and new friends.
 * The tab and panel entries are functions that look their module up when called, not at
 * registration; the gift hook is a plain static function.
 */
#include "Controller/Dialog/Friends/FriendPartsFeature.h"

#include "Controller/Dialog/Friends/AddFriendsPanel.h"
#include "Controller/Dialog/Friends/FriendGiftsTab.h"
#include "Controller/Dialog/Friends/FriendRequestsTab.h"
#include "Controller/Dialog/Friends/FriendShareTab.h"

namespace meja {

void RegisterFriendParts() {
  FriendsParts& parts = FriendsHooks();
  parts.tabs[FriendsParts::FriendsRequest] = []() -> FriendsTab& {
    return Module<FriendRequestsTab>();
  };
  parts.tabs[FriendsParts::FriendsGift] = []() -> FriendsTab& { return Module<FriendGiftsTab>(); };
  parts.tabs[FriendsParts::FriendsShare] = []() -> FriendsTab& { return Module<FriendShareTab>(); };
  parts.addFriends = []() -> FriendsTab& { return Module<AddFriendsPanel>(); };
  parts.sendGift = FriendGiftsTab::Send;
}

}  // namespace meja
