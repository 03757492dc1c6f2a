/*
 * Sets the rate of a step by comparing it with the step the show begins at. The comparison
 * includes equality, so when `calcuProcess` is `VS_PROCESS_SHOT` the shots run at `kFullRate`.
 */
#include "GameSusun/ShowRates.h"

#include "Net/Proto/RoomServerSusun.pb.h"

namespace meja::susun {

ShowRates GetCalcuRate(int calcuProcess) {
  const auto rate = [calcuProcess](EVSPROCESS step) {
    return calcuProcess <= step ? kFullRate : kPassedRate;
  };
  return {
      .bust = rate(VS_PROCESS_BUST_FLUSH),
      .rows = {rate(VS_PROCESS_GROUP1), rate(VS_PROCESS_GROUP2), rate(VS_PROCESS_GROUP3)},
      .shot = rate(VS_PROCESS_SHOT),
      .special = rate(VS_PROCESS_SPECIAL),
  };
}

}  // namespace meja::susun
