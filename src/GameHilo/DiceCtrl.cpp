#include "GameHilo/DiceCtrl.h"

#include "Common/Amount.h"
#include "Controller/Dialog/Room/RoomRewardsCtrl.h"
#include "Controller/GameCtrl.h"
#include "GameBase/ChatControl.h"
#include "GameBase/DealerControl.h"
#include "GameBase/Hall/HallSeatRequests.h"
#include "GameBase/PropControl.h"
#include "GameHilo/DiceHallSeats.h"
#include "GameHilo/DiceMenuControl.h"
#include "GameHilo/DiceSeats.h"
#include "GameHilo/DiceView.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Data/PlayerPublicInfo.h"
#include "Net/Proto/RoomServer.pb.h"

namespace meja::dice {
namespace {

// The server's room states.
constexpr int kRoomBetting = 3;
constexpr int kRoomSettling = 5;
constexpr int kRoomShaking = 6;

TableRules ReadTableRules(const DiceRules& rules) {
  return {.types = rules.types,
          .loginSuccess = rules.loginSuccess,
          .kickoutKeepsRoom = rules.kickoutKeepsRoom,
          .ownPanel = rules.hasOwnPanel ? rules.seatCount : kNoSeat};
}

}  // namespace

DiceCtrl::DiceCtrl(const DiceRules& rules) : TableCtrl(ReadTableRules(rules)), rules_(rules) {
  ListenForEntry<LoginRoomSuccessRepMsg>(
      [this](const LoginRoomSuccessRepMsg& login) { OnLoginHandler(login); });
}

DiceCtrl::~DiceCtrl() = default;

void DiceCtrl::AddEvent() {
  using namespace GameServerCmd;
  Handle(Player_SitDown_Push, &DiceCtrl::OnPlayerSitDownHandler);
  Handle(Player_StandUp_Push, &DiceCtrl::OnPlayerStandUpHandler);
  Handle(Player_Offline_Push, &DiceCtrl::OnPlayerOfflineHandler);
  Handle(Start_Game_Push, &DiceCtrl::OnStartGameHandler);
  Handle(Start_Bet_Push, &DiceCtrl::OnStartBetHandler);
  Handle(Game_Result_Push, &DiceCtrl::OnGameResultHandler);
  Handle(User_Info_Modify, &DiceCtrl::OnUserInfoHandler);
  if (rules_.seatedByServer) return;
  Handle(Update_NoSeatUserCnt_Push, &DiceCtrl::OnNoSeatCountHandler);
  Handle(NoSeat_UserList_Res, &DiceCtrl::OnNoSeatListHandler);
}

void DiceCtrl::CreateControls(Node scene) {
  const DiceView view{scene, rules_.chipSelector};
  menu_ = &AddControl<DiceMenuControl>(
      view.menuPanel,
      MenuRules{.standUp = rules_.seatedByServer ? 0 : GameServerCmd::User_StandUp_Req,
                .payScene = rules_.bankruptScene,
                .hasPay = false,
                .hasRules = false,
                .hasChangeTable = false,
                .hasFeedback = rules_.hasListMenu,
                .hasSoundSwitch = rules_.hasListMenu,
                .indicatorSeconds = rules_.indicatorSeconds},
      rules_.hasListMenu, [] { return false; });

  // ---- The bet table, the chips, the seats and the history, in this order. Each adds its line
  // here. ----
  seats_ = &AddSeats(view.seats);
  // ---- End of the bet table, the chips, the seats and the history. ----

  dealer_ = &AddControl<DealerControl>(
      view.dealer, DealerRules{.spectators = SpectatorRule::Allowed, .keepsPosition = true});
  // At the table a player without a seat has no place to speak from, and is not told; in the hall
  // he is told that only the seated chat and throw props.
  AddControl<ChatControl>(
      view.propLayer,
      ChatRules{.spectators = rules_.seatedByServer ? SpectatorRule::Silence : SpectatorRule::Toast,
                .refusal = TextKey{"无座玩家不能发言！"}});
  AddControl<PropControl>(
      PropRules{.spectators = rules_.seatedByServer ? SpectatorRule::Allowed : SpectatorRule::Toast,
                .refusal = TextKey{"无座玩家不能发互动道具！"}},
      dealer_);
}

DiceSeating& DiceCtrl::AddSeats(Node layer) {
  if (rules_.seatedByServer) return AddControl<DiceSeats>(layer, rules_.plusScene);
  using namespace GameServerCmd;
  return AddControl<DiceHallSeats>(
      layer,
      HallSeatRules{.tableSeats = rules_.seatCount,
                    .hasBankerSeat = false,
                    .hasHitPot = false,
                    .ownMoneyScene = rules_.plusScene,
                    .sendSit = SendHallSit<SitDownReqMsg, User_SitDown_Req>,
                    .askNoSeatPage = AskNoSeatPage<NoSeatUserListReqMsg, NoSeat_UserList_Req>});
}

void DiceCtrl::OnClosed() {
  phase_ = Phase::None;
  menu_ = nullptr;
  dealer_ = nullptr;
  seats_ = nullptr;
}

// The whole table, from the login answer: nothing of an earlier round is applied.
void DiceCtrl::OnLoginHandler(const LoginRoomSuccessRepMsg& login) {
  seats_->SetSeatPlayers(HallSeatSync::From(login));
  switch (login.room_status()) {
    case kRoomBetting:
      phase_ = Phase::Bet;
      break;
    case kRoomSettling:
      phase_ = Phase::Result;
      break;
    case kRoomShaking:
      phase_ = Phase::Start;
      break;
    default:
      break;
  }
  Net().Send(GameServerCmd::Lottery_Histroy_Req);
  Module<RoomRewardsCtrl>().StartPlayboxCountdown();
}

void DiceCtrl::OnPlayerSitDownHandler(const SomeSitDownPushMsg& push) {
  seats_->SetPlayerSitDown(ReadHallSeat(push.user_info()));
}

void DiceCtrl::OnPlayerStandUpHandler(const SomeStandUpPushMsg& push) {
  seats_->SetPlayerStandUp(push.uid(), push.seat_id());
}

// The player's connection is gone: his seat empties as on a stand-up.
void DiceCtrl::OnPlayerOfflineHandler(const SomeOneOfflinePushMsg& push) {
  seats_->SetPlayerStandUp(push.uid(), push.seat_id());
}

void DiceCtrl::OnNoSeatCountHandler(const UpdateNoSeatUserCntPushMsg& push) {
  seats_->SetNoSeatCnt(push.nosetat_cnt());
}

void DiceCtrl::OnNoSeatListHandler(const NoSeatUserListRepMsg& answer) {
  seats_->SetNoSeatPage(NoSeatPage::From(answer));
}

void DiceCtrl::OnStartGameHandler(const StartRollDicePushMsg&) { phase_ = Phase::Start; }

void DiceCtrl::OnStartBetHandler(const StartBetPushMsg&) {
  phase_ = Phase::Bet;
  dealer_->PlayHandAnimation();
}

void DiceCtrl::OnGameResultHandler(const LotteryPushMsg& result) {
  phase_ = Phase::Result;
  dealer_->PlayHandAnimation();
  SetGameData(Player().gameInfo, rules_.type, result.win_tms(), result.lose_tms());
}

void DiceCtrl::OnUserInfoHandler(const ModifyUserInfoPushMsg& push) {
  // Only the money: who the player is stays as the sit-down said.
  SeatRecord record = ReadHallSeat(push.new_info());
  record.publicInfo.reset();
  record.exp.reset();
  seats_->SetUpdatePlayer(record, /*isDelay=*/false);
}

}  // namespace meja::dice
