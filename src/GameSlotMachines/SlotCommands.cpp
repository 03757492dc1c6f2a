// The commands of the slot room, and the shared id whose body is the room's own. The stand-up,
// chat, props, the kick-out, the leave and the error push are the shared commands as they stand.
#include "GameSlotMachines/SlotCommands.h"

#include "Net/GameServerCmd.h"
#include "Net/Proto/RoomServerSlot.pb.h"

namespace meja::slot {
namespace {

using GameServerCmd::Fllow_Friend_Req;
using GameServerCmd::Login_Room_Req;
using GameServerCmd::User_Info_Modify;
using enum Direction;

constexpr GameType kTypes[] = {GameType::GameSlotMachines};

constexpr Command kCommands[] = {
    {MEJA_COMMAND(SERVER_SLOT_LOGINROOM_SUCCESS), .direction = In,
     .body = kMessage<LoginRoomSuccessRepMsg>, .answers = {Login_Room_Req, Fllow_Friend_Req},
     .note = "the whole room; again after every reconnection"},
    {MEJA_COMMAND(SERVER_SLOT_USER_SITDOWN), .direction = In, .body = kMessage<SomeSitDownPushMsg>,
     .note = "the server seats whoever enters"},
    {MEJA_COMMAND(CLIENT_SLOT_REQ_SPIN), .direction = Out, .body = kMessage<UserSpinReqMsg>},
    {MEJA_COMMAND(SERVER_SLOT_RSP_SPIN), .direction = In, .body = kMessage<SpinResultRspMsg>,
     .answers = {CLIENT_SLOT_REQ_SPIN},
     .note = "the player's own spin; a refusal is an error push"},
    {MEJA_COMMAND(SERVER_SLOT_BROADCAST_SPIN), .direction = In,
     .body = kMessage<SpinResultBroadcastMsg>, .note = "another seat's spin, with its jackpots"},
    {MEJA_COMMAND(SERVER_SLOT_BROADCAST_MONSTER), .direction = In,
     .body = kMessage<UpdateRoomInfoMsg>, .note = "the monster jackpot's pool changed"},
    {MEJA_COMMAND(User_Info_Modify), .direction = In, .body = kMessage<ModifyUserInfoPushMsg>},
};

constexpr CommandTable kWire{.title = "Slot room", .games = kTypes, .commands = kCommands};

}  // namespace

const CommandTable& WireCommands() { return kWire; }

}  // namespace meja::slot
