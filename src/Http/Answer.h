// What the callback of an HTTP call gets: the method's data, with the result as its `code`. Data
// that is a bare list stands under `list`. After a transport failure there is only the code.
#pragma once

#include "Host/Runtime/Json.h"

namespace meja {

inline constexpr int kTransportFailure = 404;

inline int CodeOf(const Json& answer) { return answer["code"].Int(kTransportFailure); }
inline bool IsOk(const Json& answer) { return CodeOf(answer) == 0; }

}  // namespace meja
