// What the stand-in sells: the same products in every pay mode, and an offer for every scene.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Common/Paymode.h"
#include "Host/Runtime/Json.h"
#include "Http/Data/StoreGoods.h"

namespace meja::standin {

// The goods type of one flip of the card lottery. The client never asks for it.
inline constexpr int kCardFlipType = 5;

// An app store, carrier billing, a payment page, SMS, a prepaid card, the other app store.
inline constexpr int kPayModes[] = {Paymode::GooglePay,     Paymode::Mimopay_TelkomselAirtime,
                                    Paymode::Codapay_Gopay, Paymode::BlueSmsID,
                                    Paymode::MogPlay,       Paymode::ApplePay};

// Cheapest first.
std::vector<StoreGoods> GoodsOf(int mode, int type);
std::optional<StoreGoods> FindGoods(int id);
// As the goods list carries it.
Json GoodsRecord(const StoreGoods& goods);

// The gold that these goods bring, with the bonus of the offer that the order's attach names.
int64_t GoldOf(const StoreGoods& goods, const Json& attach);

// The answer to "Store.goodsList".
Json GoodsList();

}  // namespace meja::standin
