// The commands of the Gaple table, and the shared ids whose body is the table's own. Props, chat,
// leaving, hosted play and the card counter are the table's own ids; tips and the dealer are not
// served.
#include "GameGaple/GapleCommands.h"

#include "GameBase/TurnTable/TurnCommands.h"
#include "Net/GameServerCmd.h"
#include "Net/Proto/RoomServerGaple.pb.h"

namespace meja::gaple {
namespace {

using GameServerCmd::Change_Table_Req;
using GameServerCmd::Fllow_Friend_Req;
using GameServerCmd::Login_Room_Req;
using GameServerCmd::User_Info_Modify;
using enum Direction;

// Both game types share the one command list below, so an entry added or changed there counts for
// the two of them alike.
constexpr GameType kTypes[] = {GameType::GameGaple, GameType::GameGapleNew};

// Five parts are joined in order: three written out here and two built by the turn-table kit,
// which takes the ids alone. `In` marks what the client receives and `Out` what it sends.
// `answers` names the requests that a message can reply to: the login success closes a login, a
// change of table or the following of a friend. The throw message also has `alsoPushed`, because
// it comes as the reply to the player's own choice and unasked when someone else moves. A request
// that carries nothing but its id is given kNoBody.
constexpr auto kCommands = JoinCommands(
    std::to_array<Command>({
        {MEJA_COMMAND(SERVER_MSGGAPLE_LOGINROOM_SUCCESS), .direction = In,
         .body = kMessage<LoginRoomSuccessRepMsg>,
         .answers = {Login_Room_Req, Change_Table_Req, Fllow_Friend_Req},
         .note = "the whole table; again after every change of table or reconnection"},
        {MEJA_COMMAND(SERVER_MSGGAPLE_USER_SITDOWN), .direction = In,
         .body = kMessage<SomeSitDownPushMsg>, .note = "the server seats whoever enters"},
        {MEJA_COMMAND(SERVER_MSGGAPLE_SOMEONE_STANDUP), .direction = In,
         .body = kMessage<SomeoneStandUpPushMsg>},
        {MEJA_COMMAND(SERVER_MSGGAPLE_GAME_START), .direction = In,
         .body = kMessage<StartGamePushMsg>,
         .note = "the hands to deal; it ends the last game's result"},
        {MEJA_COMMAND(SERVER_MSGGAPLE_NEXT_USERCHOICE), .direction = In,
         .body = kMessage<TurnChoicePushMsg>,
         .note = "whose turn, and for the player the tiles that fit"},
        {MEJA_COMMAND(CLIENT_MSGGAPLE_REQ_CHOICE), .direction = Out,
         .body = kMessage<UserChoiceReqMsg>, .note = "a pass, or a tile and its end"},
        {MEJA_COMMAND(SERVER_MSGGAPLE_USER_THROW_CARDS), .direction = In,
         .body = kMessage<UserThrowPokerPushMsg>, .answers = {CLIENT_MSGGAPLE_REQ_CHOICE},
         .alsoPushed = true, .note = "a tile laid, or a pass with its payment"},
    }),
    TurnTalkCommands({.propRequest = MEJA_COMMAND_ID(CLIENT_MSGGAPLE_REQUEST_FACEPROP),
                      .propPush = MEJA_COMMAND_ID(SERVER_MSGGAPLE_REP_FACEPROP),
                      .chat = MEJA_COMMAND_ID(CLIENT_MSGGAPLE_USER_CHAT)}),
    std::to_array<Command>({
        {MEJA_COMMAND(SERVER_MSGGAPLE_GAME_OVER), .direction = In,
         .body = kMessage<GameOverPushMsg>, .note = "the end type, every hand left and the money"},
    }),
    TurnLeaveCommands({.leave = MEJA_COMMAND_ID(CLIENT_MSGGAPLE_LEAVE_ROOM),
                       .leaveReply = MEJA_COMMAND_ID(SERVER_MSGGAPLE_REP_LEAVE_ROOM),
                       .managedFlag = MEJA_COMMAND_ID(SERVER_MSGGAPLE_SYS_MANAGED_FLAG),
                       .cancelManaged = MEJA_COMMAND_ID(CLIENT_MSGGAPLE_CANCLE_SYS_MANAGED)}),
    std::to_array<Command>({
        {MEJA_COMMAND(CLIENT_MSGGAPLE_REQ_NOTE_TIP), .direction = Out, .body = kNoBody,
         .note = "uses one card counter"},
        {MEJA_COMMAND(SERVER_MSGGAPLE_REP_NOTE_TIP), .direction = In,
         .body = kMessage<NoteCardsRspMsg>, .answers = {CLIENT_MSGGAPLE_REQ_NOTE_TIP}},
        {MEJA_COMMAND(CLIENT_MSGGAPLE_PLAY_AGAIN), .direction = Out, .body = kNoBody,
         .note = "from the result view"},
        {MEJA_COMMAND(User_Info_Modify), .direction = In, .body = kMessage<ModifyUserInfoPushMsg>},
    }));

// The two arrays are constants at namespace scope, so they last as long as the program, and a view
// of them kept in this table stays valid. They must not become locals of a function.
constexpr CommandTable kWire{.title = "Gaple", .games = kTypes, .commands = kCommands};

}  // namespace

// The table is a compile-time constant, so callers may keep the reference, and code that runs
// during static initialisation may call this too.
const CommandTable& WireCommands() { return kWire; }

}  // namespace meja::gaple
