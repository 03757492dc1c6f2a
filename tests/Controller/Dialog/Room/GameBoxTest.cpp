/*
 * Drives the box that opens on a player or on the dealer at a table, and checks what it shows and
 * what it asks of the table, the server and other screens. The fixture sets the price and the gold
 * limit for props and calls New() before a test shows the box. Open() then shows it for one of the
 * two fake seats and lets it settle. Props end up as lines in the table's sent list, offers in
 * quickPays, and room messages in the server's last request.
 */
#include "Common/Destinations/Social.h"
#include "Controller/Dialog/Room/GameBoxCtrl.h"
#include "Controller/Dialog/Room/PlayerCard.h"
#include "Controller/Dialog/Store/PayLoadingCtrl.h"
#include "Controller/Dialog/Store/PayModeSelectCtrl.h"
#include "FakeTableTest.h"
#include "Net/RoomPayloads.h"

namespace meja {
namespace {

class GameBox : public FakeTableTest {
 protected:
  void SetUp() override {
    FakeTableTest::SetUp();
    Config().propGold = 2'000;
    Config().propLimit = 50'000;
    // Show() has an effect only between New() and Close(); the last test of this fixture relies on
    // that.
    box().New();
  }
  GameBoxCtrl& box() { return Module<GameBoxCtrl>(); }
  void Open(const FakeSeat& seat) {
    box().Show(GameBoxCtrl::Player, &seat);
    Settle();
  }
  // Puts pictures in places 1 and 3 of the other player's album.
  void FillAlbum() {
    // Place 2 stays empty on purpose, so that the box has a gap to skip. The same bytes are served
    // under the small and the large address, since the thumbnails and the viewer may ask for
    // different sizes.
    for (const int place : {1, 3}) {
      const std::string name = Format("%d_%d.jpg", table.other.holder.playerId, place);
      const std::string picture = server.Get(server.Url("/event/" + name))->body;
      for (const ImageSize size : {ImageSize::Small, ImageSize::Large}) {
        const auto image = static_cast<PlayerImage>(place);
        server.Serve(Player().GetImageUrl(table.other.holder.playerId, image, size), picture);
      }
    }
  }
};

// The second argument is the number of games, not of losses. 1 of 3 is 33.3 and becomes 34, while
// no games at all give 0 instead of a division by zero.
TEST(WinRate, IsRoundedUp) {
  EXPECT_EQ(WinRate(0, 0), 0);
  EXPECT_EQ(WinRate(3, 4), 75);
  EXPECT_EQ(WinRate(1, 3), 34);
}

TEST_F(GameBox, ShowsWhatAPeerWroteLiterallyAndItsRecordAtThisGame) {
  // 25 points are level 2 with 15 of 30 done, so that level begins at 10 points and the bar stands
  // at half.
  table.other.holder.exp = 25;
  // The record holds wins and losses: 1 won and 2 lost are 1 of 3, hence 34%. The poker entry
  // comes first and would give 50%, so taking the wrong game's record would show.
  table.other.holder.userInfo = {
      .name = "[ff0000]Budi", .gameInfo = {{GameType::GamePoker, 9, 9}, {GameType::Game99, 1, 2}}};
  Open(table.other);
  EXPECT_EQ(Label("LbName"), "[ff0000]Budi");
  EXPECT_EQ(Label("LbLevel"), "Lv.2");
  EXPECT_EQ(Label("LbExp"), "15/30");
  EXPECT_DOUBLE_EQ(Widget("ExpBar").Value(), 0.5);
  EXPECT_EQ(Label("LbRank"), "500+");
  EXPECT_TRUE(Label("LbRate").ends_with("34%"));

  // Adding these two counts overflows 64 bits, yet the rate must still come out as one half.
  table.other.holder.userInfo.gameInfo = {{GameType::Game99, INT64_MAX, INT64_MAX}};
  Open(table.other);
  EXPECT_TRUE(Label("LbRate").ends_with("50%"));
  Where().type = GameType::GameSlotMachines;
  Open(table.other);
  EXPECT_EQ(Label("LbRate"), "");
}

TEST_F(GameBox, SendsAPropOnceWithTheCountThatEachBoxRemembers) {
  // Prop 8 goes out with no gold at all, as this player's VIP standing covers it.
  Player().money = 0;
  Open(table.other);
  Tap("Count_10");
  Tap("Prop_8");
  // The box is already closing here, so the tap may find nothing to press; either way no second
  // line may be sent.
  TryTap(Widget("Prop_8"));
  Settle();
  EXPECT_FALSE(IsShown("GameBoxView"));

  Player().money = 50'000;
  box().Show(GameBoxCtrl::Dealer);
  Settle();
  Shot("room-dealer-box");
  Tap("Prop_3");
  Open(table.other);  // While the dealer's box is still on its way out.
  Tap("Prop_1");
  // The 10 chosen in the player's box is still there at its next opening, while the dealer's box
  // has kept its own count of 1.
  EXPECT_EQ(table.sent, (Sent{"prop 8 x10 type 1 to 3", "prop 3 x1 type 0 to dealer",
                              "prop 1 x10 type 0 to 3"}));
}

TEST_F(GameBox, SendsNoPropWithoutVipOrGoldOrToWhoeverTookTheSeat) {
  Player().vipLv = 0;
  Open(table.other);
  Shot("room-player-box-no-vip");
  Tap("Prop_10");
  Settle();
  EXPECT_TRUE(Sees(_txt("成为VIP，免费使用VIP道具！")));

  // One coin below the limit of 50,000 leads to the pay offer; exactly 50,000, further down, does
  // not.
  Player().money = 49'999;
  Open(table.other);
  Tap("Prop_1");
  EXPECT_EQ(quickPays, Scenes{PaymentScene::Fastpay_Props});

  Player().money = 50'000;
  Open(table.other);
  // The seat now belongs to someone else than the box was opened for. The gold suffices, so only
  // the changed player id can hold the prop back.
  ++table.other.holder.playerId;
  Tap("Prop_1");
  EXPECT_EQ(table.sent, Sent{});
}

TEST_F(GameBox, TellsTheRoomOfAnAcceptedFriendRequestWhenSeated) {
  std::vector<AddFriendStep> asked;
  Navigate().Register<AddFriendStep>([&](const AddFriendStep& step) { asked.push_back(step); });
  Open(table.other);
  Tap("BtnFriend");
  // The second tap must not ask again, which the single entry in asked proves.
  Tap("BtnFriend");
  Settle();
  EXPECT_FALSE(IsShown("GameBoxView"));
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].playerId, table.other.holder.playerId);

