#include "GameHilo/DiceCtrl.h"

#include "Common/Amount.h"
#include "Controller/Dialog/Room/RoomRewardsCtrl.h"
#include "Controller/GameCtrl.h"
#include "GameBase/ChatControl.h"
#include "GameBase/DealerControl.h"
#include "GameBase/PropControl.h"
#include "GameHilo/DiceMenuControl.h"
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
  // ---- End of the bet table, the chips, the seats and the history. ----

  dealer_ = &AddControl<DealerControl>(
      view.dealer, DealerRules{.spectators = SpectatorRule::Allowed, .keepsPosition = true});
  AddControl<ChatControl>(view.propLayer, ChatRules{.spectators = SpectatorRule::Local});
  AddControl<PropControl>(PropRules{.spectators = SpectatorRule::Allowed}, dealer_);
}

void DiceCtrl::OnClosed() {
  phase_ = Phase::None;
  menu_ = nullptr;
  dealer_ = nullptr;
}

// The whole table, from the login answer: nothing of an earlier round is applied.
void DiceCtrl::OnLoginHandler(const LoginRoomSuccessRepMsg& login) {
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

void DiceCtrl::OnPlayerSitDownHandler(const SomeSitDownPushMsg&) {}

void DiceCtrl::OnPlayerStandUpHandler(const SomeStandUpPushMsg&) {}

void DiceCtrl::OnPlayerOfflineHandler(const SomeOneOfflinePushMsg&) {}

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

void DiceCtrl::OnUserInfoHandler(const ModifyUserInfoPushMsg&) {}

}  // namespace meja::dice
