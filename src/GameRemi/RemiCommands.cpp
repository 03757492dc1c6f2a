// The commands of the Remi table, and the shared id whose body is the table's own. Stand-ups,
// props, chat, leaving and hosted play travel under the shared room commands with their shared
// bodies.
#include "GameRemi/RemiCommands.h"

#include "Net/GameServerCmd.h"
#include "Net/Proto/RoomServerRemi.pb.h"

namespace meja::remi {
namespace {

using GameServerCmd::Change_Table_Req;
using GameServerCmd::Fllow_Friend_Req;
using GameServerCmd::Login_Room_Req;
using GameServerCmd::User_Info_Modify;
using enum Direction;

// The one game type that these commands belong to, held as an array because the table takes a list
// of games.
constexpr GameType kTypes[] = {GameType::GameRemi};

// Directions are the client's: Out leaves it, In reaches it. The answers of a row name the
// requests that the message replies to, and a request may stand in several rows: asking for a seat
// is answered by SERVER_MSG_REMI_LOGIN_SUCCESS as well as by SERVER_MSG_REMI_RSP_SITDOWN. The mark
// alsoPushed means that the message also comes unasked, so its arrival does not prove that this
// client had a request open; another player's discard comes under the same id as the reply to
// one's own. Only the replies about the model and the pushed cards lack that mark among the
// answering rows.
constexpr Command kCommands[] = {
    {MEJA_COMMAND(SERVER_MSG_REMI_LOGIN_SUCCESS), .direction = In,
     .body = kMessage<LoginRoomSuccessRepMsg>,
     .answers = {Login_Room_Req, Change_Table_Req, Fllow_Friend_Req, CLIENT_MSG_REMI_REQ_SIT},
     .alsoPushed = true,
     .note = "the whole table; again after every change of table, reconnection or seat taken"},
    {MEJA_COMMAND(CLIENT_MSG_REMI_REQ_SIT), .direction = Out, .body = kMessage<UserSitDownReq>,
     .note = "a free seat, by the server's number"},
    {MEJA_COMMAND(SERVER_MSG_REMI_RSP_SITDOWN), .direction = In, .body = kMessage<SitDownRsp>,
     .answers = {CLIENT_MSG_REMI_REQ_SIT}, .alsoPushed = true, .note = "someone sat down"},
    {MEJA_COMMAND(SERVER_MSG_REMI_BROADCAST_READY), .direction = In, .body = kMessage<GameReady>,
     .note = "the seconds until the next hand"},
    {MEJA_COMMAND(SERVER_MSG_REMI_GAME_START), .direction = In, .body = kMessage<StartGamePushMsg>,
     .note = "the seats and the dealt hands, the others' hidden"},
    {MEJA_COMMAND(SERVER_MSG_REMI_BROADCAST_SPEAKER), .direction = In,
     .body = kMessage<TurnChoicePushMsg>, .note = "whose turn, and what that player may do"},
    {MEJA_COMMAND(CLIENT_MSG_REMI_REQ_GET_CARD), .direction = Out, .body = kMessage<GetCardReq>,
     .note = "from the draw pile or the top of the discard pile"},
    {MEJA_COMMAND(SERVER_MSG_REMI_BROADCAST_GET_CARD), .direction = In,
     .body = kMessage<BroadcastGetCard>, .answers = {CLIENT_MSG_REMI_REQ_GET_CARD},
     .alsoPushed = true, .note = "to the whole table; the card and the hand only to the drawer"},
    {MEJA_COMMAND(CLIENT_MSG_REMI_REQ_PUSH_CARD), .direction = Out, .body = kMessage<PushCardReq>},
    {MEJA_COMMAND(SERVER_MSG_REMI_BROADCAST_PUSH_CARD), .direction = In,
     .body = kMessage<UserThrowPokerPushMsg>, .answers = {CLIENT_MSG_REMI_REQ_PUSH_CARD},
     .alsoPushed = true, .note = "to the whole table; the hand only to the thrower"},
    {MEJA_COMMAND(CLIENT_MSG_REMI_REQ_PASS), .direction = Out, .body = kNoBody,
     .note = "declines the offered win"},
    {MEJA_COMMAND(CLIENT_MSG_REMI_REQ_WIN), .direction = Out, .body = kNoBody},
    {MEJA_COMMAND(SERVER_MSG_REMI_GAME_END), .direction = In, .body = kMessage<GameOverPushMsg>,
     .answers = {CLIENT_MSG_REMI_REQ_WIN}, .alsoPushed = true,
     .note = "every hand with its melds, the money and the scores"},
    {MEJA_COMMAND(CLIENT_MSG_REMI_REQ_CHANGE_MODEL), .direction = Out,
     .body = kMessage<ChangeCardReq>, .note = "by value or by sequence"},
    {MEJA_COMMAND(SERVER_MSG_REMI_RSP_CHANGE_MODEL), .direction = In,
     .body = kMessage<ChangeCardRsp>, .answers = {CLIENT_MSG_REMI_REQ_CHANGE_MODEL}},
    {MEJA_COMMAND(CLIENT_MSG_REMI_REQ_PUSHED_CARDS), .direction = Out, .body = kNoBody,
     .note = "uses one card tool"},
    {MEJA_COMMAND(SERVER_MSG_REMI_RSP_PUSHED_CARDS), .direction = In,
     .body = kMessage<PushedCardsRspMsg>, .answers = {CLIENT_MSG_REMI_REQ_PUSHED_CARDS}},
    {MEJA_COMMAND(User_Info_Modify), .direction = In, .body = kMessage<ModifyUserInfoPushMsg>},
};

// Built at compile time from the two arrays above, which have static storage, so what the table
// refers to in them lasts as long as the program. A new message of this game needs a row in
// kCommands and nothing here.
constexpr CommandTable kWire{.title = "Remi", .games = kTypes, .commands = kCommands};

}  // namespace

// Hands out the single table by reference; it is constant and lasts for the whole run, so a caller
// may keep the reference.
const CommandTable& WireCommands() { return kWire; }

}  // namespace meja::remi
