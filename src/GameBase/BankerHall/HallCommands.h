// The rows that a banker hall's command table gives its commands. Both halls speak the same
// commands in the same order under their own tag, such as MSG99H in SERVER_MSG99H_GAME_START; the
// messages are each hall's own, so the rows are expanded inside the hall's namespace.
#pragma once

#include "Net/CommandCatalog.h"
#include "Net/GameServerCmd.h"

// clang-format off
#define MEJA_HALL_COMMANDS(tag)                                                                   \
  {MEJA_COMMAND(SERVER_##tag##_LOGINROOM_SUCCESS), .direction = Direction::In,                    \
   .body = kMessage<LoginRoomSuccessRepMsg>,                                                      \
   .answers = {GameServerCmd::Login_Room_Req, GameServerCmd::Change_Table_Req,                    \
               GameServerCmd::Fllow_Friend_Req},                                                  \
   .note = "the whole hall; again after every change of table or reconnection"},                  \
  {MEJA_COMMAND(CLIENT_##tag##_REQUEST_SIT), .direction = Direction::Out,                         \
   .body = kMessage<SitDownReqMsg>, .note = "seats 1 to 6"},                                      \
  {MEJA_COMMAND(SERVER_##tag##_USER_SITDOWN), .direction = Direction::In,                         \
   .body = kMessage<SomeSitDownPushMsg>, .answers = {CLIENT_##tag##_REQUEST_SIT},                 \
   .alsoPushed = true, .note = "at seat 0 it names the banker; uid 1 there is the house dealer"}, \
  {MEJA_COMMAND(CLIENT_##tag##_REQUEST_STANDUP), .direction = Direction::Out, .body = kNoBody},   \
  {MEJA_COMMAND(SERVER_##tag##_SOMEONE_STANDUP), .direction = Direction::In,                      \
   .body = kMessage<meja::SomeStandUpPushMsg>, .answers = {CLIENT_##tag##_REQUEST_STANDUP},       \
   .alsoPushed = true},                                                                           \
  {MEJA_COMMAND(SERVER_##tag##_GAME_START), .direction = Direction::In,                           \
   .body = kMessage<StartGamePushMsg>, .note = "dealing; it ends the last round's settling"},     \
  {MEJA_COMMAND(SERVER_##tag##_START_BET), .direction = Direction::In,                            \
   .body = kMessage<StartBetPushMsg>},                                                            \
  {MEJA_COMMAND(SERVER_##tag##_BET_RESULT), .direction = Direction::In,                           \
   .body = kMessage<BetMoneyRepMsg>, .answers = {CLIENT_##tag##_REQUEST_BET},                     \
   .note = "`bet_ret` 1 accepts; any other value changes nothing"},                               \
  {MEJA_COMMAND(SERVER_##tag##_SOMEONE_BET), .direction = Direction::In,                          \
   .body = kMessage<SomeOneBetPushMsg>, .note = "a seated player's bet, never the player's own"}, \
  {MEJA_COMMAND(CLIENT_##tag##_REQUEST_BET), .direction = Direction::Out,                         \
   .body = kMessage<BetMoneyReqMsg>, .note = "areas 1 to 4, one chip's value"},                   \
  {MEJA_COMMAND(CLIENT_##tag##_GET_HISTROY), .direction = Direction::Out, .body = kNoBody,        \
   .note = "at the end of every table sync"},                                                     \
  {MEJA_COMMAND(CLIENT_##tag##_REQUEST_TIP), .direction = Direction::Out, .body = kNoBody},       \
  {MEJA_COMMAND(SERVER_##tag##_USER_GIVE_TIP), .direction = Direction::In,                        \
   .body = kMessage<meja::UserGiveTipsPushMsg>, .answers = {CLIENT_##tag##_REQUEST_TIP},          \
   .alsoPushed = true},                                                                           \
  {MEJA_COMMAND(CLIENT_##tag##_REQUEST_FACEPROP), .direction = Direction::Out,                    \
   .body = kMessage<meja::GivePropReqMsg>},                                                       \
  {MEJA_COMMAND(SERVER_##tag##_SOMEONE_FACEPROP), .direction = Direction::In,                     \
   .body = kMessage<meja::UserGivePropPushMsg>, .answers = {CLIENT_##tag##_REQUEST_FACEPROP},     \
   .alsoPushed = true},                                                                           \
  {MEJA_COMMAND(CLIENT_##tag##_USER_CHAT), .direction = Direction::Out,                           \
   .body = kMessage<meja::ChatMsgPushMsg>},                                                       \
  {MEJA_COMMAND(CLIENT_##tag##_USER_CHAT), .direction = Direction::In,                            \
   .body = kMessage<meja::ChatMsgPushMsg>, .answers = {CLIENT_##tag##_USER_CHAT},                 \
   .alsoPushed = true, .note = "to the whole hall, the sender included"},                         \
  {MEJA_COMMAND(SERVER_##tag##_GAME_OVER), .direction = Direction::In,                            \
   .body = kMessage<LotteryPushMsg>, .note = "the result; settling"},                             \
  {MEJA_COMMAND(CLIENT_##tag##_LEAVE_ROOM), .direction = Direction::Out, .body = kNoBody},        \
  {MEJA_COMMAND(SERVER_##tag##_REP_LEAVE_ROOM), .direction = Direction::In,                       \
   .body = kMessage<meja::LeaveRoomRepMsg>, .answers = {CLIENT_##tag##_LEAVE_ROOM}},              \
  {MEJA_COMMAND(SERVER_##tag##_FACEPROP_DEALER), .direction = Direction::In,                      \
   .body = kMessage<meja::UserGivePropDealerPushMsg>,                                             \
   .answers = {CLIENT_##tag##_FACEPROP_DEALER}, .alsoPushed = true},                              \
  {MEJA_COMMAND(CLIENT_##tag##_FACEPROP_DEALER), .direction = Direction::Out,                     \
   .body = kMessage<meja::GivePropToDealerReqMsg>},                                               \
  {MEJA_COMMAND(SERVER_##tag##_UPDATE_HISTROY), .direction = Direction::In,                       \
   .body = kMessage<LotteryHistroyPushMsg>, .answers = {CLIENT_##tag##_GET_HISTROY}},             \
  {MEJA_COMMAND(SERVER_##tag##_NOSEAT_USER_BET), .direction = Direction::In,                      \
   .body = kMessage<NoSeatUserBetPushMsg>, .note = "the bets of the players without a seat"},     \
  {MEJA_COMMAND(SERVER_##tag##_UPDATE_NOSEAT_CNT), .direction = Direction::In,                    \
   .body = kMessage<UpdateNoSeatUserCntPushMsg>},                                                 \
  {MEJA_COMMAND(CLIENT_##tag##_BE_BANKER), .direction = Direction::Out,                           \
   .body = kMessage<BeBanerkRepMsg>,                                                              \
   .note = "`flag` 1 applies; 2 resigns, or leaves the queue, and has no answer of its own"},     \
  {MEJA_COMMAND(CLIENT_##tag##_WAIT_BANKERLIST), .direction = Direction::Out, .body = kNoBody,    \
   .note = "when the banker list opens"},                                                         \
  {MEJA_COMMAND(SERVER_##tag##_REP_BANKERLIST), .direction = Direction::In,                       \
   .body = kMessage<BanerkListRepMsg>, .answers = {CLIENT_##tag##_WAIT_BANKERLIST}},              \
  {MEJA_COMMAND(SERVER_##tag##_REP_BEBANKER_SUCC), .direction = Direction::In,                    \
   .body = kMessage<BeBanerkReqMsg>, .answers = {CLIENT_##tag##_BE_BANKER},                       \
   .note = "the application is queued"},                                                          \
  {MEJA_COMMAND(SERVER_##tag##_UPDATE_BANKERBTN), .direction = Direction::In,                     \
   .body = kMessage<UpdateBankerBtnPushMsg>,                                                      \
   .note = "0 hidden, 1 apply, 2 resign, 3 leave the queue"},                                     \
  {MEJA_COMMAND(CLIENT_##tag##_GET_NOSEAT_LIST), .direction = Direction::Out,                     \
   .body = kMessage<NoSeatUserListReqMsg>, .note = "`req_seq` 0"},                                \
  {MEJA_COMMAND(SERVER_##tag##_NOSEAT_USER_LIST), .direction = Direction::In,                     \
   .body = kMessage<NoSeatUserListRepMsg>, .answers = {CLIENT_##tag##_GET_NOSEAT_LIST},           \
   .note = "a page whose `req_seq` is not 0 is dropped"},                                         \
  {MEJA_COMMAND(CLIENT_##tag##_GET_POT_INFO), .direction = Direction::Out, .body = kNoBody},      \
  {MEJA_COMMAND(SERVER_##tag##_POT_INFO), .direction = Direction::In,                             \
   .body = kMessage<BigPotInfo>, .answers = {CLIENT_##tag##_GET_POT_INFO}},                       \
  {MEJA_COMMAND(GameServerCmd::User_Info_Modify), .direction = Direction::In,                     \
   .body = kMessage<ModifyUserInfoPushMsg>}
// clang-format on
