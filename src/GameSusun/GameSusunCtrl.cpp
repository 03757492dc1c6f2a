#include "GameSusun/GameSusunCtrl.h"

#include <algorithm>

#include "Common/Amount.h"
#include "Common/Destinations/Games.h"
#include "Common/EventMessage.h"
#include "Common/SoundName.h"
#include "Controller/Dialog/Room/RoomRewardsCtrl.h"
#include "Controller/GameCtrl.h"
#include "Controller/PromptBox.h"
#include "Controller/UpgradeCtrl.h"
#include "GameBase/ChatControl.h"
#include "GameBase/Chips/ChipsControl.h"
#include "GameBase/MenuControl.h"
#include "GameBase/PropControl.h"
#include "GameBase/TurnTable/SeatControl.h"
#include "GameBase/TurnTable/SeatPlace.h"
#include "GameBase/TurnTable/SettleSeats.h"
#include "GameBase/TurnTable/TurnRoomControl.h"
#include "GameSusun/ComparisonShow.h"
#include "GameSusun/EffectControl.h"
#include "GameSusun/HandReaders.h"
#include "GameSusun/OperateControl.h"
#include "GameSusun/PokerControl.h"
#include "GameSusun/SeatBanners.h"
#include "GameSusun/SusunResult.h"
#include "GameSusun/SusunRules.h"
#include "GameSusun/SusunSeating.h"
#include "GameSusun/SusunTalk.h"
#include "Host/Runtime/EventBus.h"
#include "Host/Runtime/Task.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Data/GamePlayer.h"
#include "Net/Proto/GlobalProtobuf.pb.h"
#include "View/GameSusun/GameSusunView.h"

