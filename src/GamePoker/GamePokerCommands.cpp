// The commands of a hold'em table, of the ring and of the sit-and-go, and the shared ids whose body
// is hold'em's own. Its chat, props, tips, stand-up and leave go by the shared room commands.
#include "GameBase/MatchCommands.h"
#include "GamePoker/GamePokerRules.h"

namespace meja::poker {
namespace {

using GameServerCmd::Change_Table_Req;
using GameServerCmd::Fllow_Friend_Req;
using GameServerCmd::Login_Room_Req;
using GameServerCmd::SNG_Play_Req;
using GameServerCmd::User_Info_Modify;
using enum Direction;

// Each row gives a command's direction as the client sees it, the message type of its body and,
// for a reply, the requests it can follow. The login success lists four requests, since each of
// them can end in the same message with the whole table. The body types must agree with those that
// GamePokerCtrl reads: its sit-down listener, for one, takes SomeSitDownPushMsg, as the row here
// says.
constexpr Command kCommands[] = {
    {MEJA_COMMAND(SERVER_MSGPOKER_LOGINROOM_SUCCESS), .direction = In,
     .body = kMessage<LoginRoomSuccessRepMsg>,
     .answers = {Login_Room_Req, Change_Table_Req, Fllow_Friend_Req, SNG_Play_Req},
     .note = "the whole table; again after every change of table or reconnection"},
    {MEJA_COMMAND(CLIENT_MSGPOKER_REQUEST_SIT), .direction = Out,
     .body = kMessage<UserSitDownReqMsg>},
    {MEJA_COMMAND(SERVER_MSGPOKER_USER_SITDOWN), .direction = In,
     .body = kMessage<SomeSitDownPushMsg>, .answers = {CLIENT_MSGPOKER_REQUEST_SIT},
     .alsoPushed = true},
    {MEJA_COMMAND(SERVER_MSGPOKER_GAME_START), .direction = In, .body = kMessage<StartGamePushMsg>},
    {MEJA_COMMAND(SERVER_MSGPOKER_NEXT_USERCHOICE), .direction = In,
     .body = kMessage<TurnChoicePushMsg>},
    {MEJA_COMMAND(CLIENT_MSGPOKER_REQ_CHOICE), .direction = Out,
     .body = kMessage<UserChoiceReqMsg>},
    {MEJA_COMMAND(SERVER_MSGPOKER_USER_OPERARET), .direction = In,
     .body = kMessage<UserChoiceRetPushMsg>, .answers = {CLIENT_MSGPOKER_REQ_CHOICE},
     .alsoPushed = true},
    {MEJA_COMMAND(SERVER_MSGPOKER_DEAL_CARDS), .direction = In, .body = kMessage<DealPokerPushMsg>,
     .note = "the flop, the turn or the river"},
    {MEJA_COMMAND(SERVER_MSGPOKER_GAME_OVER), .direction = In, .body = kMessage<GameOverPushMsg>},
    {MEJA_COMMAND(SERVER_MSGPOKER_AUTO_CARRY), .direction = In,
     .body = kMessage<AutoCaryyMoneyPushMsg>},
    MEJA_MATCH_COMMANDS(SERVER_MSGPOKER_),
    {MEJA_COMMAND(User_Info_Modify), .direction = In, .body = kMessage<ModifyUserInfoPushMsg>},
};

// kTypes comes from GamePokerRules.h and names both games, so the ring and the sit-and-go are
// described by one table.
constexpr CommandTable kWire{.title = "Hold'em", .games = kTypes, .commands = kCommands};

}  // namespace

// The reference is to a constant with static storage, so a caller may keep it.
const CommandTable& WireCommands() { return kWire; }

}  // namespace meja::poker
