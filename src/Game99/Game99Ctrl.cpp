#include "Game99/Game99Ctrl.h"

#include "Common/Destinations/Games.h"
#include "Common/Whereabouts.h"
#include "Game99/Game99Rules.h"
#include "GameBase/RulesBox.h"
#include "View/Game99/Game99View.h"

namespace meja::game99 {

void RegisterGame99() {
  Module<Game99Ctrl>();
  Navigate().Register<RulesScreen<GameType::Game99>>(
      [](const auto&) { Module<RulesBox>().New({kMenu.rulesView}); });
}

Game99Ctrl::Game99Ctrl() : RingTableCtrl(kTable, kRingCommands) {
  ListenForEntry<LoginRoomSuccessRepMsg>([this](const auto& login) { OnLoginHandler(login); });
}

std::string_view Game99Ctrl::Scene() const {
  return MatchGame(Where().type) ? "Game99SngView" : "Game99View";
}

void Game99Ctrl::AddEvent() {
  RingTableCtrl::AddEvent();
  AddListener<SomeSitDownPushMsg>(
      SERVER_MSG99_USER_SITDOWN, [this](const auto& push) { SitDown(ReadSeat(push.user_info())); });
  AddListener<SomeoneStandUpPushMsg>(SERVER_MSG99_SOMEONE_STANDUP, [this](const auto& push) {
    StandUp(push.uid(), push.seat_id());
  });
  AddListener<ModifyUserInfoPushMsg>(GameServerCmd::User_Info_Modify,
                                     [this](const auto& push) { OnUserInfoHandler(push); });
}

void Game99Ctrl::CreateControls(Node scene) {
  const Game99View view{scene};
  AddControl<MenuControl>(view.menuLayer, kMenu);
  dealer_ = &AddControl<DealerControl>(view.dealerLayer, kDealer);
  seats_ = &AddControl<SeatControl>(view.seatLayer, kRing);
  AddControl<ChatControl>(view.propLayer, kChat);
  AddControl<PropControl>(kProps, dealer_);
}

void Game99Ctrl::OnLoginHandler(const LoginRoomSuccessRepMsg& login) {
  seats().SyncSeatPlayers(ReadSeats(login.user_info()));
  seats().NextRound(login.opera_seatid(), login.count_down());
  FinishSync(login);
}

void Game99Ctrl::OnUserInfoHandler(const ModifyUserInfoPushMsg& push) {
  // This push is about the state, the gold and the tiles. Who the player is stays as it was.
  SeatRecord record = ReadSeat(push.new_info());
  record.publicInfo.reset();
  record.exp.reset();
  record.rank.reset();
  record.isHosted.reset();
  seats().UpdatePlayerInfo(record);
}

}  // namespace meja::game99