namespace meja::susun {
namespace {

constexpr GameType kTypes[] = {GameType::GameSusun};

// The table keeps no room of its own: a change of table names none.
constexpr TableRules kTable{.types = kTypes,
                            .loginSuccess = SERVER_MSGSU_LOGINROOM_SUCCESS,
                            .leaveReply = SERVER_MSGSU_REP_LEAVE_ROOM,
                            .changeNamesRoom = false};

// The room label, the table's alarm beside the deck, which neither shakes nor rings (the panel has
// its own), the waiting notice, the change-table box and the game-over banner.
constexpr TurnRoomRules kRoomRules{
    .waitPanel = WaitPanel::ReadyOrFull,
    .hasTurnAlarm = true,
    .hasBetweenGames = false,
    .hasStartEffect = false,
    .hasPassEffect = false,
    .hasEndTypes = false,
    .alarmAside = true,
    .hasOverBanner = true,
    .overSound = SoundName::SusunCompareStart,
    .shakeFrom = 0,
};

// Whether the game over says that the player won or broke even. An entry without money counts as
// even.
const PlayerInfo* FindOwn(const GameOverPushMsg& result) {
  const auto own = std::ranges::find(result.player_info(), static_cast<int>(Player().playerId),
                                     &PlayerInfo::uid);
  return own == result.player_info().end() ? nullptr : &*own;
}

bool IsListed(const GameOverPushMsg& result) { return FindOwn(result) != nullptr; }

// A game that ends even counts as won.
bool HasWon(const GameOverPushMsg& result) {
  const PlayerInfo* own = FindOwn(result);
  return !own || own->money_info().all_addmoney() >= 0;
}

}  // namespace

void RegisterGameSusun() {
  Module<GameSusunCtrl>();
  RegisterSusunRules();
}

GameSusunCtrl::GameSusunCtrl() : TurnTableCtrl(kTable) {
  ListenForRoomEntry(&GameSusunCtrl::OnLoginHandler);
}

GameSusunCtrl::~GameSusunCtrl() = default;

void GameSusunCtrl::AddEvent() {
  Handle(SERVER_MSGSU_USER_SITDOWN, &GameSusunCtrl::OnPlayerSitDownHandler);
  Handle(GameServerCmd::Player_StandUp_Push, &GameSusunCtrl::OnPlayerStandUpHandler);
  Handle(SERVER_MSGSU_GAME_START, &GameSusunCtrl::OnStartGameHandler);
  Handle(SERVER_MSGSU_GAME_OVER, &GameSusunCtrl::OnGameOverHandler);
  Handle(SERVER_MSGSU_DEAL_CARDS, &GameSusunCtrl::OnPokerDealHandler);
  Handle(SERVER_MSGSU_START_CHANGE, &GameSusunCtrl::OnPokerOrderHandler);
  Handle(SERVER_MSGSU_FINISH_CHANGE, &GameSusunCtrl::OnPokerFinishHandler);
  Handle(SERVER_MSGSU_REP_GROUP_TIP, &GameSusunCtrl::OnGroupTipsHandler);
  HandleUserInfo<ModifyUserInfoPushMsg>(ReadPlayer);
}

void GameSusunCtrl::CreateControls(Node scene) {
  const GameSusunView view{scene};
  AddControl<MenuControl>(view.menuLayer, kMenu);
  room_ = &AddControl<TurnRoomControl>(view.roomLayer, kRoomRules, [this] { return seats_; });
  // ---- The cards and rows (view.pokerLayer, poker_), then the seats (view.seatLayer, seats_):
  // each seat takes the hand of its own place from the cards. ----
  poker_ = &AddControl<PokerControl>(view.pokerLayer);
  seats_ = &AddControl<SeatControl>(view.seatLayer, kSeatRules, [this](int place) -> TurnHand* {
    return &poker_->GetHandPoker(place);
  });
  seats_->KeepOffsetIn(seatOffset_);
  // ---- End of the cards and the seats. ----
  // ---- The arrangement panel (view.operateLayer, operate_). ----
  operate_ = &AddControl<OperateControl>(view.operateLayer, PanelHooks());
  // ---- End of the arrangement panel. ----
  AddControl<ChatControl>(view.propLayer, kChat);
  // ---- The effects of the show (view.effectLayer, effects_) and the chips (view.chipsLayer,
  // chips_). ----
  effects_ = &AddControl<EffectControl>(view.effectLayer, *seats_);
  banners_ = &AddControl<SeatBanners>(view.effectLayer, *seats_, poker_->Anchors());
  poker_->BindSeats(*seats_, *banners_);
  chips_ = &AddControl<ChipsControl>(view.chipsLayer, Node(), TurnTableChipRules());
  show_ = &AddControl<ComparisonShow>(ShowParts{
      .poker = *poker_,
      .seats = *seats_,
      .banners = *banners_,
      .effects = *effects_,
      .chips = *chips_,
      .overBanner = [this](bool shown, double rate) { room_->SetOverGame(shown, rate); }});
  // ---- End of the effects and the chips. ----
  AddControl<PropControl>(kProps);
}

void GameSusunCtrl::OnClosed() {
  TurnTableCtrl::OnClosed();
  room_ = nullptr;
  poker_ = nullptr;
  operate_ = nullptr;
  effects_ = nullptr;
  banners_ = nullptr;
  chips_ = nullptr;
  show_ = nullptr;
}

bool GameSusunCtrl::IsPlayingSelf() const {
  const SeatPlace* self = seats_ ? seats_->GetSelfSeat() : nullptr;
  return self && self->IsPlaying();
}

void GameSusunCtrl::StopShows() {
  sequence_.Clear();
  chips_->Release();
  seats_->Reset();
  banners_->ResetAll();
  poker_->Recycle();
  effects_->Reset();
}

PokerHand* GameSusunCtrl::OwnHand() const {
  const SeatPlace* self = seats_->GetSelfSeat();
  return self && self->index() < PokerControl::kHandCount ? &poker_->GetHandPoker(self->index())
                                                          : nullptr;
}

// The arranging ends without a word to the server, and the opponents' shuffling stops.
void GameSusunCtrl::ShowKickout(int reason) {
  operate_->Reset();
  poker_->StopAnimation();
  TableCtrl::ShowKickout(reason);
}

// The whole table again: at the entry, after a change of table or a seat taken, and after a
// reconnection.
void GameSusunCtrl::OnLoginHandler(const LoginRoomSuccessRepMsg& login) {
  config_ = login.room_config();
  StopShows();
  seats_->ResetSeats();
  room_->Reset();
  operate_->Reset();
  room_->SetRoomConfig(config_.room_id(), Amount(config_.room_ante()));
  seats_->SyncSeatPlayers(ReadPlayers(login.player_info()));
  SetRoomInfo(login.room_info());
  operate_->SetControl(login.room_info().count_down());
  poker_->SyncHandPokers();
  AnnounceSync(login.login_type());
}

// The alarm counts what is left of the phase; the waiting notice and the change-table box follow
// the seats.
void GameSusunCtrl::SetRoomInfo(const RoomInfo& info) {
  room_->SetRoomInfo(kNoSeat, /*isSync=*/true);
  room_->StartCountdown(std::max(info.count_down(), 0));
}

void GameSusunCtrl::OnPlayerSitDownHandler(const SomeSitDownPushMsg& push) {
  seats_->SetPlayerSitDown(ReadPlayer(push.player_info()));
  room_->SetWaitGame();
}

// The own seat's stand-up leaves the arranging as it is until the game's end or the next sync.
void GameSusunCtrl::OnPlayerStandUpHandler(const meja::SomeStandUpPushMsg& push) {
  seats_->SetPlayerStandUp(push.uid(), push.seat_id(), push.reason());
  room_->SetWaitGame();
  if (push.uid() == Player().playerId) Module<RoomRewardsCtrl>().EndPlayboxCountdown();
}

// The arrangement panel stays as it is.
void GameSusunCtrl::OnStartGameHandler(const StartGamePushMsg& start) {
  phase_ = Phase::Start;
  soundMgr().PlayEffect(SoundName::SusunGameStart);
  StopShows();
  room_->Reset();
  seats_->UpdateSeatPlayers(ReadPlayers(start.player_info()));
  SetRoomInfo(start.room_info());
}

void GameSusunCtrl::OnPokerDealHandler(const DealPokerPushMsg& deal) {
  if (PokerHand* own = OwnHand(); own && deal.has_poker_data()) {
    own->hand().SetPokerData(ReadHandData(deal.poker_data()));
  }
  poker_->DealHandCards({deal.seat_id().begin(), deal.seat_id().end()});
}

void GameSusunCtrl::OnPokerOrderHandler(const StartExchangPokerPushMsg& order) {
  poker_->UpdateHandPokers(ReadArrangingSeats(order));
  room_->StartCountdown(order.count_down());
  operate_->SetControl(order.count_down());
}

void GameSusunCtrl::OnPokerFinishHandler(const FinishExchangPosPushMsg& finish) {
  poker_->OrderPokerFinish(finish.seat_id());
  if (finish.uid() == Player().playerId) {
    operate_->Reset();
  }
}

// The count of props changes silently: nothing else shows it while the panel is open.
void GameSusunCtrl::OnGroupTipsHandler(const PokerGroupTips& tips) {
  Player().trimtool = std::max(tips.prop_cnt(), 0);
  std::vector<Suggestion> suggestions;
  for (const PokerData& data : tips.poker_data()) {
    if (std::ssize(suggestions) == kSuggestions) break;
    Suggestion& suggestion = suggestions.emplace_back();
    suggestion.codes.assign(data.poker_data().begin(), data.poker_data().end());
    suggestion.special = data.special_type();
    for (const PokerGroup& row : data.poker_group())
      suggestion.rowTypes.push_back(row.poker_type());
  }
  operate_->SetGroupTipsView(suggestions);
}

void GameSusunCtrl::OnGameOverHandler(const GameOverPushMsg& result) {
  phase_ = Phase::Result;
  room_->StopCountdown();
  operate_->Reset();
  poker_->StopAnimation();
  const bool wasPlaying = IsPlayingSelf();
  seats_->AccountSeatPlayers(ReadPlayers(result.player_info()));
  if (wasPlaying && IsListed(result)) {
    Bus().Publish(EventMessage::Game_Result, HasWon(result), Games().Type());
  }
  Module<UpgradeCtrl>().PlayUpgradeRewardEffect();
  const ShowRates rates = ShowRates::From(result.calcu_process());
  // A show that still runs stops before this one starts.
  sequence_.Restart(show_->Show(SusunResult::From(result), rates));
}

// The panel reads and changes the own seat's hand, the one record of it that the table shows.
OperateHooks GameSusunCtrl::PanelHooks() {
  return {
      .arrangingHand = [this]() -> std::optional<ArrangedHand> {
        PokerHand* own = OwnHand();
        if (!own || !own->IsOrderBy() || !own->hand().HasCodes()) return std::nullopt;
        const auto codes = own->hand().ToValues();
        return ArrangedHand{{codes.begin(), codes.end()}, own->hand().specialType()};
      },
      .swapInHand =
          [this](int m, int n) {
            if (PokerHand* own = OwnHand()) own->SwapPoker(m, n);
          },
      .takeSuggestion =
          [this](const Suggestion& suggestion) {
            PokerHand* own = OwnHand();
            if (!own) return;
            HandData data{.codes = suggestion.codes, .specialType = suggestion.special};
            for (const int type : suggestion.rowTypes) data.groups.push_back({.pokerType = type});
            own->hand().ApplySuggestion(data);
          },
  };
}

}  // namespace meja::susun
