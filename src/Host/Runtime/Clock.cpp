/*
 * Breaks moments down into local time by adding the zone's offset and reading the sum as UTC, so
 * the UtcOffset of the provided clock decides the zone.
 */
#include "Host/Runtime/Clock.h"

#include <algorithm>
#include <chrono>

namespace meja {

std::tm Clock::LocalTime(int64_t unixSeconds) const {
  constexpr int64_t kYear9999 = 253'370'764'800;
  // A negative moment reads as 1970, and a huge one stops where the year still has four digits.
  const int64_t moment = std::clamp<int64_t>(unixSeconds, 0, kYear9999);
  const std::time_t shifted = moment + UtcOffset(moment);
  std::tm local{};
  gmtime_r(&shifted, &local);
  return local;
}

std::string Clock::Format(const char* pattern, int64_t unixSeconds) const {
  const std::tm local = LocalTime(unixSeconds);
  char text[128];
  // strftime returns 0 when the text does not fit, which gives an empty string.
  return {text, std::strftime(text, sizeof text, pattern, &local)};
}

int64_t SystemClock::UnixMilliseconds() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::UtcOffset(int64_t unixSeconds) const {
  const std::time_t moment = unixSeconds;
  std::tm local{};
  localtime_r(&moment, &local);
  return static_cast<int>(local.tm_gmtoff);
}

}  // namespace meja
