// The wall clock and the time zone, provided by the shell or by a test.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace meja {

class Clock {
 public:
  virtual ~Clock() = default;

  virtual int64_t UnixMilliseconds() const = 0;
  // Seconds that local time is ahead of UTC at the given moment.
  virtual int UtcOffset(int64_t unixSeconds) const = 0;

  int64_t UnixSeconds() const { return UnixMilliseconds() / 1000; }
  std::tm LocalTime(int64_t unixSeconds) const;
  // Local time by a strftime pattern, such as "%Y-%m-%d %H:%M".
  std::string Format(const char* pattern, int64_t unixSeconds) const;
  std::string Format(const char* pattern) const { return Format(pattern, UnixSeconds()); }
};

class SystemClock final : public Clock {
 public:
  int64_t UnixMilliseconds() const override;
  int UtcOffset(int64_t unixSeconds) const override;
};

}  // namespace meja
