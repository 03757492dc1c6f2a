// The commands of the two dice games, the sic-bo table and the fish-prawn-crab hall. They speak the
// shared ids with the messages of RoomServer.proto; tips, props, chat, stand-up and leaving are the
// rows of any room.
#include "Net/CommandCatalog.h"
#include "Net/GameServerCmd.h"
#include "Net/Proto/RoomServer.pb.h"

namespace meja {
namespace {

using namespace GameServerCmd;
using enum Direction;

// Both games share one list of rows, so where they differ only a row's note tells, as with "the
// hall only". The table below keeps a span over this array, which must therefore last as long as
// the program.
constexpr GameType kDiceTypes[] = {GameType::BigSmall, GameType::ExtendH};

// An id alone does not pick a row: 289 is both Login_RoomHiloH_Res, coming in, and
// NoSeat_UserList_Req, going out, so the direction must be compared too. Room entry has two
// answers, 258 and 289, and both list the same requests, 4101, 4105 and 4120, whose own rows stand
// in the lobby's table. They fill three of the four slots of `answers` and the last stays 0; a
// fifth id would not compile. A name ending in Push does not settle the kind: Lottery_Histroy_Push
// answers 285, while Start_Bet_Push lists no request and so is a push.
constexpr Command kDice[] = {
    {MEJA_COMMAND(Login_Room_Res), .direction = In, .body = kMessage<LoginRoomSuccessRepMsg>,
     .answers = {Login_Room_Req, Change_Table_Req, Fllow_Friend_Req},
     .note = "the whole sic-bo table; again after every reconnection"},
    {MEJA_COMMAND(Login_RoomHiloH_Res), .direction = In, .body = kMessage<LoginRoomSuccessRepMsg>,
     .answers = {Login_Room_Req, Change_Table_Req, Fllow_Friend_Req},
     .note = "the whole fish-prawn-crab hall; the same id asks for the players without a seat"},
    {MEJA_COMMAND(Player_SitDown_Push), .direction = In, .body = kMessage<SomeSitDownPushMsg>,
     .answers = {User_SitDown_Req}, .alsoPushed = true,
     .note = "at sic-bo the server seats whoever enters; in the hall seats 0 to 5"},
    {MEJA_COMMAND(Start_Game_Push), .direction = In, .body = kMessage<StartRollDicePushMsg>,
     .note = "the cup shakes; it ends the last round's settling"},
    {MEJA_COMMAND(Start_Bet_Push), .direction = In, .body = kMessage<StartBetPushMsg>},
    {MEJA_COMMAND(Player_Bet_Req), .direction = Out, .body = kMessage<BetMoneyReqMsg>,
     .note = "one chip's value on one area"},
    {MEJA_COMMAND(Player_Bet_Res), .direction = In, .body = kMessage<BetMoneyRepMsg>,
     .answers = {Player_Bet_Req}, .note = "`bet_ret` 1 accepts; any other value changes nothing"},
    {MEJA_COMMAND(Player_Bet_Push), .direction = In, .body = kMessage<SomeOneBetPushMsg>,
     .note = "a seated player's bet, never the player's own"},
    {MEJA_COMMAND(Player_Offline_Push), .direction = In, .body = kMessage<SomeOneOfflinePushMsg>,
     .note = "the seat is emptied as on a stand-up"},
    {MEJA_COMMAND(Game_Result_Push), .direction = In, .body = kMessage<LotteryPushMsg>,
     .note = "the dice and the winners; settling"},
    {MEJA_COMMAND(User_SitDown_Req), .direction = Out, .body = kMessage<SitDownReqMsg>,
     .note = "the hall only"},
    {MEJA_COMMAND(User_Info_Modify), .direction = In, .body = kMessage<ModifyUserInfoPushMsg>,
     .note = "`remain_bet` is the player's when `new_info` is"},
    {MEJA_COMMAND(Lottery_Histroy_Req), .direction = Out, .body = kNoBody,
     .note = "at the end of every table sync"},
    {MEJA_COMMAND(Lottery_Histroy_Push), .direction = In, .body = kMessage<LotteryHistroyPushMsg>,
     .answers = {Lottery_Histroy_Req}},
    {MEJA_COMMAND(NoSeat_UserList_Req), .direction = Out, .body = kMessage<NoSeatUserListReqMsg>,
     .note = "the hall only; `req_seq` 0"},
    {MEJA_COMMAND(NoSeat_UserList_Res), .direction = In, .body = kMessage<NoSeatUserListRepMsg>,
     .answers = {NoSeat_UserList_Req}},
    {MEJA_COMMAND(NoSeat_UserBet_Push), .direction = In, .body = kMessage<NoSeatUserBetPushMsg>,
     .note = "the bets of the players without a seat"},
    {MEJA_COMMAND(Update_NoSeatUserCnt_Push), .direction = In,
     .body = kMessage<UpdateNoSeatUserCntPushMsg>},
};

// Built at compile time: a message type enters as a pointer to DefaultMessage, so no protobuf
// object is touched until that is called. The spans copy nothing and take their length from the
// arrays, so a new row needs no count.
constexpr CommandTable kDiceTable{.title = "Dice games", .games = kDiceTypes, .commands = kDice};

}  // namespace

// The reference stays good for the whole run, so a list of tables may keep its address, as
// Network::AddCommands does with the table it is given.
const CommandTable& DiceCommands() { return kDiceTable; }

}  // namespace meja
