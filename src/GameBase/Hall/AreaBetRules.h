// The area-betting kit of the many-player halls: what its games differ in, and the plain records
// that a game's controller hands to the chip selector, the bet areas, the area chips and the
// history. No record names a game's messages; the controller converts each message once.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Common/PaymentScene.h"
#include "Host/Scene/Geometry.h"

namespace meja {

inline constexpr int kMostChipValues = 5;
// The own-info panel's place among the hall's seats. Seat -1 is the button of the players
// without a seat; seat 0 the banker's.
inline constexpr int kOwnInfoSeat = 7;
inline constexpr int kBankerSeat = 0;

// One step of the result: where the chips go.
enum class ResultLeg {
  LosersToBanker,  // The chips of every area that did not win fly to the banker.
  BankerToAreas,   // The banker lays each winning area's pay, reusing what the areas kept first.
  AreasToWinners,  // Each winner's pay flies from the area to the winner.
};

inline constexpr ResultLeg kBankerLegs[] = {ResultLeg::LosersToBanker, ResultLeg::BankerToAreas,
                                            ResultLeg::AreasToWinners};
inline constexpr ResultLeg kWinnerLegOnly[] = {ResultLeg::AreasToWinners};

// Which picture a chip of some value shows.
enum class ChipFaces {
  Hall,      // A bet value's own face; amounts above the scale show the two larger faces.
  BetValue,  // The face of the first bet value that equals it, else the first face.
};

// How an amount that has no chip of its own is laid out in chips.
enum class ChipSplit {
  Units,    // The fixed units; at a sync ten of a bet value count as one chip.
  BetList,  // The room's bet values, largest first.
};

// What one game of the kit does otherwise. The defaults are the banker QiuQiu hall's.
struct AreaBetRules {
  int chipCount = kMostChipValues;
  // The default chip is the highest whose value times this the player's money reaches.
  int64_t defaultChipFactor = 100;
  // Chips land this far at most from their target, each way. The halls lay an area's chips in a
  // wide field of the area, under its hand and above the player's own bet.
  Vec2 scatter{90, 14};
  double chipScale = 0.8;
  std::span<const ResultLeg> legs = kBankerLegs;
  PaymentScene refusedTapsScene = PaymentScene::Fastpay_99HBet;
  ChipFaces faces = ChipFaces::Hall;
  ChipSplit split = ChipSplit::Units;
  // The stakes of the winning areas go to the banker too, who lays each area's whole pay back.
  bool everyChipToBanker = false;
  // The player's winnings fly to the own-info panel wherever he sits; else to his seat.
  bool ownWinsToPanel = true;
  // A tap while the limit is below the smallest chip, though the player's money reaches it, shows
  // the limit label rather than counting towards the quick pay.
  bool showsLimit = false;
  // Where the selected chip sits, and where the others wait below it.
  double raisedChipY = -12;
  double loweredChipY = -45;
};

// One area's money at a table sync.
struct AreaMoney {
  int areaId = 0;
  int64_t all = 0;
  int64_t own = 0;
};

// The server's answer to the player's own bet.
struct OwnBet {
  bool accepted = false;
  int areaId = 0;
  int64_t money = 0;
  int64_t userMoney = 0;
  int64_t areaTotal = 0;
  int64_t ownTotal = 0;
  int64_t remainBet = 0;
};

// Another player's bet: from a seat, or from the players without a seat (seat -1).
struct SeatBet {
  int seatId = -1;
  int areaId = 0;
  int64_t money = 0;
  int64_t areaTotal = 0;
  int64_t userMoney = 0;
};

// Which areas beat the banker in one game: 1 at an area's place means it won.
struct WinningAreas {
  std::vector<int> result;  // Areas 1, 2, ... in order.
  std::string gamblingId;

  bool Won(int areaId) const {
    return areaId >= 1 && areaId <= static_cast<int>(result.size()) && result[areaId - 1] == 1;
  }
};

struct AreaWinner {
  int64_t uid = 0;
  int seatId = -1;
  int64_t win = 0;  // What flies from the area.
  int64_t add = 0;  // The gain shown on the button of the players without a seat.
};

struct AreaPayout {
  int areaId = 0;
  int64_t areaMoney = 0;  // What the banker lays on the area.
  std::vector<AreaWinner> winners;
  int multiplier = 0;  // What the area paid for each unit of a stake, where the game tells it.
};

struct AreaLoss {
  int areaId = 0;
  int64_t money = 0;
};

// A loser who pays into the areas before the winners are paid.
struct LoserPayIn {
  int64_t uid = 0;
  int seatId = -1;
  std::vector<AreaLoss> areas;
  int64_t allMoney = 0;  // The loser's money afterwards.
};

}  // namespace meja