  // The step's callback stands for an accepted request. It relays the player's id with seats 0 and
  // 3 to the room; once GetSelfSeat() returns null, the same callback relays nothing and the count
  // stays at 1.
  asked[0].sent();
  EXPECT_EQ(ReadRoomRelay(server.LastBody(GameServerCmd::MsgSync_Req)),
            (RoomRelay{Player().playerId, 0, 3}));
  table.isSeated = false;
  asked[0].sent();
  EXPECT_EQ(server.Count(GameServerCmd::MsgSync_Req), 1);
}

TEST_F(GameBox, OffersGoldInThePlayersOwnBoxOnceTheGoodsAreKnown) {
  Open(table.own);
  for (const char* hidden : {"Props", "BtnFriend", "BtnShielding", "OwnOffer"}) {
    EXPECT_FALSE(IsShown(hidden)) << hidden;
  }
  Shot("room-own-box-no-offer");

  // The offer needs the goods, and until they are loaded the own box opens without it. The scope
  // lives to the end of the test, past the answer.
  Scope loading;
  Config().LoadGoodsData(loading, [](int) {});
  Settle();
  Open(table.own);
  const auto gift = Config().GetGiftByPayScene(PaymentScene::Fastpay_RoomPlayer).value();
  EXPECT_EQ(Label("LbOfferGold"), "+" + numberString(gift.mode_list.at(0).gold));
  Shot("room-own-box");
  Tap("BtnBuy");
  Settle();
  // Which of the two opens depends on the goods, so either counts as the start of a purchase.
  EXPECT_TRUE(Module<PayModeSelectCtrl>().IsOpen() || Module<PayLoadingCtrl>().IsOpen());
  EXPECT_TRUE(IsShown("UserBox"));
}

TEST_F(GameBox, BlocksAndUnblocks) {
  Open(table.other);
  Tap("BtnShielding");
  Settle();
  EXPECT_TRUE(table.other.hasBlockMark);
  EXPECT_EQ(Widget("BtnShielding").Sprite(), "btn_shieldingcancel");
  Shot("room-player-box-blocked");
  Tap("BtnShielding");
  EXPECT_FALSE(table.other.hasBlockMark);
}

TEST_F(GameBox, PagesThroughThePhotosThatLoadedAndBacksOutStepByStep) {
  Navigate().Register<AddFriendStep>([](const AddFriendStep&) {});
  FillAlbum();
  table.other.holder.userInfo.vipLv = 3;
  Open(table.other);
  EXPECT_FALSE(IsShown("Album_2"));
  Shot("room-player-box");
  Tap("Album_1");
  Settle();
  Shot("room-photo-viewer");
  // Two album pictures loaded, and one more page stands before them: Album_1 opens page 1, and
  // place 3 follows directly as page 2.
  EXPECT_EQ(Widget("PhotoPages").Children().size(), 3);
  const auto pageAfter = [this](double drag) {
    Drag("PhotoScroll", {drag, 0});
    Settle();
    // A page is 1,000 units wide, so the offset divided by that is the page index. The second drag
    // to the left stays at 2 because that is the last page.
    return Widget("PhotoScroll").ScrollOffset().x / 1000;
  };
  EXPECT_EQ(pageAfter(-80), 2);
  EXPECT_EQ(pageAfter(-80), 2);
  EXPECT_EQ(pageAfter(80), 1);

  Back();
  EXPECT_FALSE(IsShown("PhotoViewer"));
  EXPECT_TRUE(IsShown("UserBox"));
  Back();
  Settle();
  EXPECT_FALSE(IsShown("UserBox"));
}

TEST_F(GameBox, IgnoresTheAlbumOfAPlayerWhoIsNoLongerShown) {
  FillAlbum();
  // Shown without settling, so the other player's pictures are still on their way when the own box
  // takes over. They must not land in it.
  box().Show(GameBoxCtrl::Player, &table.other);
  Open(table.own);
  EXPECT_FALSE(IsShown("Album_1"));
  box().Close();
  Open(table.own);
  EXPECT_FALSE(IsShown("GameBoxView"));
}

}  // namespace
}  // namespace meja
