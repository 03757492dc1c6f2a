// Settings that are valid, though no server has them.
#pragma once

#include <numeric>

#include "Host/Io/AppConst.h"

namespace meja {

inline AppConst SampleSettings() {
  std::string map(256, '\0');
  std::iota(map.begin(), map.end(), 0);
  return {.httpUrl = "https://example.com/api",
          .packageId = "7",
          .publicKey = "a2V5",
          .envelopeIv = "0123456789abcdef",
          .sendByteMap = map,
          .recvByteMap = {map.rbegin(), map.rend()},
          .language = "th",
          .isDebug = true};
}

}  // namespace meja
