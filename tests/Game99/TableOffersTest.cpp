// The offers that a real table and its boxes open.
#include "Game99/ScriptedTable.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GoodsCatalog.h"

namespace meja::game99 {
namespace {

using TableOffers = ScriptedTable;

TEST_F(TableOffers, OpenFromThePayButtonTheCarryInBoxAndTheMoneyCheck) {
  Goods().LoadGoodsList();
  Join(Room({Other(1), Other(2), Other(5)}));
  // Checks both halves of an offer's life, with half a second for each movement. Only the offer
  // goes back, so a box below it is not checked.
  const auto closeOffer = [this](std::string_view view) {
    Advance(500ms);
    EXPECT_TRUE(IsShown(view)) << view;
    Back();
    Advance(500ms);
    EXPECT_FALSE(IsShown(view)) << view;
  };
  Tap("BtnPay");
  closeOffer("CheapPayView");

  Tap(Seat(3));
  Advance(500ms);
  Tap("BuyingView/BtnPay");
  closeOffer("CheapPayView");

  // Asks for one more than the player has, the smallest sum that must bring up the offer.
  Config().CheckMoneyEnough(Player().money + 1, PaymentScene::Fastpay_Tips);
  closeOffer("QuickPayView");
  EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 0);
}

}  // namespace
}  // namespace meja::game99
