// Whether this is the test build, which checks at run time what a release takes on trust.
#pragma once

namespace meja {

#ifdef MEJA_CHECK_BUILD
inline constexpr bool kIsCheckBuild = true;
#else
inline constexpr bool kIsCheckBuild = false;
#endif

}  // namespace meja
