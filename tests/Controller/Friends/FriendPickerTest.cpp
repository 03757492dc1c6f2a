/*
 * Tests the dialog in which the player picks one friend, and the event that carries the choice
 * away. Most cases serve a friend list, enter the lobby, open the picker and then look at its rows
 * and at what came over the bus.
 */
#include "Common/Destinations/Social.h"
#include "Common/EventMessage.h"
#include "Controller/Dialog/Friends/FriendSelectCtrl.h"
#include "Controller/Friends/FriendsTest.h"

namespace meja {
namespace {

class FriendPicker : public FriendsTest {
 protected:
  // Listens before the dialog opens, so no choice can go out unheard.
  void OpenPicker() {
    Bus().Listen(listening_, EventMessage::Select_Friend,
                 [this](const Json& chosen) { picked.push_back(chosen); });
    Navigate().Open(FriendPickerScreen{});
    Advance(1s);
  }

  // Collects each event instead of the latest, so that a choice sent twice would show.
  std::vector<Json> picked;

 private:
  // Declared after picked, so it is destroyed before the vector that the callback fills.
  Scope listening_;
};

// A filter matches anywhere in the id or the name, ignoring case, and an empty one matches
// everybody. For "12", the ids 101203 and 105128 match by number and Rizky12 by name, while Dewi
// with 100964 drops out.
TEST_F(FriendPicker, FiltersByIdOrNameInTheAnswersOrder) {
  const FriendRecord ab12{.playerId = 7, .name = "Ab12"};
  EXPECT_TRUE(FriendSelectCtrl::Matches({.playerId = 120}, "12"));
  EXPECT_TRUE(FriendSelectCtrl::Matches({.playerId = 512}, "12"));
  EXPECT_TRUE(FriendSelectCtrl::Matches(ab12, "12"));
  EXPECT_TRUE(FriendSelectCtrl::Matches({.playerId = 1, .name = "AB"}, "ab"));
  EXPECT_TRUE(FriendSelectCtrl::Matches({.playerId = 1, .name = "xaBy"}, "ab"));
  EXPECT_FALSE(FriendSelectCtrl::Matches({.playerId = 1, .name = "Budi"}, "ab"));
  EXPECT_TRUE(FriendSelectCtrl::Matches(ab12, ""));

  ServeFriends({Entry(101'203, "Nong"), Entry(105'128, "สมชาย ใจดีมากมายเหลือเกิน", -1),
                Entry(100'387, "Rizky12"), Entry(100'964, "Dewi")});
  EnterLobby();
  OpenPicker();
  EXPECT_EQ(Label("Friend_1/LbName"), "Nong");
  Shot("friend-picker");
  Type("Input", "12");
  Frame();
  // Third as in the answer: the offline friend before him is not moved to the end, unlike in the
  // friends list.
  EXPECT_EQ(Label("Friend_3/LbName"), "Rizky12");
  EXPECT_FALSE(IsShown("Friend_4"));
  Type("Input", "");
  Frame();
  EXPECT_EQ(Label("Friend_4/LbName"), "Dewi");
}

// The filter hides the chosen row but does not undo the choice. An offline friend can be chosen
// too, and his state goes out with the id and the name.
TEST_F(FriendPicker, TheChoiceSurvivesTheFilterAndGoesOutOnConfirm) {
  ServeFriends({Entry(120, "Nong"), Entry(512, "Offline Olga", -1, 0, 0, 0)});
  EnterLobby();
  OpenPicker();
  Tap("Friend_2");
  EXPECT_EQ(Widget("Friend_2/IconSelect").Sprite(), "icon_selected");
  Type("Input", "Nong");
  Frame();
  Tap("BtnConfirm");
  Settle();
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0]["playerId"].Int(), 512);
  EXPECT_EQ(picked[0]["name"].Text(), "Offline Olga");
  EXPECT_EQ(picked[0]["onlineState"].Int(), -1);
  EXPECT_FALSE(Module<FriendSelectCtrl>().IsOpen());
}

TEST_F(FriendPicker, ConfirmWithoutAChoiceOnlyPrompts) {
  ServeFriends({Entry(120, "Nong")});
  EnterLobby();
  OpenPicker();
  Tap("Friend_1");
  // A second tap on the same row takes the choice back, so the confirmation finds nothing to send
  // and the dialog stays open.
  Tap("Friend_1");
  Tap("BtnConfirm");
  Settle();
  EXPECT_TRUE(Sees(_txt("请选择一位好友")));
  EXPECT_TRUE(picked.empty());
  EXPECT_TRUE(Module<FriendSelectCtrl>().IsOpen());
}

TEST_F(FriendPicker, APlayerWithoutFriendsIsOfferedAShare) {
  ServeFriends({});
  EnterLobby();
  OpenPicker();
  EXPECT_TRUE(IsShown("NoFriend"));
  EXPECT_TRUE(IsShown("BtnFBShare"));
  EXPECT_FALSE(IsShown("BtnConfirm"));
  Shot("friend-picker-empty");
}

// A list that failed to load must not look like an empty one, so the hint for players without
// friends stays hidden too.
TEST_F(FriendPicker, AFailedListLeavesOnlyTheCloseButton) {
  server.Refuse("Friend.friends", 1);
  EnterLobby();
  OpenPicker();
  EXPECT_FALSE(IsShown("NoFriend"));
  EXPECT_FALSE(IsShown("BtnConfirm"));
  EXPECT_FALSE(IsShown("Input"));
  Tap("BtnClose");
  Settle();
  EXPECT_FALSE(Module<FriendSelectCtrl>().IsOpen());
}

}  // namespace
}  // namespace meja
