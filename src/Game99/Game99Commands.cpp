// The commands of a QiuQiu table, of the ring and of the sit-and-go, and the shared ids whose body
// is QiuQiu's own.
#include "Game99/Game99Rules.h"
#include "GameBase/MatchCommands.h"

namespace meja::game99 {
namespace {

using GameServerCmd::Change_Table_Req;
using GameServerCmd::Fllow_Friend_Req;
using GameServerCmd::Login_Room_Req;
using GameServerCmd::Logout_Room_Req;
using GameServerCmd::SNG_Play_Req;
using GameServerCmd::User_Info_Modify;
using enum Direction;

// A row is one id in one direction, so CLIENT_MSG99_USER_CHAT has two: Out for the player's own
// line, In for the room's copy. An In row lists in `answers` the requests it replies to, and
// `alsoPushed` marks a reply that also comes unasked, as when another player sits down. In rows
// with neither, such as the game start, come only on the server's own account. The login success
// answers four shared requests, so entering, changing table and starting a sit-and-go share one
// message. The body type has to agree with the one that the table's listener for the id reads.
constexpr Command kCommands[] = {
    {MEJA_COMMAND(SERVER_MSG99_LOGINROOM_SUCCESS), .direction = In,
     .body = kMessage<LoginRoomSuccessRepMsg>,
     .answers = {Login_Room_Req, Change_Table_Req, Fllow_Friend_Req, SNG_Play_Req},
     .note = "the whole table; again after every change of table or reconnection"},
    {MEJA_COMMAND(CLIENT_MSG99_REQUEST_SIT), .direction = Out, .body = kMessage<UserSitDownReqMsg>},
    {MEJA_COMMAND(SERVER_MSG99_USER_SITDOWN), .direction = In, .body = kMessage<SomeSitDownPushMsg>,
     .answers = {CLIENT_MSG99_REQUEST_SIT}, .alsoPushed = true},
    {MEJA_COMMAND(CLIENT_MSG99_REQUEST_STANDUP), .direction = Out, .body = kNoBody},
    {MEJA_COMMAND(SERVER_MSG99_SOMEONE_STANDUP), .direction = In,
     .body = kMessage<SomeoneStandUpPushMsg>, .answers = {CLIENT_MSG99_REQUEST_STANDUP},
     .alsoPushed = true},
    {MEJA_COMMAND(SERVER_MSG99_GAME_START), .direction = In, .body = kMessage<StartGamePushMsg>},
    {MEJA_COMMAND(SERVER_MSG99_NEXT_USERCHOICE), .direction = In,
     .body = kMessage<TurnChoicePushMsg>},
    {MEJA_COMMAND(CLIENT_MSG99_REQ_CHOICE), .direction = Out, .body = kMessage<UserChoiceReqMsg>},
    {MEJA_COMMAND(SERVER_MSG99_USER_OPERARET), .direction = In,
     .body = kMessage<UserChoiceRetPushMsg>, .answers = {CLIENT_MSG99_REQ_CHOICE},
     .alsoPushed = true},
    {MEJA_COMMAND(SERVER_MSG99_DEAL_CARDS), .direction = In, .body = kMessage<DealPokerPushMsg>,
     .note = "the fourth tile"},
    {MEJA_COMMAND(CLIENT_MSG99_REQUEST_TIP), .direction = Out, .body = kNoBody},
    {MEJA_COMMAND(SERVER_MSG99_USER_GIVE_TIP), .direction = In,
     .body = kMessage<UserGiveTipsPushMsg>, .answers = {CLIENT_MSG99_REQUEST_TIP},
     .alsoPushed = true},
    {MEJA_COMMAND(CLIENT_MSG99_REQUEST_FACEPROP), .direction = Out,
     .body = kMessage<GivePropReqMsg>},
    {MEJA_COMMAND(SERVER_MSG99_REP_FACEPROP), .direction = In,
     .body = kMessage<UserGivePropPushMsg>, .answers = {CLIENT_MSG99_REQUEST_FACEPROP},
     .alsoPushed = true},
    {MEJA_COMMAND(CLIENT_MSG99_USER_CHAT), .direction = Out,
     .body = kMessage<meja::ChatMsgPushMsg>},
    {MEJA_COMMAND(CLIENT_MSG99_USER_CHAT), .direction = In, .body = kMessage<meja::ChatMsgPushMsg>,
     .answers = {CLIENT_MSG99_USER_CHAT}, .alsoPushed = true,
     .note = "to the whole room, the sender included"},
    {MEJA_COMMAND(SERVER_MSG99_GAME_OVER), .direction = In, .body = kMessage<GameOverPushMsg>},
    {MEJA_COMMAND(SERVER_MSG99_REP_LEAVE_ROOM), .direction = In, .body = kMessage<LeaveRoomRepMsg>,
     .answers = {Logout_Room_Req}},
    {MEJA_COMMAND(SERVER_MSG99_FACEPROP_DEALER), .direction = In,
     .body = kMessage<UserGivePropDealerPushMsg>, .answers = {CLIENT_MSG99_FACEPROP_DEALER},
     .alsoPushed = true},
    {MEJA_COMMAND(SERVER_MSG99_AUTO_CARRY), .direction = In,
     .body = kMessage<AutoCaryyMoneyPushMsg>},
    {MEJA_COMMAND(CLIENT_MSG99_FACEPROP_DEALER), .direction = Out,
     .body = kMessage<GivePropToDealerReqMsg>},
    {MEJA_COMMAND(CLIENT_MSG99_REQUEST_CHANGE_PT), .direction = Out,
     .body = kMessage<ChangePointReqMsg>, .note = "with no field set: the server picks the pairs"},
    {MEJA_COMMAND(SERVER_MSG99_REPOND_CHANGE_PT), .direction = In,
     .body = kMessage<ChangePointRepMsg>, .answers = {CLIENT_MSG99_REQUEST_CHANGE_PT}},
    {MEJA_COMMAND(SERVER_MSG99_BEGIN_ADJUST_PT), .direction = In,
     .body = kMessage<BeginAdjustPointPushMsg>},
    {MEJA_COMMAND(CLIENT_MSG99_AFFIRM_PT), .direction = Out, .body = kNoBody},
    {MEJA_COMMAND(SERVER_MSG99_SOMEONE_AFFIRM_PT), .direction = In,
     .body = kMessage<SomeOneAffirmPointPushMsg>, .answers = {CLIENT_MSG99_AFFIRM_PT},
     .alsoPushed = true},
    MEJA_MATCH_COMMANDS(SERVER_MSG99_),
    {MEJA_COMMAND(User_Info_Modify), .direction = In, .body = kMessage<ModifyUserInfoPushMsg>},
};

// Ties the rows to the game types in kTypes, the ring and the sit-and-go alike, so both share one
// set of ids and bodies. A command added for either goes into kCommands and needs no change here.
constexpr CommandTable kWire{.title = "QiuQiu", .games = kTypes, .commands = kCommands};

}  // namespace

// The table sits in the unnamed namespace, so other sources reach it through this function. The
// reference stays valid for the whole run, since the table is a constant with static storage, and
// being constexpr it is ready even for a caller that runs during static initialisation.
const CommandTable& WireCommands() { return kWire; }

}  // namespace meja::game99
