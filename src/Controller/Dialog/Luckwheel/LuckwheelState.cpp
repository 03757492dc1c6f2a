/*
 * Reads the wheel's answers into plain records and computes how far a spin turns. Counts go
 * through one helper that turns missing, unreadable or negative values into 0, so the controller
 * starts from non-negative numbers.
 */
#include "Controller/Dialog/Luckwheel/LuckwheelState.h"

#include <algorithm>

#include "Common/Amount.h"

namespace meja {
namespace {

constexpr std::size_t kExtensionSize = 4;  // ".png"
constexpr double kWholeTurns = 4;

int64_t Count(const Json& value) { return std::max<int64_t>(0, ReadAmount(value, 0)); }

}  // namespace

std::string WheelPrize::Sprite() const {
  // Names of four characters or fewer give an empty sprite name; any four-character ending is cut,
  // not just ".png".
  return icon.size() > kExtensionSize ? icon.substr(0, icon.size() - kExtensionSize) : "";
}

double WheelState::FundShare(double shown) const {
  // Avoids dividing by zero; a fund with no minimum counts as full.
  if (fundMinimum <= 0) return 1;
  return shown / static_cast<double>(fundMinimum);
}

void WheelState::ReadPlay(const Json& play) {
  chancesToday = Count(play["times"]);
  wins = Count(play["num"]);
  winsNeeded = Count(play["cnt"]);
}

WheelState ReadWheelState(const Json& answer) {
  WheelState state;
  state.spins = Count(answer["avail"]);
  state.fund = Count(answer["fee"]["get"]);
  state.fundMinimum = Count(answer["fee"]["min"]);
  state.ReadPlay(answer["play"]);
  state.goldOffer = Count(answer["chips"]);
  state.isRealPrizeOpen = answer["getReal"].Int() == 1;
  state.isFundShown = answer["closeReal"].Int() == 0;
  state.version = answer["ver"];
  for (const Json& entry : answer["reward"].Items()) {
    if (state.prizes.size() == kWheelSlots) break;
    state.prizes.push_back({entry["icon"].Text(), entry["name"].Text()});
  }
  state.period = answer["act_time"].Text();
  return state;
}

WheelDraw ReadWheelDraw(const Json& answer) {
  WheelDraw draw;
  draw.isUpdate = answer["update"].Int() == 1;
  const int slot = answer["id"].Int();
  draw.slot = slot >= 1 && slot <= kWheelSlots ? slot : 0;
  draw.type = answer["type"].Int();
  draw.amount = Count(answer["num"]);
  return draw;
}

double WheelTurn(int from, int to) {
  // From slot 8 to 2 it is (40 + 2 - 8) * 36 = 1224 degrees: a lower target shortens the turn,
  // which still ends on the slot.
  return (kWholeTurns * kWheelSlots + to - from) * kSlotDegrees;
}

}  // namespace meja
