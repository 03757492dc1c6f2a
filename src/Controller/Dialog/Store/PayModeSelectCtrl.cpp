/*
 * Fills the pay-mode dialog from the offer it was opened with. Each choice becomes a cell that
 * closes the dialog and hands its purchase to Checkout. Below them a separate Google Play row may
 * appear, whose goods come from the catalog and not from the offer's choices.
 */
#include "Controller/Dialog/Store/PayModeSelectCtrl.h"

#include "Common/Paymode.h"
#include "Controller/Dialog/Store/PriceText.h"
#include "Host/Scene/Markup.h"
#include "Http/Data/GoodsCatalog.h"

namespace meja {
namespace {

// The offer's own price wins, even over a list price. Testing for no choices first keeps front()
// off an empty vector, and goods missing from the catalog give an empty label.
std::string PriceOf(const PayOffer& offer) {
  if (!offer.goodPrice.empty() || offer.choices.empty()) return offer.goodPrice;
  const auto goods = Goods().GetGoodsById(offer.choices.front().goods_id);
  return goods ? ListPrice(*goods, PriceForm::FullSpaceCurrency) : "";
}

}  // namespace

void PayModeSelectCtrl::OnCreate() {
  view_.name.SetLabel(request_.goodsName);
  view_.price.SetLabel(PriceOf(request_));
  ShowChoices();
  ShowRecommendation();
}

void PayModeSelectCtrl::ShowChoices() {
  const std::vector<Node> cells = view_.modes.MakeRows(request_.choices.size());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const PayChoice& choice = request_.choices[i];
    cells[i].Child("PayModeSprite").SetSpriteOr(PaymodeSprite(choice.mode_id), "paymode_other");
    // The purchase is built now and captured by value, so the click needs nothing from request_
    // once Dismiss has run.
    AddClick(cells[i], [this, purchase = request_.Purchase(choice)] {
      Dismiss();
      Module<Checkout>().QuickBuy(purchase);
    });
  }
  view_.scroll.ResetScroll();
}

void PayModeSelectCtrl::ShowRecommendation() {
  const auto goods =
      Goods().GetGoogleplayGoodBy(request_.goodNum, Paymode::GooglePay, goodType::gold);
  const bool isShown = goods && !request_.isHideGoogle;
  view_.recommend.SetActive(isShown);
  if (!isShown) return;
  // The scene, gift id and multi-price name come from the offer, the goods from the catalog. The
  // name is escaped because goodsName is markup.
  const PurchaseRequest purchase{.payScene = request_.payScene,
                                 .goods_id = goods->id,
                                 .goodsName = EscapeMarkup(goods->name),
                                 .gift_id = request_.gift_id,
                                 .giftmulti = request_.giftmulti};
  view_.recommendName.SetLabel(purchase.goodsName);
  view_.btnPay.SetLabel(ListPrice(*goods, PriceForm::CurrencyPlain));
  AddClick(view_.btnPay, [purchase] { Module<Checkout>().QuickBuy(purchase); });
}

}  // namespace meja
