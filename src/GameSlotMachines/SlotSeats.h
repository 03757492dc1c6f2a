// The five seats of the slot room: the turn-table kit's seats with the room's record. Everybody in
// the room has a seat, and the player's own is always the bottom one. Of the others' play the seats
// show only their money after each spin. The own seat shows the store's bonus under its money, and
// a tap on that money opens the store.
#pragma once

#include <optional>
#include <vector>

#include "GameBase/TurnTable/SeatControl.h"
#include "GameBase/TurnTable/SeatPlace.h"
#include "Net/Proto/RoomServerSlot.pb.h"

namespace meja::slot {

// Nobody waits for a game here, so every seat shows fully; none has a hand or a settlement.
inline constexpr TurnSeatRules kSeatRules{
    .seatCount = 5,
    .selfSeatFixed = true,
    .playing = ~SeatStates{},
    .startState = SeatState::Unknown,
    .winnerEffect = false,
    .turnSound = {},
};

// A seated player as the seats read him, from the room login, a sit-down or a user-info push.
SeatRecord ReadPlayer(const UserInfo& player);
std::vector<SeatRecord> ReadPlayers(const google::protobuf::RepeatedPtrField<UserInfo>& players);

// The player's own seat, at the bottom.
class OwnSeat final : public SeatPlace {
 public:
  OwnSeat(SeatControl& seats, Node widget);

  // Shows an amount on the money label; the seat's stored money stays.
  void ShowMoney(int64_t amount) const;
};

class SlotSeats final : public SeatControl {
 public:
  // The layer holds "PlayerSeat_0" to "PlayerSeat_4".
  SlotSeats(TableCtrl& table, Node layer);

  using SeatControl::SetPlayerSitDown;
  using SeatControl::SyncSeatPlayers;
  using SeatControl::UpdatePlayer;
  using SeatControl::UpdateSeatBaseInfo;

  // The room's own messages, read as the kit's records. The sync passes over an entry that names
  // no seat and seats those after it; a user-info push also brings the seat's experience.
  void SyncSeatPlayers(const google::protobuf::RepeatedPtrField<UserInfo>& players);
  void SetPlayerSitDown(const UserInfo& player);
  void UpdateSeatBaseInfo(const UserInfo& player);

  // Another seat's spin: its money, and its experience where the broadcast has it.
  void UpdatePlayer(const SpinResultBroadcastMsg& spin);
  // The end of the player's own spin: the seat shows the player record's money and takes the
  // answer's experience.
  void UpdateSelfSeat(std::optional<int64_t> exp);
  void UpdateSelfSeat(const SpinResultRspMsg& answer);
  // While the reels turn, the own money label shows the balance less the bet.
  void SetSelfMoney(int64_t amount);

  OwnSeat& ownSeat() const;
};

}  // namespace meja::slot
