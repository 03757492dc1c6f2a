#include "Host/Sdk/SimulatedReceipt.h"

namespace meja {
namespace {

constexpr int kSystemError = 500;

}  // namespace

Json SimulatedReceipt(PayChannel channel, const Json& order, PaymentCode code) {
  Json result{{"code", static_cast<int>(code)}};
  if (code == PaymentCode::Failure) result.Set("msg", "simulated").Set("result", kSystemError);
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
