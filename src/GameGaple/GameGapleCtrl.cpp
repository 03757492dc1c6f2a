#include "GameGaple/GameGapleCtrl.h"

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
#include "GameBase/DominoTile.h"
#include "GameBase/MenuControl.h"
#include "GameBase/PropControl.h"
#include "GameBase/RulesBox.h"
#include "GameBase/TurnTable/HostedPlay.h"
#include "GameGaple/GapleReaders.h"
#include "GameGaple/OperateControl.h"
#include "GameGaple/PokerControl.h"
#include "Host/Runtime/EventBus.h"
#include "Host/Runtime/Task.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Data/GamePlayer.h"
#include "Net/Proto/GlobalProtobuf.pb.h"
#include "View/GameGaple/GapleGameView.h"

namespace meja::gaple {
namespace {

constexpr GameType kTypes[] = {GameType::GameGaple, GameType::GameGapleNew};

constexpr TableRules kTable{.types = kTypes,
                            .loginSuccess = SERVER_MSGGAPLE_LOGINROOM_SUCCESS,
                            .leaveReply = SERVER_MSGGAPLE_REP_LEAVE_ROOM};

// Leaving and changing table ask nothing at the Gaple table.
constexpr MenuRules kMenu{.leave = CLIENT_MSGGAPLE_LEAVE_ROOM,
                          .payScene = PaymentScene::Fastpay_GaplePayBtn,
                          .rulesView = "PokerDescGapleView",
                          .hasFeedback = true,
                          .hasSoundSwitch = true,
                          .hasRoomActivity = true,
                          .hasMiniSlot = true,
                          .asksBeforeLeaving = false,
                          .debounceSeconds = 1.5};

constexpr ChatRules kChat{.request = CLIENT_MSGGAPLE_USER_CHAT, .push = CLIENT_MSGGAPLE_USER_CHAT};

constexpr PropRules kProps{.toPlayer = CLIENT_MSGGAPLE_REQUEST_FACEPROP,
                           .toPlayerPush = SERVER_MSGGAPLE_REP_FACEPROP};

RoomValues ReadRoom(const LoginRoomSuccessRepMsg& login) {
  return RoomValues::From(login.room_config());
}

}  // namespace

void RegisterGameGaple() {
  Module<GameGapleCtrl>();
  Navigate().Register<RulesScreen<GameType::GameGaple>>(
      [](const auto&) { Module<RulesBox>().New({kMenu.rulesView}); });
}

GameGapleCtrl::GameGapleCtrl() : TableCtrl(kTable) {
  ListenForEntry<LoginRoomSuccessRepMsg>(
      [this](const LoginRoomSuccessRepMsg& login) { OnLoginHandler(login); }, ReadRoom);
}

GameGapleCtrl::~GameGapleCtrl() = default;

void GameGapleCtrl::AddEvent() {
  Handle(SERVER_MSGGAPLE_USER_SITDOWN, &GameGapleCtrl::OnPlayerSitDownHandler);
  Handle(SERVER_MSGGAPLE_SOMEONE_STANDUP, &GameGapleCtrl::OnPlayerStandUpHandler);
  Handle(SERVER_MSGGAPLE_GAME_START, &GameGapleCtrl::OnStartGameHandler);
  Handle(SERVER_MSGGAPLE_USER_THROW_CARDS, &GameGapleCtrl::OnThrowCardsHandler);
  Handle(SERVER_MSGGAPLE_NEXT_USERCHOICE, &GameGapleCtrl::OnRoundNextHandler);
  Handle(SERVER_MSGGAPLE_GAME_OVER, &GameGapleCtrl::OnGameOverHandler);
  Handle(GameServerCmd::User_Info_Modify, &GameGapleCtrl::OnUserInfoHandler);
  Handle(SERVER_MSGGAPLE_SYS_MANAGED_FLAG, &GameGapleCtrl::OnManagedChangeHandler);
  Handle(SERVER_MSGGAPLE_REP_NOTE_TIP, &GameGapleCtrl::OnNoteCardHandler);
}

void GameGapleCtrl::CreateControls(Node scene) {
  const GapleGameView view{scene};
  AddControl<MenuControl>(view.menuPanel, kMenu);
  // ---- The room control (view.roomLayer), the tiles (view.pokerLayer) and the seats
  // (view.seatLayer), in this order: each seat takes its hand from the tiles. One line each. ----
  poker_ = &AddControl<PokerControl>(
      view.pokerLayer, [this](int seatId) { return seatOffset_.PlaceOf(seatId); },
      [this](int code, int place) { operate_->DoFollowCard(code, place); });
  // The player sits at the bottom whenever he sits at all.
  poker_->ownHand().BindSeatPlace(0, [this] { return ownSeatId_ != kNoSeat; });
  for (int place = 1; place < PokerControl::kMaxHands; ++place) {
    poker_->GetHandPoker(place).BindSeatPlace(place, [] { return false; });
  }
  // ---- End of the room control, the tiles and the seats. ----
  operate_ = &AddControl<OperateControl>(view.operateControl);
  AddControl<ChatControl>(view.propLayer, kChat);
  AddControl<PropControl>(kProps);
  // ---- The settlement box. ----
}

void GameGapleCtrl::OnClosed() {
  phase_ = Phase::None;
  ownSeatId_ = kNoSeat;
  ownTiles_ = 0;
  seatOffset_.Reset();
  poker_ = nullptr;
  operate_ = nullptr;
}

void GameGapleCtrl::ShowKickout(int reason) {
  operate_->Reset();
  TableCtrl::ShowKickout(reason);
}

// The whole table again: at the entry, after a change of table and after a reconnection.
void GameGapleCtrl::OnLoginHandler(const LoginRoomSuccessRepMsg& login) {
  config_ = login.room_config();
  sequence_.Clear();
  // Seats: every seat cleared, money labels and winner effects hidden.
  poker_->Recycle();
  // Room: the room label from config_.
  FindOwnSeat(login.player_info());
  seatOffset_.TurnTo(ownSeatId_ == kNoSeat ? std::nullopt : std::optional(ownSeatId_));
  // Seats: the players of login.player_info() seated around the player.
  SetHands(login.player_info());
  for (int place = 0; place < PokerControl::kMaxHands; ++place) {
    poker_->GetHandPoker(place).SyncHandCard();
  }
  // Room: login.room_info() applied as a sync.
  operate_->Reset();
  operate_->ManagedChange(kManagedOff);
  operate_->counter().Sync(ReadPipCounts(login.note_data()));
  // Room: the between-games countdown of room_info().count_down() unless the settlement box shows.
  std::vector<ChainLay> chain;
  for (const TablePoker& lay : login.room_info().table_poker()) {
    chain.push_back({lay.poker_data(), lay.poker_pos()});
  }
  poker_->SyncTableCards(chain);
  if (login.has_opera_info()) SetControl(login.opera_info());
  Module<RoomRewardsCtrl>().StartPlayboxCountdown();
  if (login.room_info().login_type() == LOGIN_TYPE_CHANGE_ROOM) {
    // Room: the turn alarm and any countdown stopped.
    Toasts().CreateDropDown(_txt("换桌成功!"), kChangedTableSeconds);
  }
}

void GameGapleCtrl::OnPlayerSitDownHandler(const SomeSitDownPushMsg& push) {
  // Seats: the seat of push.player_info() filled, with the VIP entry.
  (void)push;
}

void GameGapleCtrl::OnPlayerStandUpHandler(const SomeoneStandUpPushMsg& push) {
  // Seats: the seat of push.seat_id() cleared.
  (void)push;
}

void GameGapleCtrl::OnUserInfoHandler(const ModifyUserInfoPushMsg& push) {
  // Seats: the seat of push.new_info() redrawn.
  (void)push;
}

void GameGapleCtrl::OnStartGameHandler(const StartGamePushMsg& start) {
  phase_ = Phase::Start;
  sequence_.Clear();
  FindOwnSeat(start.player_info());
  poker_->Recycle();
  SetHands(start.player_info());
  // Seats: money labels and winner effects hidden; the listed seats playing.
  // Room: start.room_info() applied, the waiting panel hidden.
  operate_->counter().SetShown(true);
  sequence_.Run(StartSequence(start));
}

Task GameGapleCtrl::StartSequence(StartGamePushMsg start) {
  // Room: the start animation with its sound.
  co_await Seconds(kDealAfter);
  poker_->DealHandCards(start.room_info().bank_seatid());
}

void GameGapleCtrl::OnRoundNextHandler(const TurnChoicePushMsg& push) {
  SetControl(push.opera_info());
}

void GameGapleCtrl::SetControl(const OperaInfo& turn) {
  const GapleTurn read = GapleTurn::From(turn);
  // Room: the turn alarm at read.seatId for read.seconds.
  // Seats: the seat of read.seatId told that its turn began; nothing more for an unknown seat.
  if (read.seatId != kNoSeat && read.seatId == ownSeatId_) {
    poker_->SetRecommends(read.playable);
    operate_->ShowOwnTurn(read, ownTiles_);
  }
}

void GameGapleCtrl::FindOwnSeat(const google::protobuf::RepeatedPtrField<PlayerInfo>& players) {
  ownSeatId_ = kNoSeat;
  ownTiles_ = 0;
  for (const PlayerInfo& player : players) {
    if (player.uid() != Player().playerId) continue;
    ownSeatId_ = player.seat_id();
    ownTiles_ = static_cast<int>(std::ranges::count_if(
        player.poker_data().poker_data(), [](int code) { return DecodeTile(code).has_value(); }));
    return;
  }
}

void GameGapleCtrl::SetHands(const google::protobuf::RepeatedPtrField<PlayerInfo>& players) {
  for (const PlayerInfo& player : players) {
    PokerHand* hand = poker_->HandOfSeat(player.seat_id());
    const auto& codes = player.poker_data().poker_data();
    if (hand) hand->SetPokerData({codes.begin(), codes.end()});
  }
}

void GameGapleCtrl::OnThrowCardsHandler(const UserThrowPokerPushMsg& push) {
  // Room: the turn alarm stopped.
  operate_->Reset();
  poker_->OnFollowCard({push.seat_id(), push.poker_data(), push.poker_pos()});
  if (push.uid() != Player().playerId) {
    operate_->counter().Count(push.poker_data());
  } else if (DecodeTile(push.poker_data())) {
    ownTiles_ = std::max(ownTiles_ - 1, 0);
  }
  // Seats and room: a pass's payment from push.seat_id() to push.sub_seatid().
}

void GameGapleCtrl::OnGameOverHandler(const GameOverPushMsg& result) {
  phase_ = Phase::Result;
  // The start show ends here, whatever it still had to do.
  sequence_.Clear();
  // Room: the turn alarm and any countdown stopped.
  operate_->Reset();
  const bool wasPlaying = false;  // Seats: whether the player's own seat was in this game.
  // Seats: every seat of result.player_info() updated, its game counted.
  operate_->counter().Reset();
  Bus().Publish(EventMessage::Game_Result, IsOwnWin(result), Games().Type());
  const double showTime = std::max(result.show_time(), 0);
  sequence_.Run(GameOverSequence(result, wasPlaying, showTime));
}

Task GameGapleCtrl::GameOverSequence(GameOverPushMsg result, bool wasPlaying, double showTime) {
  soundMgr().PlayEffect(SoundName::RstMoney4K);
  // Room: the end-type banner for ReadEndType(result).
  co_await Seconds(kEndBannerSeconds);
  // Room: the banner hidden. Seats: each seat's gain, the winners' effect.
  if (wasPlaying) {
    co_await Seconds(kResultBoxAfter);
    // Settlement box: shown with the result and a countdown of the show time less its lead.
  }
  Module<UpgradeCtrl>().PlayUpgradeRewardEffect();
  poker_->Recycle();
  // The rest of the show time; one of 3 seconds or less has none left.
  const double rest = showTime - kResultBoxLead;
  if (rest > 0) co_await Seconds(rest);
  // Seats: money labels and winner effects hidden. Settlement box: hidden if it still shows.
  (void)result;
}

void GameGapleCtrl::OnManagedChangeHandler(const ChangeManageredStatusPushMsg& push) {
  if (push.uid() != Player().playerId) return;
  operate_->ManagedChange(push.status());
}

void GameGapleCtrl::OnNoteCardHandler(const NoteCardsRspMsg& answer) {
  operate_->counter().Take(ReadPipCounts(answer.note_data()), answer.note_count());
}

}  // namespace meja::gaple
