// The scripted slot room, played at its spin button: rooms with other bet steps, a tap and a hold
// of the button, and the answers that a test gives to the player's spins.
#pragma once

#include <optional>
#include <vector>

#include "GameSlotMachines/ScriptedSlotRoom.h"

namespace meja {

class SlotRoomSpins : public ScriptedSlotRoom {
 protected:
  // The usual room with these bet steps, recommending `level`.
  static slot::LoginRoomSuccessRepMsg RoomWith(const std::vector<int64_t>& bets, int level = 1,
                                               int64_t monsterPot = kMonsterPot) {
    slot::LoginRoomSuccessRepMsg room = UsualRoom();
    room.clear_bet_info();
    for (const int64_t bet : bets) room.add_bet_info(bet);
    room.set_bet_level(level);
    room.set_monster_pot(monsterPot);
    return room;
  }

  void PressSpin() { Press(Widget("OperateLayer/Spin/BtnSpin").Position()); }
  // Pressed, held, and let go.
  void TapSpin(Duration held = 0.2s) {
    PressSpin();
    Advance(held);
    Release();
    Frame();
  }

  // Held just past the long press, and let go.
  void HoldSpin() {
    PressSpin();
    Advance(1.05s);
    Release();
    Frame();
  }

  slot::UserSpinReqMsg LastSpin() const {
    return server.Last<slot::UserSpinReqMsg>(slot::CLIENT_SLOT_REQ_SPIN);
  }

  // An answer without lines to a spin at `bet`, which pays `totalWin`.
  static slot::SpinResultRspMsg Result(int64_t bet, std::optional<int64_t> totalWin = {},
                                       std::optional<int> freeSpins = {}) {
    slot::SpinResultRspMsg answer = Answer(bet, Player().money + totalWin.value_or(0));
    if (totalWin) answer.mutable_slot_info()->set_total_win(*totalWin);
    if (freeSpins) answer.set_freespin_count(*freeSpins);
    return answer;
  }

  // Until the show has ended and the room is idle again.
  void AwaitIdle() {
    AdvanceUntil([this] { return game().State() == SlotState::Idle; }, 30s);
  }
};

}  // namespace meja
