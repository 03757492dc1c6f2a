/*
 * Drives two store helpers through the interface: the bubble that sells a tool beside a button,
 * and the pages that explain the ways to pay. Both suites are aliases of OfferTest and so share
 * its server, goods and navigation. Bubble tests hand over an anchor widget, then follow a
 * purchase to its order or close the bubble in several ways. Help tests walk the strips and their
 * step pictures. What either screen shows depends on the goods list, so a test that changes the
 * list does so before it opens the screen.
 */
#include "Controller/Offers/OfferTest.h"

namespace meja {
namespace {

using ToolBubble = OfferTest;

TEST_F(ToolBubble, PointsAtItsButtonStaysOnTheStageAndClosesAsItBuys) {
  const Node anchor = Widget("BtnStore");
  Open(PropPayScreen{PaymentScene::Proppay_RoomSusun, anchor});
  EXPECT_EQ(Label("LbProp"), Format(_txt("十三张理牌器×%s"), 20));
  EXPECT_EQ(Widget("PropIcon").Sprite(), "prop_trim");
  EXPECT_EQ(Label("BtnBuy"), "5KIDR");
  EXPECT_NEAR(Widget("PropPayArrow").Position().x, anchor.Position().x, 1);
  const Node bubble = Widget("PropPayBg");
  // Positions count from the middle of the stage, so the right edge, centre plus half the width,
  // may reach half the stage's width. The arrow follows the button even where the bubble has to
  // shift.
  EXPECT_LE(bubble.Position().x + bubble.Size().x / 2, kStageSize.x / 2);
  Shot("offer-tool-bubble");

  Choose("BtnBuy");
  // The bubble gives way to the choice of payment, and the order is made only once a mode is
  // picked.
  EXPECT_FALSE(IsShown("PropPayView"));
  Choose("PayMode_1");
  EXPECT_EQ(LastOrder()["scene"].Text(), "ProppayRoomSusun");
  EXPECT_EQ(orders().all().at(0).goods.type, goodType::susunTool);
}

TEST_F(ToolBubble, GoesAtATapBesideItOrWithItsButtonAndNeedsGoods) {
  const Node anchor = Widget("BtnStore");
  const PropPayScreen horns{PaymentScene::Store_BroadcastHorn, anchor};
  // With no bubble open this step must do nothing and must not hinder the next opening.
  Navigate().Open(ClosePropPayStep{});
  Open(horns);
  EXPECT_EQ(Label("LbProp"), Format(_txt("喇叭×%s"), 5));
  Choose("PropPayView/BtnClose");
  EXPECT_FALSE(IsShown("PropPayView"));

  Open(horns);
  EXPECT_TRUE(IsShown("PropPayView"));
  Navigate().Open(ClosePropPayStep{});
  EXPECT_FALSE(IsShown("PropPayView"));

  // An empty list leaves nothing to sell, so the screen must not appear at all.
  Goods().SetGoodsList(standin::ShelfOf(server).GoodsList().Set("goodslist", Json::List()));
  Open(horns);
  EXPECT_FALSE(IsShown("PropPayView"));
}

using StoreHelp = OfferTest;

TEST_F(StoreHelp, OpensFromTheStoreAndStepsThroughEveryWayToPay) {
  Choose("BtnStore");
  Choose("BtnHelp");
  Shot("store-help");
  const std::pair<const char*, int> ways[] = {
      {"SMS", 4}, {"GOOGLE2", 8}, {"GOOGLE3", 8}, {"GOOGLE4", 7}, {"GOOGLE5", 4}};
  // Raised before use, so the strips run from 1 to 5 in the order of the table, and strip 2 is
  // GOOGLE2.
  int number = 0;
  for (const auto& [prefix, steps] : ways) {
    const std::string fold = Format("stripTip%s/arrowsBtn", ++number);
    Choose(fold);
    for (int step = 1; step <= steps; ++step) {
      EXPECT_EQ(Widget("StepSprite").Sprite(), Format("%s%s", prefix, step));
      EXPECT_EQ(IsShown("LeftBtn"), step > 1);
      // An ASSERT, because the loop taps this button next and could not go on without it.
      ASSERT_EQ(IsShown("RightBtn"), step < steps);
      if (number == 2) Shot(Format("store-help-card-%s", step));
      if (step < steps) Tap("RightBtn");
    }
    // One step back from the last: SMS4 gives SMS3.
    Tap("LeftBtn");
    EXPECT_EQ(Widget("StepSprite").Sprite(), Format("%s%s", prefix, steps - 1));
    Choose(fold);
  }
}

TEST_F(StoreHelp, FoldsOnceForADoubleTapAndStartsAfreshWithoutSmsInAPlainStore) {
  Open(StoreHelpScreen{});
  const auto span = [this] {
    // Strip 2 lies between these two, so its unfolding shows as a wider gap.
    return Widget("stripTip1").Position().y - Widget("stripTip3").Position().y;
  };
  const double folded = span();
  Tap("stripTip2/arrowsBtn");
  // The second tap follows at once and must not fold the strip again: the gap ends 330 wider, not
  // back at its first width.
  Choose("stripTip2/arrowsBtn");
  EXPECT_NEAR(span(), folded + 330, 1);
  GoBack();

  // A store whose only mode is GooglePay has no SMS strip, while strip 2 stays. The help must read
  // this at its next opening.
  const Json store{{"modes", Json::List().Push(Paymode::GooglePay)}};
  Goods().SetGoodsList(standin::ShelfOf(server).GoodsList().Set("store", store));
  Open(StoreHelpScreen{});
  EXPECT_TRUE(IsShown("stripTip2"));
  EXPECT_FALSE(IsShown("stripTip1") || IsShown("stripbottom"));
}

}  // namespace
}  // namespace meja
