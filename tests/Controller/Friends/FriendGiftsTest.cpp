/*
 * Runs the gifts tab on a desk that opens and closes it and records the gifts sent from a friend's
 * row. Accepting is checked on three sides: the server's gold, the player's money and the rows
 * left in the list. The cases depend on timing, since a row slides, an answer may be late and a
 * sent gift flies before it is recorded.
 */
#include <cmath>

#include "Common/Functions.h"
#include "Controller/Dialog/Friends/FriendGiftsTab.h"
#include "FriendsDesk.h"
#include "Host/Scene/Markup.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"

namespace meja {
namespace {

// Begins with four gifts unless a case gives its own list.
class FriendGifts : public FriendTabTest<FriendGiftsTab> {
 protected:
  // Rows are renumbered once a gift is gone, so accepting row 1 repeatedly takes one gift after
  // another. The 400 ms outlast the slide, which is over within 300 ms.
  void Accept(int row) {
    Tap("ReceiveGiftList/ReceiveGift_" + std::to_string(row) + "/BtnReceive");
    Advance(400ms);
  }
};

// The server takes three gifts a day: the fourth brings nothing and stays.
TEST_F(FriendGifts, AcceptedGoldMatchesTheLedgerUpToTheDailyCap) {
  Config().reddottips.Set("friendsGift", 1);
  Open();
  ASSERT_TRUE(IsShown("ReceiveGift_4"));
  // Label gives the text without markup, so the expected text is stripped as well. The cap of
  // 150,000 is three gifts of 50,000.
  EXPECT_EQ(Label("FriendGiftsPanel/Prompt"),
            StripMarkup(Format(_txt("每日可以领取[fcff00]%s金币[-]"), numberString(150'000))));
  EXPECT_EQ(
      Label("ReceiveGift_3/Prompt1"),
      StripMarkup(Format(_txt("[683212FF][e0360f]%s[-]给你赠送了一份神秘礼物![-]"), "สมชาย")));
  Shot("friends-gifts");

  const int64_t before = server.gold();
  // Taking the second of four leaves three rows, and the giver who was in row 3 is now in row 2.
  Accept(2);
  EXPECT_EQ(server.gold(), before + 50'000);
  EXPECT_EQ(Player().money, server.gold());
  EXPECT_TRUE(IsShown("RewardEffectView"));
  EXPECT_FALSE(IsShown("ReceiveGift_4"));
  EXPECT_EQ(Label("ReceiveGift_2/Prompt1").find("สมชาย"), 0u);
  Advance(3s);
  Accept(1);
  Advance(3s);
  Accept(1);
  Advance(3s);
  ASSERT_TRUE(IsShown("ReceiveGift_1"));
  Accept(1);  // Past the cap.
  EXPECT_TRUE(IsShown("ReceiveGift_1"));
  EXPECT_EQ(Player().money, server.gold());
  EXPECT_EQ(server.gold(), before + 150'000);
  // The gift past the cap still waits in the list, so the dot stays lit.
  EXPECT_TRUE(Config().reddottips.IsOn("friendsGift"));
}

// The rows below an accepted gift close its gap; they neither jump nor stay behind.
TEST_F(FriendGifts, TheRowsBelowAnAcceptedGiftSlideUpIntoItsPlace) {
  Open();
  const double second = Widget("ReceiveGiftList/ReceiveGift_2").Position().y;
  const double third = Widget("ReceiveGiftList/ReceiveGift_3").Position().y;
  const std::string thirdName = Label("ReceiveGift_3/Prompt1");
  // Tapped directly, because Accept would wait until the slide is over. After 100 ms the third
  // gift already bears number 2 but is still on its way: more than 1 unit from its goal and less
  // than a full row.
  Tap("ReceiveGiftList/ReceiveGift_2/BtnReceive");
  Advance(100ms);
  ASSERT_EQ(Label("ReceiveGift_2/Prompt1"), thirdName);
  const double halfway = Widget("ReceiveGiftList/ReceiveGift_2").Position().y;
  EXPECT_GT(std::abs(halfway - second), 1.0);
  EXPECT_LT(std::abs(halfway - second), std::abs(third - second));
  Advance(200ms);
  EXPECT_DOUBLE_EQ(Widget("ReceiveGiftList/ReceiveGift_2").Position().y, second);
  EXPECT_DOUBLE_EQ(Widget("ReceiveGiftList/ReceiveGift_3").Position().y, third);
}

// The answer takes a second and the tab closes after 400 ms. The gold must still reach the player,
// while the reward effect stays away because its tab is gone.
TEST_F(FriendGifts, AGiftAcceptedBeforeTheCloseIsCreditedAfterIt) {
  Open();
  server.Delay("Friend.acceptGift", 1s);
  Accept(1);
  desk.Close(tab());
  Advance(2s);
  EXPECT_EQ(Player().money, server.gold());
  EXPECT_FALSE(IsShown("RewardEffectView"));

  Open();  // The next opening lists what is left, and no late answer touches it.
  EXPECT_TRUE(IsShown("ReceiveGift_3"));
  EXPECT_FALSE(IsShown("ReceiveGift_4"));
}

// Ids and amounts come as text here and must be read as numbers. The 20-letter name is cut to 15
// letters and three dots, 18 characters in all.
TEST_F(FriendGifts, ReadsTextIdsCutsLongNamesAndClearsTheDotOfAnEmptyList) {
  Config().reddottips.Set("friendsGift", 1);
  server.Answer(
      "Friend.giftList",
      {{"list",
        Json::List({Json::List({"2026-12-28", "77", "ABCDEFGHIJKLMNOPQRST", "1", "", "3"})})},
       {"max_accept_money", "200000"}});
  server.Answer("Friend.acceptGift", {{"reward", "20000"}, {"money", "1234567"}});
  Open();
  EXPECT_EQ(Label("ReceiveGift_1/Prompt1").substr(0, 18), "ABCDEFGHIJKLMNO...");
  Accept(1);
  EXPECT_EQ(server.LastParams("Friend.acceptGift")["tomid"].Int64(), 77);
  EXPECT_EQ(server.LastParams("Friend.acceptGift")["day"].Text(), "2026-12-28");
  EXPECT_EQ(Player().money, 1'234'567);
  EXPECT_TRUE(IsShown("NoFriendsGift"));
  EXPECT_FALSE(Config().reddottips.IsOn("friendsGift"));

  desk.Close(tab());
  // Lit again, so that it is the empty answer that puts the dot out and not the gift accepted
  // before.
  Config().reddottips.Set("friendsGift", 1);
  server.Answer("Friend.giftList", {{"list", Json::List()}});
  Open();
  EXPECT_TRUE(IsShown("NoFriendsGift"));
  EXPECT_FALSE(Config().reddottips.IsOn("friendsGift"));
  Shot("friends-gifts-none");
}

// The gift is recorded when the flight ends, not at the tap: at 400 ms the icon is in the air and
// nothing is recorded, and at one second the icon is hidden and the id is listed. A second gift to
// the same friend ends in an alert and adds no entry.
TEST_F(FriendGifts, ASentGiftFliesOffBeforeTheButtonTurnsUsed) {
  Open();
  const Node row = desk.FriendRow();
  FriendRecord budi{.playerId = 200001, .name = "Budi"};
  FriendGiftsTab::Send(desk, row, budi);
  Advance(400ms);
  EXPECT_TRUE(row.Child("IconSend").IsShown());
  EXPECT_TRUE(desk.giftsSent.empty());
  Advance(600ms);
  EXPECT_EQ(desk.giftsSent, std::vector<int64_t>{200001});
  EXPECT_FALSE(row.Child("IconSend").IsShown());

  FriendGiftsTab::Send(desk, row, budi);  // Once a day.
  Advance(400ms);
  Tap("AlertBox/BtnSubmit");
  Advance(1s);
  EXPECT_EQ(desk.giftsSent.size(), 1u);
}

}  // namespace
}  // namespace meja
