// The seeded random source for looks and play. Keys and nonces never come from here.
#pragma once

#include <cstdint>
#include <utility>

namespace meja {

class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  uint64_t Next();
  // Both ends are included.
  int Int(int low, int high);
  double Real(double low, double high);

  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Int(0, i)]);
  }

 private:
  uint64_t state_;
};

}  // namespace meja
