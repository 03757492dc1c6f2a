// An offer that can be paid in several ways, and the one step that buys it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Common/Functions.h"
#include "Common/PaymentScene.h"
#include "Controller/Dialog/Store/Checkout.h"
#include "Http/Data/StoreGoods.h"

namespace meja {

// The offer in one pay mode.
struct PayChoice {
  int goods_id = 0;
  int mode_id = 0;
  std::optional<int> gift_id = {};
};

// One for each offer code of the scene, with its gift id; none for a scene without an offer.
std::vector<PayChoice> ChoicesOf(PaymentScene scene);
// One for each goods, without a gift id.
std::vector<PayChoice> ChoicesOf(const PriceGroup& group);

struct PayOffer {
  PurchaseRequest Purchase(const PayChoice& choice) const;

  PaymentScene payScene = PaymentScene::None;
  std::string goodsName = {};           // Markup.
  std::vector<PayChoice> choices = {};  // The first is the default.
  std::optional<int> pestaId = {};      // The card chosen in the card-flip lottery.
  std::string giftmulti = {};           // The name of a multi-price offer.

  // For the pay-mode selection.
  std::string goodPrice = {};       // When empty, the default goods' own: "12,000 IDR".
  int64_t goodNum = 0;              // The gold that the recommended Google Play row comes near.
  std::optional<int> gift_id = {};  // Goes with a purchase of that row.
  bool isHideGoogle = false;        // No such row.
  bool asksForAppStore = false;     // Only Google Play buys without the selection.
};

// Buys at once when the default is an app store's; otherwise the player chooses how to pay. Does
// nothing when the goods list lacks the default goods.
void BuyOffer(const PayOffer& offer);

// "8.8M gold": what a purchase of gold is called.
std::string GoldName(const TextValue& amount);

// Reports that the scene's offer has come on screen.
void ReportPayView(PaymentScene scene);

}  // namespace meja
