/*
 * Plays the gift mall from the lobby, where a player buys and wears gifts without a table: loading
 * pages by category, paying once, and changing the gift worn. The server's delays let answers
 * arrive after the mall has closed, reopened or passed to another player. Gold and the worn gift
 * are compared on both sides, because a late answer may change the server without being meant for
 * the player now on screen.
 */
#include "Common/Destinations/Store.h"
#include "Common/Destinations/Vip.h"
#include "Common/Functions.h"
#include "Http/Data/GamePlayer.h"
#include "Support/OnlineTest.h"

namespace meja {
namespace {

// In the lobby. Gift 101 is the rose, for 5,000, and 102 the coffee.
class GiftMall : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    EnterLobby();
  }

  void OpenMall(GiftMallTab tab = GiftMallTab::GiftStore) {
    Navigate().Open(GiftMallScreen{.defaultTab = tab});
    Advance(400ms);
  }

  void TapAndWait(std::string_view path, Duration time = 400ms) {
    Tap(path);
    Advance(time);
  }

  // The gift must be in the category that opens first. If the purchase is delayed beyond the
  // second waited here, its answer is still on the way on return.
  void Buy(std::string_view gift) {
    OpenMall();
    TapAndWait(gift);
    TapAndWait("BtnSend", 1s);
  }
};

TEST_F(GiftMall, PagesThroughACategoryAndKeepsWhatItHasLoaded) {
  OpenMall();
  Shot("gifts-store");
  EXPECT_EQ(Label("101/LbPrompt"), "5K/" + Format(_txt("%s天"), 3));
  for (int drag = 0; drag < 7; ++drag) Drag("GiftGrid", {0, 260});
  EXPECT_TRUE(IsShown("120"));
  // Three pages make up the first category. The other category adds a fourth request, and going
  // back adds none.
  EXPECT_EQ(server.Calls("GiftMall.gifts"), 3);

  TapAndWait("Category_3");
  EXPECT_EQ(Label("305/LbPrompt"), "10M/" + _txt("永久"));
  Shot("gifts-luxury");
  TapAndWait("Category_1");
  EXPECT_TRUE(IsShown("101"));
  EXPECT_EQ(server.Calls("GiftMall.gifts"), 4);
}

TEST_F(GiftMall, APageShowsOnlyOnItsOwnTabAndInItsOwnOpening) {
  // The requests leave at 0 and 0.8 s and are answered at 2 and 2.8 s. The check at 2.3 s thus
  // falls after the first answer, which belongs to the closed mall and must not fill the new one.
  // The second arrives while the other tab is in front and has to wait there unseen.
  server.Delay("GiftMall.gifts", 2s);
  OpenMall();
  TapAndWait("GiftSystemView/BtnClose");
  OpenMall();
  EXPECT_EQ(server.LastParams("GiftMall.gifts")["attach"].Int(), 2);
  Advance(1100ms);
  EXPECT_FALSE(IsShown("101"));
  EXPECT_TRUE(IsShown("GridLoading"));

  TapAndWait("TabMine", 1s);
  EXPECT_TRUE(IsShown("EmptyGifts"));
  Shot("gifts-none");
  Tap("TabStore");
  EXPECT_TRUE(IsShown("101"));
  EXPECT_FALSE(IsShown("GridLoading"));
  EXPECT_EQ(server.Calls("GiftMall.gifts"), 2);
}

TEST_F(GiftMall, ADoubleTapBuysOnceAndALateAnswerStillCounts) {
  const int64_t before = server.gold();
  server.Delay("GiftMall.buy", 7s);
  OpenMall();
  TapAndWait("101");
  EXPECT_FALSE(IsShown("BtnSendAll"));
  Shot("gifts-detail");
  const Node send = Widget("BtnSend");
  Tap(send);
  // Whether the button still takes this tap does not matter; the gold further down shows that it
  // is not charged.
  TryTap(send);
  Advance(6s);
  // 6 s and 1.5 s pass the 7 s delay, so the answer finds the mall closed.
  TapAndWait("GiftSystemView/BtnClose", 1500ms);

  EXPECT_TRUE(Sees(_txt("购买成功")));
  EXPECT_EQ(server.gold(), before - 5'000);
  EXPECT_EQ(Player().money, server.gold());
  EXPECT_EQ(Player().giftIcon, "gift_rose");
  // Nobody needs to be told outside a table, so no sync message goes out.
  EXPECT_EQ(server.Count(GameServerCmd::Update_MsgSync_Req), 0);
}

TEST_F(GiftMall, ALateAnswerLeavesTheNextPlayersGoldAlone) {
  server.Delay("GiftMall.buy", 3s);
  Buy("101");
  // Another id plays the part of a second player. The purchase stands on the server, but its gold
  // and icon must not reach him.
  ++Player().playerId;
  Player().money = 7;
  Advance(3s);
  EXPECT_EQ(server.account().giftId, 101);
  EXPECT_EQ(Player().money, 7);
  EXPECT_EQ(Player().giftIcon, "");
}

TEST_F(GiftMall, WearingMovesTheMarkerAndLeavesTheMallOpen) {
  Buy("101");
  Buy("102");
  Advance(4s);
  OpenMall(GiftMallTab::MyGift);
  // Buying also puts a gift on, so the later purchase is the one being worn.
  EXPECT_TRUE(IsShown("102/NowWear"));
  Shot("gifts-mine");
  TapAndWait("102");
  EXPECT_FALSE(Widget("BtnUse").IsEnabled() || IsShown("LbPrice") || IsShown("BtnSend"));
  Shot("gifts-detail-worn");
  TapAndWait("GiftDetailView/BtnClose");

  TapAndWait("101");
  TapAndWait("BtnUse");
  EXPECT_TRUE(IsShown("101/NowWear"));
  EXPECT_FALSE(IsShown("102/NowWear"));
  EXPECT_EQ(server.account().giftId, 101);
}

TEST_F(GiftMall, TooLittleGoldClosesTheMallAndOffersQuickPay) {
  std::optional<PaymentScene> offered;
  Navigate().Register<QuickPayScreen>([&](const QuickPayScreen& pay) { offered = pay.scene; });
  // One less than the rose costs.
  server.account().gold.Set(4'999);
  Buy("101");
  EXPECT_EQ(offered, PaymentScene::Fastpay_BuyGift);
  EXPECT_FALSE(IsShown("GiftSystemView") || IsShown("GiftDetailView"));
  EXPECT_EQ(server.gold(), 4'999);
  EXPECT_EQ(Player().giftIcon, "");
}

TEST_F(GiftMall, AGiftThatThisVersionCannotDrawAsksForAnUpdate) {
  server.Answer("GiftMall.gifts", Json::Parse(Format(R"({"attach": 1, "list": [
      {"id": 8, "name": "[b]Meteor", "icon": 976, "price": 100},
      {"id": 9, "name": "%s", "icon": 977, "price": 100, "tab": 4}]})",
                                                     Served("Comet"))));
  OpenMall();
  // Neither icon number has a picture here, so the default one is drawn, and markup in a name
  // appears as plain text.
  EXPECT_EQ(Widget("9/Icon").Sprite(), "gift_default");
  EXPECT_EQ(Label("8/LbName"), "[b]Meteor");
  TapAndWait("9");
  EXPECT_TRUE(Sees(_txt("[FF3F3F]请升级版本查看礼物详情[-]")));
  Shot("gifts-detail-unknown");
}

}  // namespace
}  // namespace meja
