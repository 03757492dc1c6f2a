// Where every purchase starts, `Module<Checkout>()`: it confirms an SMS payment, opens the payment
// overlay, asks the server for an order and hands that to the payment bridge.
#pragma once

#include <optional>
#include <string>

#include "Common/PaymentScene.h"
#include "Controller/TouchDelay.h"
#include "Host/Runtime/Scope.h"

namespace meja {

struct PurchaseRequest {
  PaymentScene payScene = PaymentScene::None;
  int goods_id = 0;
  std::string goodsName = {};  // Markup; the SMS confirmation names it.
  std::optional<int> gift_id = {};
  std::optional<int> pestaId = {};  // The card chosen in the card-flip lottery.
  std::string giftmulti = {};       // The name of a multi-price offer.
};

// Either call is ignored within two seconds of the last one that was accepted.
class Checkout : private TouchDelay {
 public:
  // Does nothing for goods that the goods list lacks.
  void QuickBuy(const PurchaseRequest& request);
  // Redeems a prepaid card on its issuer's page, with no confirmation and no overlay.
  void DoCardHandler(const std::string& cardNo, int mode, PaymentScene scene);

 private:
  void QuickPayment(const PurchaseRequest& request);
  void DoQuickPayment(const PurchaseRequest& request);

  Scope life_;
};

}  // namespace meja
