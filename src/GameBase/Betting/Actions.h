// The choices that the server offers at a betting turn, and what a pre-action makes of them.
#pragma once

#include <cstdint>
#include <vector>

#include "Net/Proto/RoomServerBetting.pb.h"

namespace meja {

struct ActionSlot {
  int flag = SHOW_FLAG_HIDE;
  int content = 0;  // A BtnShowContent.
  int64_t minMoney = 0;
  int64_t maxMoney = 0;
};

using ActionSlots = std::vector<ActionSlot>;
ActionSlots ReadActionSlots(const google::protobuf::RepeatedPtrField<OperaInfo>& offered);

struct Choice {
  EOperaType type = OPERA_TYPE_UNKNOWN;
  int64_t money = 0;

  bool operator==(const Choice&) const = default;
};

enum class PreAction {
  PrePass = 1,  // Check or fold.
  PreBet,       // Call any.
  PreLastBet,   // Call this amount.
  NoPre,
};

// What an armed pre-action does with a turn's check-or-call slot and its raise-or-all-in slot.
Choice PreActionChoice(PreAction armed, const ActionSlot& call, const ActionSlot& raise);

}  // namespace meja
