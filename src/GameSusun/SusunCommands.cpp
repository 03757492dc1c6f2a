// The commands of the Susun table, and the shared id whose body is the table's own. Stand-ups,
// props, chat and leaving travel under the shared room commands with their shared bodies.
#include "GameSusun/SusunCommands.h"

#include "Net/GameServerCmd.h"
#include "Net/Proto/RoomServerSusun.pb.h"

namespace meja::susun {
namespace {

using GameServerCmd::Change_Table_Req;
using GameServerCmd::Fllow_Friend_Req;
using GameServerCmd::Login_Room_Req;
using GameServerCmd::Logout_Room_Req;
using GameServerCmd::User_Info_Modify;
using enum Direction;

// The games whose socket traffic this table describes; `kWire` pairs it with the commands below.
constexpr GameType kTypes[] = {GameType::GameSusun};

// The direction is the client's: `In` comes from the server and `Out` goes to it, whatever the
// command's prefix says. `SERVER_MSGSU_EXCHANGE_TIPS`, for one, is sent by the client. `answers`
// names the requests that a message may reply to, and one request may have several:
// `CLIENT_MSGSU_REQUEST_SITDOWN` is listed under both the whole table and the single seat.
// `alsoPushed` marks replies that also come unasked, so code that gets one can't take it as proof
// of its own request. The messages of the game's course, from `SERVER_MSGSU_GAME_START` to
// `SERVER_MSGSU_GAME_OVER`, name no request at all.
constexpr Command kCommands[] = {
    {MEJA_COMMAND(SERVER_MSGSU_LOGINROOM_SUCCESS), .direction = In,
     .body = kMessage<LoginRoomSuccessRepMsg>,
     .answers = {Login_Room_Req, Change_Table_Req, Fllow_Friend_Req, CLIENT_MSGSU_REQUEST_SITDOWN},
     .alsoPushed = true,
     .note = "the whole table; again after every change of table, reconnection or seat taken"},
    {MEJA_COMMAND(SERVER_MSGSU_USER_SITDOWN), .direction = In, .body = kMessage<SomeSitDownPushMsg>,
     .answers = {CLIENT_MSGSU_REQUEST_SITDOWN}, .alsoPushed = true, .note = "someone sat down"},
    {MEJA_COMMAND(CLIENT_MSGSU_REQUEST_SITDOWN), .direction = Out,
     .body = kMessage<UserSitDownReqMsg>, .note = "a free seat, by the server's number"},
    {MEJA_COMMAND(CLIENT_MSGSU_REQUEST_CHANGE), .direction = Out,
     .body = kMessage<UserExchangPosReqMsg>,
     .note = "the swaps of one change of the rows, in their order"},
    {MEJA_COMMAND(CLIENT_MSGSU_FINISH_CHANGE), .direction = Out,
     .body = kMessage<UserFinishExchangReqMsg>,
     .note = "the rows as arranged, by the player's hand or at the end of the countdown"},
    {MEJA_COMMAND(SERVER_MSGSU_FINISH_CHANGE), .direction = In,
     .body = kMessage<FinishExchangPosPushMsg>, .answers = {CLIENT_MSGSU_FINISH_CHANGE},
     .alsoPushed = true, .note = "a player has finished arranging"},
    {MEJA_COMMAND(SERVER_MSGSU_GAME_START), .direction = In, .body = kMessage<StartGamePushMsg>,
     .note = "the seats and their states for the new game"},
    {MEJA_COMMAND(SERVER_MSGSU_DEAL_CARDS), .direction = In, .body = kMessage<DealPokerPushMsg>,
     .note = "the seats dealt in, and the receiver's own thirteen cards"},
    {MEJA_COMMAND(SERVER_MSGSU_START_CHANGE), .direction = In,
     .body = kMessage<StartExchangPokerPushMsg>,
     .note = "the arranging begins; which seats hold a special hand"},
    {MEJA_COMMAND(SERVER_MSGSU_GAME_OVER), .direction = In, .body = kMessage<GameOverPushMsg>,
     .note =
         "every hand revealed and judged, the scores, shots and money, and the step to show from"},
    {MEJA_COMMAND(SERVER_MSGSU_REP_LEAVE_ROOM), .direction = In,
     .body = kMessage<meja::LeaveRoomRepMsg>, .answers = {Logout_Room_Req},
     .note = "the money after leaving"},
    {MEJA_COMMAND(CLIENT_MSGSU_REQ_GROUP_TIP), .direction = Out, .body = kNoBody,
     .note = "uses one group-tips prop"},
    {MEJA_COMMAND(SERVER_MSGSU_REP_GROUP_TIP), .direction = In, .body = kMessage<PokerGroupTips>,
     .answers = {CLIENT_MSGSU_REQ_GROUP_TIP},
     .note = "the suggested arrangements and the props left"},
    {MEJA_COMMAND(SERVER_MSGSU_EXCHANGE_TIPS), .direction = Out,
     .body = kMessage<ExchangePokerFromGroupTips>, .note = "the suggestion chosen, from 0"},
    {MEJA_COMMAND(User_Info_Modify), .direction = In, .body = kMessage<ModifyUserInfoPushMsg>},
};

// Joins the games and the commands under one title. A command added to `kCommands` is part of the
// table with no other change here.
constexpr CommandTable kWire{.title = "Susun", .games = kTypes, .commands = kCommands};

}  // namespace

// The table has static storage, so the reference stays valid for the whole run and callers may
// keep it.
const CommandTable& WireCommands() { return kWire; }

}  // namespace meja::susun
