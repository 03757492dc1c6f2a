// What tells one banker hall from the other: the banker QiuQiu hall and the banker Samgong hall
// share every control and every step of a round, and differ only in what this record holds.
#pragma once

#include <span>
#include <string_view>

#include "Common/GameType.h"
#include "Common/PaymentScene.h"
#include "GameBase/BankerHall/HallHands.h"
#include "GameBase/BankerHall/HitPool.h"
#include "GameBase/Hall/HallSeatRules.h"

namespace meja {

// The hall's command ids, as its own schema numbers them.
struct HallCommands {
  int loginSuccess;
  int sitDown;  // Request.
  int sitDownPush;
  int standUp;  // Request.
  int standUpPush;
  int gameStart;
  int startBet;
  int betResult;
  int someoneBet;
  int bet;      // Request.
  int history;  // Request.
  int tip;      // Request.
  int tipPush;
  int propToPlayer;  // Request.
  int propToPlayerPush;
  int chat;  // Both ways.
  int gameOver;
  int leave;  // Request.
  int leaveReply;
  int propToDealerPush;
  int propToDealer;  // Request.
  int historyPush;
  int noSeatBet;
  int noSeatCount;
  int beBanker;    // Request.
  int bankerList;  // Request.
  int bankerListReply;
  int beBankerReply;
  int bankerButton;
  int noSeatList;  // Request.
  int noSeatListReply;
  int potInfo;  // Request.
  int potInfoReply;
};

// How the result's money moves once the hands are open.
enum class HallPayout {
  // The losing areas pay the banker, the banker pays the winning areas, and the winners take their
  // share; the seats learn their results at once, and show them when the chips arrive.
  ThroughBanker,
  // The losers' chips go into the areas first, and a second later the winners take theirs; the
  // seats learn their results only then.
  LosersPayIn,
};

// The ids of a hall whose schema tags them so, as MSG99H in SERVER_MSG99H_GAME_START.
#define MEJA_HALL_COMMAND_IDS(tag)                                                                 \
  {                                                                                                \
    .loginSuccess = SERVER_##tag##_LOGINROOM_SUCCESS, .sitDown = CLIENT_##tag##_REQUEST_SIT,       \
    .sitDownPush = SERVER_##tag##_USER_SITDOWN, .standUp = CLIENT_##tag##_REQUEST_STANDUP,         \
    .standUpPush = SERVER_##tag##_SOMEONE_STANDUP, .gameStart = SERVER_##tag##_GAME_START,         \
    .startBet = SERVER_##tag##_START_BET, .betResult = SERVER_##tag##_BET_RESULT,                  \
    .someoneBet = SERVER_##tag##_SOMEONE_BET, .bet = CLIENT_##tag##_REQUEST_BET,                   \
    .history = CLIENT_##tag##_GET_HISTROY, .tip = CLIENT_##tag##_REQUEST_TIP,                      \
    .tipPush = SERVER_##tag##_USER_GIVE_TIP, .propToPlayer = CLIENT_##tag##_REQUEST_FACEPROP,      \
    .propToPlayerPush = SERVER_##tag##_SOMEONE_FACEPROP, .chat = CLIENT_##tag##_USER_CHAT,         \
    .gameOver = SERVER_##tag##_GAME_OVER, .leave = CLIENT_##tag##_LEAVE_ROOM,                      \
    .leaveReply = SERVER_##tag##_REP_LEAVE_ROOM,                                                   \
    .propToDealerPush = SERVER_##tag##_FACEPROP_DEALER,                                            \
    .propToDealer = CLIENT_##tag##_FACEPROP_DEALER, .historyPush = SERVER_##tag##_UPDATE_HISTROY,  \
    .noSeatBet = SERVER_##tag##_NOSEAT_USER_BET, .noSeatCount = SERVER_##tag##_UPDATE_NOSEAT_CNT,  \
    .beBanker = CLIENT_##tag##_BE_BANKER, .bankerList = CLIENT_##tag##_WAIT_BANKERLIST,            \
    .bankerListReply = SERVER_##tag##_REP_BANKERLIST,                                              \
    .beBankerReply = SERVER_##tag##_REP_BEBANKER_SUCC,                                             \
    .bankerButton = SERVER_##tag##_UPDATE_BANKERBTN, .noSeatList = CLIENT_##tag##_GET_NOSEAT_LIST, \
    .noSeatListReply = SERVER_##tag##_NOSEAT_USER_LIST, .potInfo = CLIENT_##tag##_GET_POT_INFO,    \
    .potInfoReply = SERVER_##tag##_POT_INFO                                                        \
  }

// The message types of a hall's own package, for BankerHallCtrl.
#define MEJA_HALL_PROTOCOL(package)                                        \
  using LoginRoomSuccessRepMsg = package::LoginRoomSuccessRepMsg;          \
  using SomeSitDownPushMsg = package::SomeSitDownPushMsg;                  \
  using StartGamePushMsg = package::StartGamePushMsg;                      \
  using StartBetPushMsg = package::StartBetPushMsg;                        \
  using LotteryPushMsg = package::LotteryPushMsg;                          \
  using UpdateBankerBtnPushMsg = package::UpdateBankerBtnPushMsg;          \
  using ModifyUserInfoPushMsg = package::ModifyUserInfoPushMsg;            \
  using BetMoneyReqMsg = package::BetMoneyReqMsg;                          \
  using BetMoneyRepMsg = package::BetMoneyRepMsg;                          \
  using SomeOneBetPushMsg = package::SomeOneBetPushMsg;                    \
  using NoSeatUserBetPushMsg = package::NoSeatUserBetPushMsg;              \
  using LotteryHistroyPushMsg = package::LotteryHistroyPushMsg;            \
  using NoSeatUserListRepMsg = package::NoSeatUserListRepMsg;              \
  using UpdateNoSeatUserCntPushMsg = package::UpdateNoSeatUserCntPushMsg;  \
  using BigPotInfo = package::BigPotInfo;                                  \
  using BanerkListRepMsg = package::BanerkListRepMsg;                      \
  using BeBanerkRepMsg = package::BeBanerkRepMsg;                          \
  using BeBanerkReqMsg = package::BeBanerkReqMsg;                          \
  static constexpr int TABLE_STATE_WAITING = package::TABLE_STATE_WAITING; \
  static constexpr int TABLE_STATE_BETTING = package::TABLE_STATE_BETTING; \
  static constexpr int TABLE_STATE_SETTLE = package::TABLE_STATE_SETTLE

struct BankerHallRules {
  std::span<const GameType> types;
  GameType type;
  std::string_view scene;
  HallCommands commands;
  int cardsPerHand;
  HallPayout payout;
  PaymentScene bankruptScene;
  // The quick pay on every third tap of a player who cannot afford the smallest chip.
  PaymentScene betScene;
  PaymentScene tipScene = PaymentScene::Fastpay_Tips;
  // Whether an area that the player bet on and got nothing from reads as a draw, not as a gain of
  // 0.
  bool zeroWinIsDraw;
  // The rules dialog's tab that explains the hit pool, counting from 1.
  int hitPoolTab;
  bool hasRoomActivity;
  // Whether a tap on the hit-pool counter clicks.
  bool counterClicks;
  // The hall's own hand piece.
  std::unique_ptr<HallHand> (*makeHand)(TableControl& owner, Node node, const HallHandHooks& hooks);
  // The hall's own rules dialog, opened at a tab (0 the first) with the hit pool's page.
  void (*openRules)(int tab, PoolLine pool);
  void (*closeRules)();
  std::string_view bankerView;
  HallSeatRules seats;
};

}  // namespace meja
