/*
 * Reads the offers of a payment scene, splitting each code at its dashes into three ids and one
 * number and leaving out codes whose ids fail.
 */
#include "Http/Data/PaySceneGift.h"

#include "Common/Amount.h"
#include "Common/Functions.h"
#include "Host/Runtime/Json.h"

namespace meja {

std::optional<PayOfferCode> PayOfferCode::Parse(std::string_view code) {
  Json fields;
  for (const std::string& field : split(code, "-")) fields.Push(field);
  constexpr int kUnread = -1;  // No field can be negative: '-' separates them.
  // "12-345-6-1000" gives gift 12, goods 345, mode 6, and 1000 as both gold and price.
  const PayOfferCode offer{.giftId = fields.At(0).Int(kUnread),
                           .goodsId = fields.At(1).Int(kUnread),
                           .modeId = fields.At(2).Int(kUnread),
                           .gold = ReadAmount(fields.At(3), 0),
                           .price = fields.At(3).Number()};
  // Only the ids decide; an unreadable amount leaves the gold at 0.
  if (offer.giftId == kUnread || offer.goodsId == kUnread || offer.modeId == kUnread) return {};
  return offer;
}

PaySceneGift PaySceneGift::Read(const Json& entry) {
  PaySceneGift gift;
  for (const Json& code : entry["mode_list"].Items()) {
    // A bad code is skipped, so the first readable one becomes the default.
    if (const auto offer = PayOfferCode::Parse(code.Text())) gift.mode_list.push_back(*offer);
  }
  if (const Json& multi = entry["multi_goods"]; multi.IsObject()) {
    gift.multi_goods = {multi["rate"].Number(), multi["default_price"].Number(),
                        multi["giftmulti"].Text()};
  }
  return gift;
}

}  // namespace meja
