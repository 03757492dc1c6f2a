// A stand-in for the friends dialog around its tabs and panels: a slot for each on the stage, the
// friends that the server lists, and what the parts asked of the dialog.
#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "Common/Destinations/Social.h"
#include "Common/SoundName.h"
#include "Controller/Dialog/Friends/FriendsTab.h"
#include "Controller/TouchDelay.h"
#include "Host/Scene/SoundManager.h"
#include "Host/Scene/ViewManager.h"
#include "Http/Http.h"
#include "Support/OnlineTest.h"

namespace meja {

class FriendsDesk final : public FriendsDialog {
 public:
  Scope& opening() override { return opening_; }
  Scope& life() override { return life_; }
  void AddPartClick(Node button, std::function<void()> handler) override {
    button.AddClick(opening_, [handler = std::move(handler)] {
      soundMgr().PlayEffect(SoundName::Touch);
      handler();
    });
  }
  bool IsTouchDelay(double seconds) override { return taps_.IsTouchDelay(seconds); }
  const FriendList& friends() const override { return friends_; }
  void AddFriendAtTop(FriendRecord record) override { friends_.AddAtTop(std::move(record)); }
  void SetGiftSent(int64_t playerId) override { giftsSent.push_back(playerId); }
  void PutInFront(std::function<void()> close) override { closeFront = std::move(close); }
  void BackToMain() override { closeFront = {}; }

  // Opens the slot and shows the part in it.
  void Open(FriendsTab& part) {
    if (!root_) {
      root_ = viewMgr().CreateBox("Backdrop");
      slot_ = viewMgr().CreatePrefab("Panel", root_);
      slot_.SetSize({1000, 560});
      slot_.SetLocalPosition({});
    }
    part.Show(*this, slot_);
  }
  // The dialog closed: what the parts showed goes with its view.
  void Close(FriendsTab& part) {
    opening_.Clear();
    part.Close();
    viewMgr().CloseView(root_, true);
    root_ = {};
  }
  void LoadFriends(const Json& answer) { friends_.Load(ReadFriends(answer["list"])); }
  // A friend row as the friend list draws it, with its gift button.
  Node FriendRow() {
    const Node row = viewMgr().CreatePrefab("Panel", root_);
    row.SetSize({600, 100});
    row.SetLocalPosition({0, -200});
    viewMgr().CreatePrefab("Button", row).SetName("BtnSend");
    viewMgr().CreatePrefab("Icon", row).SetName("IconSend");
    row.Child("IconSend").SetActive(false);
    return row;
  }

  std::vector<int64_t> giftsSent;
  std::function<void()> closeFront;

 private:
  Scope opening_;
  Scope life_;
  TouchDelay taps_;
  FriendList friends_;
  Node root_;
  Node slot_;
};

// A signed-in player in the lobby, and one tab of the friends dialog shown on the desk.
template <class Tab>
class FriendTabTest : public OnlineTest {
 protected:
  // The seasoned player, for his friends of old.
  FriendTabTest() { this->server.MakeSeasoned(); }

  void SetUp() override {
    OnlineTest::SetUp();
    EnterLobby();
  }

  void Open() {
    desk.Open(tab());
    Advance(std::chrono::milliseconds(300));
  }
  Tab& tab() { return Module<Tab>(); }

  FriendsDesk desk;
};

// What the friends dialog does for a friend request: `sent` runs once the server has taken it.
inline void ServeFriendRequests(Scope& scope) {
  Navigate().Register<AddFriendStep>([&scope](const AddFriendStep& step) {
    Http().AddFriends(scope, step.playerId, [sent = step.sent](const Json& answer) {
      if (IsOk(answer)) sent();
    });
  });
}

}  // namespace meja
