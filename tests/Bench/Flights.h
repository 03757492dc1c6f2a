// The flights of the chips, which the table and its floor both follow.
#pragma once

#include <QPointF>
#include <random>

#include "Measure.h"

namespace meja::bench {

inline constexpr int kChips = 600;
inline constexpr int kHallChips = 2'000;
// The slot room's reels: five columns of three cells and one waiting above each.
inline constexpr int kSlotCells = 5 * 4;
inline constexpr int kFramesOfAFlight = 25;

// Where a chip lands, from the centre of the table, and how it is turned by then.
struct Landing {
  QPointF place;
  double degrees = 0;
};

class Landings {
 public:
  Landing Next() { return {{Within(480), Within(220)}, Within(90)}; }

 private:
  double Within(double reach) { return std::uniform_real_distribution(-reach, reach)(random_); }

  std::mt19937 random_;
};

// `launch` sends every chip on a new flight, and `frame` moves and draws them. The first flight
// only warms the caches.
template <class Launch, class Frame>
void ReportFrameTime(Launch launch, Frame frame) {
  constexpr int kFlights = 17;
  std::vector<double> times;
  for (int i = 0; i < kFlights * kFramesOfAFlight; ++i) {
    const double time = Milliseconds([&] {
      if (i % kFramesOfAFlight == 0) launch();
      frame();
    });
    if (i >= kFramesOfAFlight) times.push_back(time);
  }
  Report("frame", Percentile(times, 95));
}

}  // namespace meja::bench
