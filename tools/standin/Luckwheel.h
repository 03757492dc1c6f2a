// The lucky wheel, `server.State<Luckwheel>()`: each player's spins, the IDR fund that some prizes
// fill, and the spins earned today by winning QiuQiu hands, three for a spin and six spins a day.
#pragma once

#include <map>

#include "standin/Core/Server.h"

namespace meja::standin {

struct Luckwheel {
  static constexpr int kSlots = 10;
  static constexpr int kGame = 8;  // QiuQiu: its won hands earn the spins.
  static constexpr int64_t kWinsForASpin = 3;
  static constexpr int64_t kSpinsADay = 6;
  static constexpr int64_t kFundMinimum = 100'000;  // IDR.
  static constexpr int64_t kGoldInstead = 3'000'000;

  enum PrizeType { Gold = 1, Horns = 2, SpinAgain = 3, Fund = 4 };
  struct Prize {
    PrizeType type;
    int64_t amount;
    const char* icon;
    const char* name;  // In English; the wording puts it into the player's language.
    int weight;
  };

  struct Standing {
    int64_t spins = 3;
    int64_t fund = 60'000;
    int64_t day = -1;
    int64_t earnedToday = 0;    // Spins earned by winning.
    bool hasRealPrize = false;  // Claimed, once a player.
    int64_t realPrizeClaims = 0;
    std::string phone;  // Of the last claim.
  };

  // The prize table changes with it, and a draw against an older one is answered with `update`.
  int version = 7;
  // Without it the wheel has no fund: its IDR prizes are still drawn, but no claim is offered.
  bool isFundOffered = true;
  // The next draw lands on this slot, from 1, instead of a random one; 0 draws at random.
  int nextSlot = 0;
  std::map<int, Standing> byPlayer;
};

// The record {`times`, `num`, `cnt`} of today's earned spins and the wins toward the next one.
Json WheelPlay(Server& server, Account& player);

}  // namespace meja::standin
