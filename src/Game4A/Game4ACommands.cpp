// The commands of the card-compare table, and the shared id whose body is the table's own. Props,
// chat, leaving and hosted play are the table's own ids with the shared bodies; tips and the dealer
// are not served.
#include "Game4A/Game4ACommands.h"

#include "GameBase/TurnTable/TurnCommands.h"
#include "Net/GameServerCmd.h"
#include "Net/Proto/RoomServer4A.pb.h"

namespace meja::game4a {
namespace {

using GameServerCmd::Change_Table_Req;
using GameServerCmd::Fllow_Friend_Req;
using GameServerCmd::Login_Room_Req;
using GameServerCmd::User_Info_Modify;
using enum Direction;

// The game type that this table of commands belongs to; Game4ACtrl.cpp has its own list for the
// controller's rules.
constexpr GameType kTypes[] = {GameType::Game4A};

// JoinCommands makes one list of five parts, in the order written: entry and play, talk, game
// over, leaving, and the change of user info. A row's answers are the requests that it can reply
// to, and alsoPushed marks one that comes unasked as well. So a choice has no reply of its own:
// the throw or the deal that follows serves as one, and the same messages also report the other
// seats' moves. The SERVER_MSG4A pushes that Game4ACtrl::AddEvent handles are listed here too, so
// a new push belongs in both places.
constexpr auto kCommands = JoinCommands(
    std::to_array<Command>({
        {MEJA_COMMAND(SERVER_MSG4A_LOGINROOM_SUCCESS), .direction = In,
         .body = kMessage<LoginRoomSuccessRepMsg>,
         .answers = {Login_Room_Req, Change_Table_Req, Fllow_Friend_Req},
         .note = "the whole table; again after every change of table or reconnection"},
        {MEJA_COMMAND(SERVER_MSG4A_USER_SITDOWN), .direction = In,
         .body = kMessage<SomeSitDownPushMsg>, .note = "the server seats whoever enters"},
        {MEJA_COMMAND(SERVER_MSG4A_SOMEONE_STANDUP), .direction = In,
         .body = kMessage<SomeoneStandUpPushMsg>},
        {MEJA_COMMAND(SERVER_MSG4A_GAME_START), .direction = In, .body = kMessage<StartGamePushMsg>,
         .note = "the banker and the five-card hands to deal; it ends the last game's result"},
        {MEJA_COMMAND(SERVER_MSG4A_NEXT_USERCHOICE), .direction = In,
         .body = kMessage<TurnChoicePushMsg>,
         .note = "whose turn, its choices, and for the player the cards recommended"},
        {MEJA_COMMAND(CLIENT_MSG4A_REQ_CHOICE), .direction = Out,
         .body = kMessage<UserChoiceReqMsg>,
         .note = "a choice, with the selected cards for a throw"},
        {MEJA_COMMAND(SERVER_MSG4A_USER_THROW_CARDS), .direction = In,
         .body = kMessage<UserThrowPokerPushMsg>, .answers = {CLIENT_MSG4A_REQ_CHOICE},
         .alsoPushed = true, .note = "a seat threw cards, with the money that the link moves"},
        {MEJA_COMMAND(SERVER_MSG4A_DEAL_CARDS), .direction = In, .body = kMessage<DealPokerPushMsg>,
         .answers = {CLIENT_MSG4A_REQ_CHOICE}, .alsoPushed = true,
         .note = "one card from the heap to a seat"},
    }),
    TurnTalkCommands({.propRequest = MEJA_COMMAND_ID(CLIENT_MSG4A_REQUEST_FACEPROP),
                      .propPush = MEJA_COMMAND_ID(SERVER_MSG4A_REP_FACEPROP),
                      .chat = MEJA_COMMAND_ID(CLIENT_MSG4A_USER_CHAT)}),
    std::to_array<Command>({
        {MEJA_COMMAND(SERVER_MSG4A_GAME_OVER), .direction = In, .body = kMessage<GameOverPushMsg>,
         .note = "who compared, every hand opened and the money"},
    }),
    TurnLeaveCommands({.leave = MEJA_COMMAND_ID(CLIENT_MSG4A_LEAVE_ROOM),
                       .leaveReply = MEJA_COMMAND_ID(SERVER_MSG4A_REP_LEAVE_ROOM),
                       .managedFlag = MEJA_COMMAND_ID(SERVER_MSG4A_SYS_MANAGED_FLAG),
                       .cancelManaged = MEJA_COMMAND_ID(CLIENT_MSG4A_CANCLE_SYS_MANAGED)}),
    std::to_array<Command>({
        {MEJA_COMMAND(User_Info_Modify), .direction = In, .body = kMessage<ModifyUserInfoPushMsg>},
    }));

// Both arrays that this names have static storage, which lets the table itself be a compile-time
// constant.
constexpr CommandTable kWire{.title = "Card compare", .games = kTypes, .commands = kCommands};

}  // namespace

// Returns a reference to the constant itself. CommandTables keeps the address, so a table built
// inside this function would be gone by the time it is read.
const CommandTable& WireCommands() { return kWire; }

}  // namespace meja::game4a
