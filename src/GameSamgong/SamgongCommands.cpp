// The commands of the Samgong table, and the shared ids whose bodies are the table's own. Chat,
// stand-ups, tips and props to the dealer travel under the shared room commands with their shared
// bodies.
#include "GameSamgong/SamgongCommands.h"

#include "Net/GameServerCmd.h"
#include "Net/Proto/RoomServerSamgong.pb.h"

namespace meja::samgong {
namespace {

using GameServerCmd::Change_Table_Req;
using GameServerCmd::Fllow_Friend_Req;
using GameServerCmd::Kickout_Room_Push;
using GameServerCmd::Login_Room_Req;
using GameServerCmd::Logout_Room_Req;
using GameServerCmd::Logout_Room_Res;
using GameServerCmd::Prop_ToPlayer_Req;
using GameServerCmd::Prop_ToPlayer_Res;
using GameServerCmd::User_Info_Modify;
using enum Direction;

// The command table below is listed for this one game type.
constexpr GameType kTypes[] = {GameType::GameSamgong};

// `answers` names the requests that an incoming message can reply to, and `alsoPushed` marks a
// reply that can come unasked too. One request may have several possible replies:
// CLIENT_MSG_SAM_REQ_CHOICE is answered by SERVER_MSG_SAM_PUSH_CARD or
// SERVER_MSG_SAM_RSP_OPERA_OK. An incoming row without `answers`, such as the game over, is a push
// only. The bodies of the kick-out, the leave answer and the props are also named in
// SamgongRules.h, in kReaders and kPropMessages, so a change of type must be made in both places.
// Designated fields must keep their declared order, or C++ rejects the row.
constexpr Command kCommands[] = {
    {MEJA_COMMAND(SERVER_MSG_SAM_LOGINROOM_SUCCESS), .direction = In,
     .body = kMessage<LoginRoomSuccessRepMsg>,
     .answers = {Login_Room_Req, Change_Table_Req, Fllow_Friend_Req, CLIENT_MSG_SAM_REQUEST_SIT},
     .alsoPushed = true,
     .note = "the whole table; again after every change of table, reconnection or seat taken"},
    {MEJA_COMMAND(CLIENT_MSG_SAM_REQUEST_SIT), .direction = Out,
     .body = kMessage<UserSitDownReqMsg>, .note = "a free seat, by the server's number"},
    {MEJA_COMMAND(SERVER_MSG_SAM_RSP_SITDOWN), .direction = In,
     .body = kMessage<SomeSitDownPushMsg>, .answers = {CLIENT_MSG_SAM_REQUEST_SIT},
     .alsoPushed = true, .note = "someone sat down"},
    {MEJA_COMMAND(SERVER_MSG_SAM_BROADCAST_READY), .direction = In,
     .body = kMessage<GameReadyPushMsg>, .note = "a game is about to start"},
    {MEJA_COMMAND(SERVER_MSG_SAM_GAME_START), .direction = In, .body = kMessage<StartGamePushMsg>,
     .note = "betting begins; the players of the game"},
    {MEJA_COMMAND(CLIENT_MSG_SAM_REQ_BET), .direction = Out, .body = kMessage<UserBetMsg>,
     .note = "one of the offered amounts"},
    {MEJA_COMMAND(SERVER_MSG_SAM_RSP_BET), .direction = In, .body = kMessage<BroadcastUserBetMsg>,
     .answers = {CLIENT_MSG_SAM_REQ_BET}, .alsoPushed = true,
     .note = "a player's bet, to everyone"},
    {MEJA_COMMAND(SERVER_MSG_SAM_PUSH_CARD), .direction = In, .body = kMessage<DealPokerPushMsg>,
     .answers = {CLIENT_MSG_SAM_REQ_CHOICE}, .alsoPushed = true,
     .note = "cards dealt, and the player's buttons from now"},
    {MEJA_COMMAND(CLIENT_MSG_SAM_REQ_CHOICE), .direction = Out, .body = kMessage<UserChoiceReqMsg>,
     .note = "draw one more card, or stand"},
    {MEJA_COMMAND(SERVER_MSG_SAM_RSP_OPERA_OK), .direction = In,
     .body = kMessage<ChoiceResultRepMsg>, .answers = {CLIENT_MSG_SAM_REQ_CHOICE},
     .alsoPushed = true, .note = "a player's choosing is finished"},
    {MEJA_COMMAND(SERVER_MSG_SAM_GAME_OVER), .direction = In, .body = kMessage<GameOverPushMsg>,
     .note = "every hand, its result and the gold after it, the house's too"},
    {MEJA_COMMAND(Prop_ToPlayer_Req), .direction = Out, .body = kMessage<GivePropReqMsg>},
    {MEJA_COMMAND(Prop_ToPlayer_Res), .direction = In, .body = kMessage<UserGivePropPushMsg>,
     .answers = {Prop_ToPlayer_Req}, .alsoPushed = true},
    {MEJA_COMMAND(Kickout_Room_Push), .direction = In, .body = kMessage<TickoutRoomPushMsg>},
    {MEJA_COMMAND(Logout_Room_Res), .direction = In, .body = kMessage<LeaveRoomRepMsg>,
     .answers = {Logout_Room_Req}},
    {MEJA_COMMAND(User_Info_Modify), .direction = In, .body = kMessage<ModifyUserInfoPushMsg>},
};

// Takes in both arrays whole, so a new command needs just its row above and no change here. The
// arrays must stay declared before it, as a constexpr object is initialised from what is already
// known.
constexpr CommandTable kWire{.title = "Samgong", .games = kTypes, .commands = kCommands};

}  // namespace

// kWire has static storage, so the reference stays valid for the whole run and each call gives the
// same table.
const CommandTable& WireCommands() { return kWire; }

}  // namespace meja::samgong
