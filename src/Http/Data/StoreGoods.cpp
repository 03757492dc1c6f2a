/*
 * Turns one record of the goods list into a StoreGoods, field by field.
 */
#include "Http/Data/StoreGoods.h"

#include "Common/Amount.h"
#include "Host/Runtime/Json.h"

namespace meja {

// Nothing is derived: both amounts and the bonus come from the record, so `num_real` is not
// recomputed from `num_origin` and `percent`. An amount that does not read becomes 0.
StoreGoods StoreGoods::Read(const Json& record) {
  return {.id = record["id"].Int(),
          .type = record["type"].Int(),
          .mode_id = record["mode_id"].Int(),
          .price = record["price"].Number(),
          .currency = record["currency"].Text(),
          .identifier = record["identifier"].Text(),
          .num_origin = ReadAmount(record["num_origin"], 0),
          .num_real = ReadAmount(record["num_real"], 0),
          .name = record["name"].Text(),
          .image = record["image"].Text(),
          .percent = record["percent"].Number(),
          .label = record["label"].Int(),
          .expired_day = record["expired_day"].Int(),
          .num_daily = ReadAmount(record["num_daily"], 0)};
}

}  // namespace meja
