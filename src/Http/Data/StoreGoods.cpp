#include "Http/Data/StoreGoods.h"

#include "Host/Runtime/Json.h"

namespace meja {

StoreGoods StoreGoods::Read(const Json& record) {
  return {.id = record["id"].Int(),
          .type = record["type"].Int(),
          .mode_id = record["mode_id"].Int(),
          .price = record["price"].Number(),
          .currency = record["currency"].Text(),
          .identifier = record["identifier"].Text(),
          .num_origin = record["num_origin"].Int64(),
          .num_real = record["num_real"].Int64(),
          .name = record["name"].Text(),
          .image = record["image"].Text(),
          .percent = record["percent"].Number(),
          .label = record["label"].Int(),
          .expired_day = record["expired_day"].Int(),
          .num_daily = record["num_daily"].Int64()};
}

}  // namespace meja
