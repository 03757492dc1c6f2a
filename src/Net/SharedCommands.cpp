// The commands of the lobby, and those that any room shares. A game's own are in its folder.
#include "Net/CommandCatalog.h"
#include "Net/GameServerCmd.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"
#include "Net/Proto/ProxyServer.pb.h"

namespace meja {
namespace {

using namespace GameServerCmd;
using enum Direction;

// The heartbeat and its answer share the id 4097, so only the direction tells their rows apart.
// The answer is unread because Network::OnMessage needs just its id. Not every request finds its
// answer in this table: SNG_Play_Req is answered by SngMatchingMsg_Push among the room commands,
// and Login_Room_Req by a game's own row, such as Login_Room_Res of the dice games. The
// heartbeat's note repeats kSilenceSeconds and kMaxUnansweredHeartbeats of Network.cpp, and that
// of HomeMsg_FlagReq repeats its two flags, so they must change together.
constexpr Command kLobby[] = {
    {MEJA_COMMAND(Heart_Beat_Req), .direction = Out, .body = kNoBody,
     .note = "after 3 seconds without a frame; 2 unanswered ones renew the connection"},
    {MEJA_COMMAND(Heart_Beat_Res), .direction = In, .body = kUnread, .answers = {Heart_Beat_Req}},
    {MEJA_COMMAND(Login_Game_Req), .direction = Out, .body = kMessage<LoginLobbyReqMsg>,
     .note = "after every connect"},
    {MEJA_COMMAND(Login_Game_Res), .direction = In, .body = kMessage<LoginLobbySuccessRepMsg>,
     .answers = {Login_Game_Req},
     .note = "`room_id`: the room that still holds the player, 0 for none"},
    {MEJA_COMMAND(Login_Room_Req), .direction = Out, .body = kMessage<LoginRoomReqMsg>,
     .note = "`game_id` names the game, or is 0 to re-enter the room of the lobby login's answer"},
    {MEJA_COMMAND(Online_User_Req), .direction = Out, .body = kMessage<GetOnlineUserCntReqMsg>,
     .note = "the room list of a game"},
    {MEJA_COMMAND(Online_User_Push), .direction = In, .body = kMessage<OnlineUserCntPushMsg>,
     .answers = {Online_User_Req}},
    {MEJA_COMMAND(Change_Table_Req), .direction = Out, .body = kMessage<ChangeRoomReqMsg>},
    {MEJA_COMMAND(Broadcast_Push), .direction = In, .body = kMessage<BroadcastPushMsg>,
     .note = "`msg_type` and a JSON `msg_info`"},
    {MEJA_COMMAND(FriendChat_Msg_Req), .direction = Out, .body = kMessage<ChatReqMsg>,
     .note = "a line to a friend; `msg_type` 1"},
    {MEJA_COMMAND(FriendChat_Msg_Push), .direction = In, .body = kMessage<ChatpPushMsg>,
     .answers = {ChatMsg_FlagReq}, .alsoPushed = true,
     .note =
         "friends' lines, by sender, while the receive flag is 1; held for the player until then"},
    {MEJA_COMMAND(Offline_MsgPush), .direction = In, .body = kMessage<OfflineMsgTips>,
     .note = "`msg_type` 1: friend messages wait"},
    {MEJA_COMMAND(ChatMsg_FlagReq), .direction = Out, .body = kMessage<SetChatMsgFlagReqMsg>,
     .note = "`recv_flag` 1 after the friend list loads, 2 when the friends dialog closes"},
    {MEJA_COMMAND(Fllow_Friend_Req), .direction = Out,
     .body = kMessage<FllowFriendLoginRoomReqMsg>},
    {MEJA_COMMAND(Lucky_MsgFlag_Req), .direction = Out, .body = kMessage<LuckyMsgFlagReqMsg>,
     .note = "`flag` 1 when the lottery hall opens, 2 when it closes; not answered"},
    {MEJA_COMMAND(HomeMsg_FlagReq), .direction = Out, .body = kMessage<HomeMsgFlagReqMsg>,
     .note = "`flag` 1 paused, 2 resumed; not answered"},
    {MEJA_COMMAND(SNG_Play_Req), .direction = Out, .body = kMessage<SNGPlayReqMsg>,
     .note = "a sit-and-go entry"},
    {MEJA_COMMAND(Get_GoldPool_Req), .direction = Out, .body = kNoBody},
    {MEJA_COMMAND(GoldPool_Res), .direction = In, .body = kMessage<GoldPoolRepMsg>,
     .answers = {Get_GoldPool_Req}, .note = "asked again after `next_tm` seconds"},
};

// Three ids serve both directions here, 276, 296 and 299, and each has a row for going out and one
// for coming in. With `alsoPushed`, a row such as Player_StandUp_Push may follow the player's own
// User_StandUp_Req or come because of someone else, so its arrival alone does not prove that a
// request was granted. Go by `direction`, not by the name: User_InfoModify_Rep is sent by the
// client. Error_Message_Push lists no request, since it may refuse any of them and `answers` has
// room for four. The JSON rows have no message type, so their bodies go through ListenRaw and the
// text form of Send.
constexpr Command kRoom[] = {
    {MEJA_COMMAND(Player_StandUp_Push), .direction = In, .body = kMessage<SomeStandUpPushMsg>,
     .answers = {User_StandUp_Req}, .alsoPushed = true},
    {MEJA_COMMAND(Give_Tip_Req), .direction = Out, .body = kNoBody},
    {MEJA_COMMAND(Give_Tip_Res), .direction = In, .body = kMessage<UserGiveTipsPushMsg>,
     .answers = {Give_Tip_Req}, .alsoPushed = true},
    {MEJA_COMMAND(Prop_ToPlayer_Req), .direction = Out, .body = kMessage<GivePropReqMsg>},
    {MEJA_COMMAND(Prop_ToPlayer_Res), .direction = In, .body = kMessage<UserGivePropPushMsg>,
     .answers = {Prop_ToPlayer_Req}, .alsoPushed = true},
    {MEJA_COMMAND(RoomChat_Msg_Req), .direction = Out, .body = kMessage<ChatMsgPushMsg>},
    {MEJA_COMMAND(RoomChat_Msg_Push), .direction = In, .body = kMessage<ChatMsgPushMsg>,
     .answers = {RoomChat_Msg_Req}, .alsoPushed = true,
     .note = "to the whole room, the sender included"},
    {MEJA_COMMAND(Logout_Room_Req), .direction = Out, .body = kNoBody},
    {MEJA_COMMAND(Kickout_Room_Push), .direction = In, .body = kMessage<TickoutRoomPushMsg>,
     .note = "`reson` 515: the server was upgraded"},
    {MEJA_COMMAND(Logout_Room_Res), .direction = In, .body = kMessage<LeaveRoomRepMsg>,
     .answers = {Logout_Room_Req}},
    {MEJA_COMMAND(User_InfoModify_Rep), .direction = Out, .body = kMessage<ModifyUserInfoRepMsg>,
     .note = "the seated player's VIP level rose"},
    {MEJA_COMMAND(Prop_ToDealer_Req), .direction = Out, .body = kMessage<GivePropToDealerReqMsg>},
    {MEJA_COMMAND(Prop_ToDealer_Res), .direction = In, .body = kMessage<UserGivePropDealerPushMsg>,
     .answers = {Prop_ToDealer_Req}, .alsoPushed = true},
    {MEJA_COMMAND(Error_Message_Push), .direction = In, .body = kMessage<ErrorPushMsg>,
     .note = "may refuse any request"},
    {MEJA_COMMAND(User_StandUp_Req), .direction = Out, .body = kNoBody},
    {MEJA_COMMAND(MsgSync_Req), .direction = Out, .body = JsonBody("the room relay")},
    {MEJA_COMMAND(MsgSync_Push), .direction = In, .body = JsonBody("the room relay"),
     .answers = {MsgSync_Req}, .alsoPushed = true, .note = "to the whole room"},
    {MEJA_COMMAND(Change_ManageredStatus_Push), .direction = In,
     .body = kMessage<ChangeManageredStatusPushMsg>, .answers = {User_CancelManagered_Req},
     .alsoPushed = true},
    {MEJA_COMMAND(User_CancelManagered_Req), .direction = Out, .body = kNoBody},
    {MEJA_COMMAND(Update_MsgSync_Req), .direction = Out, .body = JsonBody("the gift sync")},
    {MEJA_COMMAND(Update_MsgSync_Push), .direction = In, .body = JsonBody("the gift sync"),
     .answers = {Update_MsgSync_Req}, .alsoPushed = true,
     .note = "to the whole room, the sender included"},
    {MEJA_COMMAND(AudienceList_Req), .direction = Out, .body = kNoBody},
    {MEJA_COMMAND(AudienceList_Res), .direction = In, .body = kMessage<NoSeatRep>,
     .answers = {AudienceList_Req}},
    {MEJA_COMMAND(AudienceNumChange_Push), .direction = In, .body = kMessage<NoSeatChange>},
    {MEJA_COMMAND(SngMatchingMsg_Push), .direction = In, .body = kMessage<SngMatchMsg>,
     .answers = {SNG_Play_Req}, .note = "again each time a player joins, until the match starts"},
    {MEJA_COMMAND(CancelMatch_Req), .direction = Out, .body = kNoBody},
    {MEJA_COMMAND(CancelMatch_Res), .direction = In, .body = kUnread, .answers = {CancelMatch_Req}},
};

// `games` is left out and so is an empty span, which marks a table that belongs to no game type.
// The designators must keep the order of the struct's fields, here and in the rows above, or the
// code does not compile.
constexpr CommandTable kLobbyTable{.title = "Lobby", .commands = kLobby};
// Kept apart from the lobby's rows although some answers cross over: `answers` holds plain ids, so
// a row can name a request from another table without including it, as SngMatchingMsg_Push does
// with 4127.
constexpr CommandTable kRoomTable{.title = "Any room", .commands = kRoom};

}  // namespace

// The table is a compile-time constant, so it is complete before any start-up code runs and can be
// asked for from there.
const CommandTable& LobbyCommands() { return kLobbyTable; }
// A game's table holds only what these rows lack; the dice games, for one, take tips, props, chat
// and leaving from here.
const CommandTable& RoomCommands() { return kRoomTable; }

}  // namespace meja
