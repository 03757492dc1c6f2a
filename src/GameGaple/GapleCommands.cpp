// The commands of the Gaple table, and the shared ids whose body is the table's own. Props, chat,
// leaving, hosted play and the card counter are the table's own ids; tips and the dealer are not
// served.
#include "GameGaple/GapleCommands.h"

#include "Net/GameServerCmd.h"
#include "Net/Proto/RoomServerGaple.pb.h"

namespace meja::gaple {
namespace {

using GameServerCmd::Change_Table_Req;
using GameServerCmd::Fllow_Friend_Req;
using GameServerCmd::Login_Room_Req;
using GameServerCmd::User_Info_Modify;
using enum Direction;

constexpr GameType kTypes[] = {GameType::GameGaple, GameType::GameGapleNew};

constexpr Command kCommands[] = {
    {MEJA_COMMAND(SERVER_MSGGAPLE_LOGINROOM_SUCCESS), .direction = In,
     .body = kMessage<LoginRoomSuccessRepMsg>,
     .answers = {Login_Room_Req, Change_Table_Req, Fllow_Friend_Req},
     .note = "the whole table; again after every change of table or reconnection"},
    {MEJA_COMMAND(SERVER_MSGGAPLE_USER_SITDOWN), .direction = In,
     .body = kMessage<SomeSitDownPushMsg>, .note = "the server seats whoever enters"},
    {MEJA_COMMAND(SERVER_MSGGAPLE_SOMEONE_STANDUP), .direction = In,
     .body = kMessage<SomeoneStandUpPushMsg>},
    {MEJA_COMMAND(SERVER_MSGGAPLE_GAME_START), .direction = In, .body = kMessage<StartGamePushMsg>,
     .note = "the hands to deal; it ends the last game's result"},
    {MEJA_COMMAND(SERVER_MSGGAPLE_NEXT_USERCHOICE), .direction = In,
     .body = kMessage<TurnChoicePushMsg>,
     .note = "whose turn, and for the player the tiles that fit"},
    {MEJA_COMMAND(CLIENT_MSGGAPLE_REQ_CHOICE), .direction = Out, .body = kMessage<UserChoiceReqMsg>,
     .note = "a pass, or a tile and its end"},
    {MEJA_COMMAND(SERVER_MSGGAPLE_USER_THROW_CARDS), .direction = In,
     .body = kMessage<UserThrowPokerPushMsg>, .answers = {CLIENT_MSGGAPLE_REQ_CHOICE},
     .alsoPushed = true, .note = "a tile laid, or a pass with its payment"},
    {MEJA_COMMAND(CLIENT_MSGGAPLE_REQUEST_FACEPROP), .direction = Out,
     .body = kMessage<meja::GivePropReqMsg>},
    {MEJA_COMMAND(SERVER_MSGGAPLE_REP_FACEPROP), .direction = In,
     .body = kMessage<meja::UserGivePropPushMsg>, .answers = {CLIENT_MSGGAPLE_REQUEST_FACEPROP},
     .alsoPushed = true},
    {MEJA_COMMAND(CLIENT_MSGGAPLE_USER_CHAT), .direction = Out,
     .body = kMessage<meja::ChatMsgPushMsg>},
    {MEJA_COMMAND(CLIENT_MSGGAPLE_USER_CHAT), .direction = In,
     .body = kMessage<meja::ChatMsgPushMsg>, .answers = {CLIENT_MSGGAPLE_USER_CHAT},
     .alsoPushed = true, .note = "to the whole table, the sender included"},
    {MEJA_COMMAND(SERVER_MSGGAPLE_GAME_OVER), .direction = In, .body = kMessage<GameOverPushMsg>,
     .note = "the end type, every hand left and the money"},
    {MEJA_COMMAND(CLIENT_MSGGAPLE_LEAVE_ROOM), .direction = Out, .body = kNoBody},
    {MEJA_COMMAND(SERVER_MSGGAPLE_REP_LEAVE_ROOM), .direction = In,
     .body = kMessage<meja::LeaveRoomRepMsg>, .answers = {CLIENT_MSGGAPLE_LEAVE_ROOM}},
    {MEJA_COMMAND(SERVER_MSGGAPLE_SYS_MANAGED_FLAG), .direction = In,
     .body = kMessage<meja::ChangeManageredStatusPushMsg>,
     .answers = {CLIENT_MSGGAPLE_CANCLE_SYS_MANAGED}, .alsoPushed = true,
     .note = "`status` 1 the server plays for the player, 2 it does not"},
    {MEJA_COMMAND(CLIENT_MSGGAPLE_CANCLE_SYS_MANAGED), .direction = Out, .body = kNoBody},
    {MEJA_COMMAND(CLIENT_MSGGAPLE_REQ_NOTE_TIP), .direction = Out, .body = kNoBody,
     .note = "uses one card counter"},
    {MEJA_COMMAND(SERVER_MSGGAPLE_REP_NOTE_TIP), .direction = In, .body = kMessage<NoteCardsRspMsg>,
     .answers = {CLIENT_MSGGAPLE_REQ_NOTE_TIP}},
    {MEJA_COMMAND(CLIENT_MSGGAPLE_PLAY_AGAIN), .direction = Out, .body = kNoBody,
     .note = "from the result view"},
    {MEJA_COMMAND(User_Info_Modify), .direction = In, .body = kMessage<ModifyUserInfoPushMsg>},
};

constexpr CommandTable kWire{.title = "Gaple", .games = kTypes, .commands = kCommands};

}  // namespace

const CommandTable& WireCommands() { return kWire; }

}  // namespace meja::gaple
