// Whether this is the test build, which holds what goes over the wire against the catalogs.
#pragma once

namespace meja {

#ifdef MEJA_CHECKS_WIRE
inline constexpr bool kIsCheckBuild = true;
#else
inline constexpr bool kIsCheckBuild = false;
#endif

}  // namespace meja
