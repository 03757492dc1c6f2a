#include "Host/Runtime/Random.h"

namespace meja {

// SplitMix64: the same numbers from the same seed with every standard library.
uint64_t Random::Next() {
  uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}

int Random::Int(int low, int high) {
  if (high <= low) return low;
  const uint64_t count = int64_t{high} - low + 1;
  return static_cast<int>(low + static_cast<int64_t>(Next() % count));
}

double Random::Real(double low, double high) {
  return low + (high - low) * static_cast<double>(Next() >> 11) * 0x1p-53;
}

}  // namespace meja
