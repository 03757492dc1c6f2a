// The payment bridge, `Module<External>()`: it hands orders to the device's billing or to a payment
// page, and hears what the billing, web pages and the photo picker answer.
#pragma once

#include "Controller/Dialog/Store/ReceiptDeliverer.h"

namespace meja {

struct PickedPhoto;

class External {
 public:
  External();

  // At every lobby login: starts the billing and delivers the receipts that are still stored.
  void Setup();
  void Destroy();

  // Takes the answer to "Pay.createOrder". Its payment page wins over the billing.
  void CallPay(const Json& order);

  // Lets the player pick a picture, which comes as Select_Photo.
  void OpenImages();
  // Publishes Select_Photo with the picture's path.
  void SelectPhotoResult(const PickedPhoto& photo);

 private:
  void OnPayResult(PayChannel channel, const Json& result);
  void OnPaid(PayChannel channel, const Json& receipt);

  ReceiptDeliverer google_{PayChannel::GooglePlay};
  ReceiptDeliverer apple_{PayChannel::AppStore};
  Json lastOrder_;  // As the billing got it.
  Scope life_;
};

}  // namespace meja
