// The app stores and carrier billing. Provided by the shell or by a test.
#pragma once

#include <string>
#include <vector>

#include "Host/Runtime/Json.h"
#include "Host/Runtime/Scope.h"

namespace meja {

enum class PayChannel { GooglePlay, AppStore, Mimopay };

// The `code` of a result.
enum class PaymentCode {
  Success = 0,
  Failure = 1,
  Cancel = 2,
  InitSuccess = 100,
  InitFailure = 200
};

// No answer comes before the call that asked for it has returned.
class Billing {
 public:
  // A result stays JSON, because a receipt is stored and reported exactly as it came:
  //   always               code
  //   failure              msg, result (the channel's own failure code)
  //   success              orderId
  //   Google Play success  glOrderId, signedData, signature
  //   App Store success    transactionId, transactionReceipt
  using Listener = Callback<PayChannel, const Json&>;

  virtual ~Billing() = default;

  // One listener hears every result, since a store also reports purchases of earlier runs.
  void SetListener(Listener listener) { listener_ = std::move(listener); }

  // Answers InitSuccess or InitFailure.
  virtual void Init(PayChannel channel) = 0;
  virtual void UnInit(PayChannel channel) = 0;
  // The order holds orderId, transactionId, goodsId, paymode, price, name, pay_url, playerId and
  // possibly identifier, currency, cardNo and seriaNo. Answers Success, Failure or Cancel.
  virtual void Pay(PayChannel channel, const Json& order) = 0;
  virtual void QueryProducts(PayChannel channel, const std::vector<std::string>& skus,
                             Callback<> done) = 0;
  // The store's localised price of a queried product; empty when it has none.
  virtual std::string GetPrice(PayChannel channel, const std::string& sku) const = 0;

 protected:
  void Report(PayChannel channel, const Json& result) const { listener_(channel, result); }

 private:
  Listener listener_;
};

}  // namespace meja
