// The command ids that the lobby and all rooms share. A game's own are in its .proto file.
#pragma once

// What the socket reports about itself. These travel on the bus beside the command ids.
namespace meja::NetworkCmd {

inline constexpr int Connected = 17;
inline constexpr int Exception = 18;
inline constexpr int Disconnect = 19;
inline constexpr int Message = 20;

}  // namespace meja::NetworkCmd

// Each id is followed by its body, if it has one. Some ids have a name for each direction.
namespace meja::GameServerCmd {

// Rooms.
inline constexpr int Login_Room_Res = 258;       // LoginRoomSuccessRepMsg
inline constexpr int Player_SitDown_Push = 259;  // SomeSitDownPushMsg
inline constexpr int Player_StandUp_Push = 260;  // SomeStandUpPushMsg
inline constexpr int Start_Game_Push = 262;      // StartRollDicePushMsg
inline constexpr int Start_Bet_Push = 263;       // StartBetPushMsg
inline constexpr int Give_Tip_Req = 264;
inline constexpr int Give_Tip_Res = 265;         // UserGiveTipsPushMsg
inline constexpr int Prop_ToPlayer_Req = 266;    // GivePropReqMsg
inline constexpr int Prop_ToPlayer_Res = 267;    // UserGivePropPushMsg
inline constexpr int Home_Out_Req = 268;         // Reserved
inline constexpr int Player_Bet_Req = 269;       // BetMoneyReqMsg
inline constexpr int Player_Bet_Res = 270;       // BetMoneyRepMsg
inline constexpr int Player_Bet_Push = 271;      // SomeOneBetPushMsg
inline constexpr int Player_Offline_Push = 272;  // SomeOneOfflinePushMsg
inline constexpr int Game_Sync_Req = 273;        // Reserved
inline constexpr int RoomInfo_Sync_Res = 274;    // Reserved
inline constexpr int Game_Result_Push = 275;     // LotteryPushMsg
inline constexpr int RoomChat_Msg_Req = 276;     // ChatMsgPushMsg
inline constexpr int RoomChat_Msg_Push = 276;    // ChatMsgPushMsg
inline constexpr int Logout_Room_Req = 277;
inline constexpr int Kickout_Room_Push = 278;     // TickoutRoomPushMsg
inline constexpr int Logout_Room_Res = 279;       // LeaveRoomRepMsg
inline constexpr int User_SitDown_Req = 280;      // SitDownReqMsg
inline constexpr int User_InfoModify_Rep = 282;   // ModifyUserInfoRepMsg
inline constexpr int User_Info_Modify = 283;      // ModifyUserInfoPushMsg
inline constexpr int Lottery_Histroy_Push = 284;  // LotteryHistroyPushMsg
inline constexpr int Lottery_Histroy_Req = 285;
inline constexpr int Prop_ToDealer_Req = 286;          // GivePropToDealerReqMsg
inline constexpr int Prop_ToDealer_Res = 287;          // UserGivePropDealerPushMsg
inline constexpr int Error_Message_Push = 288;         // ErrorPushMsg
inline constexpr int NoSeat_UserList_Req = 289;        // NoSeatUserListReqMsg
inline constexpr int Login_RoomHiloH_Res = 289;        // LoginRoomSuccessRepMsg
inline constexpr int NoSeat_UserList_Res = 290;        // NoSeatUserListRepMsg
inline constexpr int NoSeat_UserBet_Push = 291;        // NoSeatUserBetPushMsg
inline constexpr int Update_NoSeatUserCnt_Push = 292;  // UpdateNoSeatUserCntPushMsg
inline constexpr int User_StandUp_Req = 294;
inline constexpr int MsgSync_Req = 296;                  // RoomRelay, as JSON
inline constexpr int MsgSync_Push = 296;                 // RoomRelay, as JSON
inline constexpr int Change_ManageredStatus_Push = 297;  // ChangeManageredStatusPushMsg
inline constexpr int User_CancelManagered_Req = 298;
inline constexpr int Update_MsgSync_Req = 299;   // JSON of the gift mall
inline constexpr int Update_MsgSync_Push = 299;  // JSON of the gift mall
inline constexpr int AudienceList_Req = 300;
inline constexpr int AudienceList_Res = 301;        // NoSeatRep
inline constexpr int AudienceNumChange_Push = 302;  // NoSeatChange
inline constexpr int SngMatchingMsg_Push = 303;     // SngMatchMsg
inline constexpr int CancelMatch_Req = 304;
inline constexpr int CancelMatch_Res = 305;

// The lobby.
inline constexpr int Heart_Beat_Req = 4097;
inline constexpr int Heart_Beat_Res = 4097;
inline constexpr int Login_Game_Req = 4098;       // LoginLobbyReqMsg
inline constexpr int Login_Game_Res = 4099;       // LoginLobbySuccessRepMsg
inline constexpr int Login_Room_Req = 4101;       // LoginRoomReqMsg
inline constexpr int Online_User_Req = 4103;      // GetOnlineUserCntReqMsg
inline constexpr int Online_User_Push = 4104;     // OnlineUserCntPushMsg
inline constexpr int Change_Table_Req = 4105;     // ChangeRoomReqMsg
inline constexpr int Broadcast_Push = 4113;       // BroadcastPushMsg
inline constexpr int FriendChat_Msg_Req = 4117;   // ChatReqMsg
inline constexpr int FriendChat_Msg_Push = 4118;  // ChatpPushMsg
inline constexpr int Offline_MsgPush = 4119;      // OfflineMsgTips
inline constexpr int Fllow_Friend_Req = 4120;     // FllowFriendLoginRoomReqMsg
inline constexpr int ChatMsg_FlagReq = 4121;      // SetChatMsgFlagReqMsg
inline constexpr int HomeMsg_FlagReq = 4122;      // HomeMsgFlagReqMsg
inline constexpr int Lucky_MsgFlag_Req = 4123;    // LuckyMsgFlagReqMsg
inline constexpr int SNG_Play_Req = 4127;         // SNGPlayReqMsg
inline constexpr int Get_GoldPool_Req = 4130;
inline constexpr int GoldPool_Res = 4131;  // GoldPoolRepMsg

}  // namespace meja::GameServerCmd
