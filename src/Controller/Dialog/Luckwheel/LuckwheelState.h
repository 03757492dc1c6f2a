// The lucky wheel's records, read from the server's answers, and the geometry of a spin.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Host/Runtime/Json.h"

namespace meja {

inline constexpr int kWheelSlots = 10;
inline constexpr double kSlotDegrees = 360.0 / kWheelSlots;
// The spins that winning earns in a day.
inline constexpr int64_t kEarnedSpinsADay = 6;

struct WheelPrize {
  std::string icon;  // A picture's file name.
  std::string name;

  // The atlas's name for the picture: the file name without its extension.
  std::string Sprite() const;
};

struct WheelState {
  int64_t spins = 0;
  int64_t fund = 0;         // IDR on the fund's track.
  int64_t fundMinimum = 0;  // What one claim needs and takes.
  int64_t chancesToday = 0;
  int64_t wins = 0;  // Won games toward the next earned spin.
  int64_t winsNeeded = 0;
  int64_t goldOffer = 0;  // Paid instead of the real prize.
  bool isRealPrizeOpen = false;
  bool isFundShown = false;
  Json version;
  std::vector<WheelPrize> prizes;  // In wheel order; at most one a slot.
  std::string period;

  bool CanEarn() const { return winsNeeded > 0 && wins >= winsNeeded; }
  bool CanClaim() const { return fund >= fundMinimum; }
  // The share of the fund's bar that `shown` IDR fill.
  double FundShare(double shown) const;
  // Takes the progress record {`times`, `num`, `cnt`} of an index or an earn answer.
  void ReadPlay(const Json& play);
};

WheelState ReadWheelState(const Json& answer);

struct WheelDraw {
  enum Type { SpinBack = 3, Fund = 4 };

  bool isUpdate = false;  // The prize table changed: nothing was won.
  int slot = 0;           // From 1; 0 when the answer names no slot of the wheel.
  int type = 0;
  int64_t amount = 0;
};

WheelDraw ReadWheelDraw(const Json& answer);

// The degrees that the wheel turns, counterclockwise, to bring the zero-based slot `to` under
// the pointer from the slot `from`: four whole turns and the way between them.
double WheelTurn(int from, int to);

}  // namespace meja
