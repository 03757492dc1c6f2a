/*
 * Brings JSON values within the gold bounds; the balance readers build on the amount readers and
 * then raise a negative result to 0.
 */
#include "Common/Amount.h"

#include <cmath>

#include "Common/Functions.h"
#include "Host/Runtime/Json.h"

namespace meja {

std::optional<int64_t> ReadAmount(const Json& value) {
  if (const auto whole = ReadInteger(value)) return Amount(*whole);
  // A number that reads, but not as an `int64_t`, lies beyond it.
  const double real = value.Number(NAN);
  if (std::isnan(real)) return std::nullopt;
  // A value of 5e20 gives kMostGold, and -5e20 gives -kMostGold, which ReadBalance then turns into
  // 0.
  return real > 0 ? kMostGold : -kMostGold;
}

int64_t ReadAmount(const Json& value, int64_t fallback) {
  return ReadAmount(value).value_or(Amount(fallback));
}

std::optional<int64_t> ReadBalance(const Json& value) {
  const auto amount = ReadAmount(value);
  if (!amount) return std::nullopt;
  return Balance(*amount);
}

int64_t ReadBalance(const Json& value, int64_t fallback) {
  return ReadBalance(value).value_or(Balance(fallback));
}

}  // namespace meja
