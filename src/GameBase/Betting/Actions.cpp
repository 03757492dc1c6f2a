/*
 * Turns the server's offer into plain slots, and an armed pre-action into one choice from them.
 * Slots keep the server's order, because their users address them by index.
 */
#include "GameBase/Betting/Actions.h"

#include "Common/Amount.h"
namespace meja {

ActionSlots ReadActionSlots(const google::protobuf::RepeatedPtrField<OperaInfo>& offered) {
  ActionSlots slots;
  for (const OperaInfo& slot : offered) {
    slots.push_back({slot.show_flag(), slot.show_content(), Amount(slot.min_opermoney()),
                     Amount(slot.max_opermoney())});
  }
  return slots;
}

// The caller must rule out NoPre, which would be treated here like PreBet.
Choice PreActionChoice(PreAction armed, const ActionSlot& call, const ActionSlot& raise) {
  const bool isCheckFree = call.content == SHOW_CONT_CHECK;
  if (armed == PreAction::PrePass) return {isCheckFree ? OPERA_TYPE_CHECK : OPERA_TYPE_GIVEUP};
  // With nothing to call, this toggle reads "auto check", and must not stake the whole carry.
  if (armed == PreAction::PreLastBet && isCheckFree) return {OPERA_TYPE_CHECK};
  // Both call pre-actions end here when there is an amount to match: a minimum of 200 gives a call
  // of 200.
  if (call.flag == SHOW_FLAG_ENABLE && call.content == SHOW_CONT_VALUE) {
    return {OPERA_TYPE_CALL, call.minMoney};
  }
  if (raise.content == SHOW_CONT_ALLIN) return {OPERA_TYPE_RAISE, raise.maxMoney};
  return {OPERA_TYPE_CHECK};
}

}  // namespace meja
