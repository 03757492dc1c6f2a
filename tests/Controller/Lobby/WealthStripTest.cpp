/*
 * The lobby's strip shows the richest players, or purchase offers that take turns while the
 * firstpay switch is on. The tests set the server's answers before EnterProduct, because the
 * ranking and the switches are fetched on the way into the lobby. They then move the clock and
 * read the scroll offset to tell which offer is in view.
 */
#include "Common/Destinations/Social.h"
#include "Common/Destinations/Store.h"
#include "Host/Scene/GameManager.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "LobbyTest.h"

namespace meja {
namespace {

class WealthStrip : public LobbyTest {
 protected:
  // One full width of scrolling brings the second offer into view. The comparison is exact, so it
  // holds only once the list has come to rest.
  bool IsOnSecondOffer() {
    return Widget("GiftList").ScrollOffset().x == Widget("GiftList").Size().x;
  }
};

TEST_F(WealthStrip, ShowsTheRichestWithThreeMedalsAndOpensTheRank) {
  std::vector<RankScreen> ranks;
  Record(ranks);
  EnterProduct();
  EXPECT_EQ(server.LastParams("Rank.wealth")["type"].Text(), "all");
  EXPECT_EQ(Widget("Player_3/Rank").Sprite(), "rank_3");
  EXPECT_FALSE(IsShown("Player_4/Rank"));
  Tap("RankView/BtnRank");
  Tap("DragView");
  // A tap on DragView opens the rank as the button does, but a drag only scrolls: two requests in
  // all.
  Drag("DragView", {0, 150});
  EXPECT_TRUE(IsShown("Player_6"));
  EXPECT_EQ(ranks.size(), 2u);
}

TEST_F(WealthStrip, StaysAwayWithoutAList) {
  server.Answer("Rank.wealth", {{"list", Json::List()}});
  EnterProduct();
  EXPECT_FALSE(IsShown("RankView"));
}

TEST_F(WealthStrip, OffersTakeTurnsWhileTheFirstPurchaseIsOpen) {
  std::vector<FirstPayScreen> offers;
  Record(offers);
  SetSwitches({{"firstpay", 1}});
  EnterProduct();
  Advance(5s);
  ASSERT_TRUE(IsOnSecondOffer());
  EXPECT_EQ(Widget("dot_black").Sprite(), "white_dot");
  Shot("lobby-first-pay-offer");
  Tap("Gift_2");
  EXPECT_EQ(offers.at(0).scene, PaymentScene::FirstPay_LobbyRank);
  Advance(5s);
  EXPECT_FALSE(IsOnSecondOffer());

  Drag("GiftList", {-80, 0});
  Advance(8s);
  EXPECT_TRUE(IsOnSecondOffer());

  Config().switches.Set("firstpay", 0);
  // Changing the switch alone is not enough here; the event makes the strip look at it again.
  Bus().Publish(EventMessage::Update_Player);
  // Seven seconds outlast the five of a turn, so a timer left running would have moved the list.
  Advance(7s);
  EXPECT_EQ(Widget("GiftList").ScrollOffset().x, 0);
  EXPECT_FALSE(IsShown("Gift_2") || IsShown("GiftState"));
}

TEST_F(WealthStrip, OffersKeepStillWhileATableCoversTheLobby) {
  SetSwitches({{"firstpay", 1}});
  EnterProduct();
  // The node is kept from before the table opens, so that its offset can still be read while it is
  // hidden.
  const Node list = Widget("GiftList");
  Scope table;
  gameMgr().IntoGame("Backdrop", table, [](Node) {});
  Advance(6s);
  EXPECT_FALSE(list.IsShown());
  EXPECT_EQ(list.ScrollOffset().x, 0);
  gameMgr().QuitGame();
  Advance(5s);
  EXPECT_TRUE(IsOnSecondOffer());
}

}  // namespace
}  // namespace meja
