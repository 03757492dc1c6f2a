// The server's news on Broadcast_Push, each kind handed to whoever owns it. A feature receives its
// deliveries by registering their steps (Common/Destinations/Store.h) with Navigator.
#pragma once

#include <functional>

#include "Host/Runtime/Scope.h"

namespace meja {

class Json;
struct RewardItems;

class BroadcastPush {
 public:
  // Listens for the rest of the run.
  void New();

 private:
  void OnBroadcast(int type, const Json& record);
  void DeliverMoney(const Json& record);
  void DeliverHorns(const Json& record);
  template <class Step>
  void DeliverBy(const Json& record);
  void ShowReward(const RewardItems& reward);
  // Runs the action once the payment overlay, if one is up, has shown its success.
  void AfterPayment(std::function<void()> action);

  int moneyPushes_ = 0;  // Counted, so that a waiting delivery knows when its total is stale.
  Scope life_;
};

}  // namespace meja
