#include "Host/Sdk/SimulatedReceipt.h"

namespace meja {

Json SimulatedReceipt(PayChannel channel, const Json& order, PaymentCode code) {
  Json result{{"code", static_cast<int>(code)}};
  // Declined without a channel's own code, which the game tells as an ordinary failure.
  if (code == PaymentCode::Failure) result.Set("msg", "simulated decline");
  if (code != PaymentCode::Success) return result;

  const std::string storeOrder = "simulated-" + order["orderId"].Text();
  result.Set("orderId", order["orderId"]);
  if (channel == PayChannel::GooglePlay) {
    result.Set("glOrderId", storeOrder).Set("signedData", order.Dump());
    result.Set("signature", "simulated");
  } else if (channel == PayChannel::AppStore) {
    result.Set("transactionId", storeOrder).Set("transactionReceipt", "simulated");
  }
  return result;
}

}  // namespace meja
