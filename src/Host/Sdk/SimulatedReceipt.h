// Payment results made without a store. No real server accepts their receipts.
#pragma once

#include "Host/Sdk/Billing.h"

namespace meja {

Json SimulatedReceipt(PayChannel channel, const Json& order, PaymentCode code);

}  // namespace meja
