#include "GameBase/TableCtrl.h"

#include <algorithm>
#include <map>
#include <ranges>

#include "Common/Destinations/Vip.h"
#include "Common/EventMessage.h"
#include "Common/LogEvent.h"
#include "Common/Whereabouts.h"
#include "Controller/Dialog/Room/ChatCtrl.h"
#include "Controller/Dialog/Room/GameBoxCtrl.h"
#include "Controller/Dialog/Room/RoomRewardsCtrl.h"
#include "Controller/GameCtrl.h"
#include "Controller/GameLoadingCtrl.h"
#include "Controller/MessageBox.h"
#include "Controller/PromptBox.h"
#include "GameBase/ChatControl.h"
#include "GameBase/ConnectionNotice.h"
#include "GameBase/MenuControl.h"
#include "GameBase/PropControl.h"
#include "GameBase/PropFlights.h"
#include "GameBase/Seats/SeatSet.h"
#include "Host/Scene/GameManager.h"
#include "Host/Scene/SoundManager.h"
#include "Host/Sdk/Analytics.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"
#include "Net/RoomPayloads.h"

namespace meja {
namespace {

constexpr TableReaders kSharedReaders = TableReadersOf<TickoutRoomPushMsg, LeaveRoomRepMsg>();

void OnLeaveReply(const LeaveNotice& reply) {
  if (reply.money) Player().UpdateMoney(*reply.money);
  if (reply.exp) Player().UpdateExp(*reply.exp);
  Module<RoomRewardsCtrl>().EndPlayboxCountdown();
  Games().Close();
}

// The leave replies of every game that has a table, each with its reader.
struct LeaveReplies {
  std::map<int, Reader<LeaveNotice>> commands;
};

}  // namespace

TableCtrl::TableCtrl(TableRules rules) : rules_(rules) {
  for (const GameType type : rules_.types) Games().Register(type, *this);
  Module<LeaveReplies>().commands.emplace(rules_.leaveReply, readers().leave);
  // A kick-out that comes after the table has closed still brings the gold that the server kept.
  // The game last asked for takes it, so that one push is applied once.
  readers().kickout(life_, rules_.kickout, [this](const KickoutNotice& push) {
    const auto last = Where().lastLoginGame;
    if (state_ != State::Default || Games().GetCurrentGame() || !last) return;
    if (std::ranges::count(rules_.types, *last) == 0) return;
    if (push.money) Player().UpdateMoney(*push.money);
    if (rules_.kickoutTakesExp && push.exp) Player().UpdateExp(*push.exp);
  });
}

TableCtrl::~TableCtrl() = default;

const TableReaders& TableCtrl::readers() const {
  return rules_.readers ? *rules_.readers : kSharedReaders;
}

bool TableCtrl::Enter(const RoomValues& room) {
  // The command says whose sync it is, whatever game the answer names.
  if (rules_.resyncKeepsRoom && state_ != State::Default) {
    GameLoading().Close();
    return true;
  }
  if (rules_.music.empty()) {
    soundMgr().StopMusic();
  } else {
    soundMgr().PlayMusic(rules_.music);
  }
  const RoomValues lastRoom = Config();
  Config().SetValues(room);
  if (std::ranges::count(rules_.types, room.gameId) == 0) return false;

  // A late answer may name another game than the one on screen, whose table cannot serve it.
  CurrentGame* previous = Games().GetCurrentGame();
  if (previous && Games().Type() != room.gameId) previous->Close();
  // Another match's table is never a sync of this one: it comes when the leave of the last was
  // lost on its way, and the screens over the table wait for a table to be entered.
  const bool isAnotherMatch =
      MatchGame(room.gameId) && state_ != State::Default && room.roomId != roomId_;
  if (isAnotherMatch || !LooksAlike(lastRoom, Config())) Close();

  hasAskedToLeave_ = false;
  roomId_ = room.roomId;
  roomLv_ = room.roomLvl;
  Games().SetType(room.gameId);
  if (state_ == State::Default) {
    Initialize();
  } else {
    GameLoading().Close();
  }
  return true;
}

void TableCtrl::Initialize() {
  AddListenerAs(readers().leave, rules_.leaveReply, OnLeaveReply);
  // Another game's reply is read as that game reads it.
  for (const auto& [command, reader] : Module<LeaveReplies>().commands) {
    if (command == rules_.leaveReply) continue;
    AddListenerAs(reader, command, [this](const LeaveNotice& reply) {
      if (hasAskedToLeave_) OnLeaveReply(reply);
    });
  }
  AddListenerAs(readers().kickout, rules_.kickout,
                [this](const KickoutNotice& push) { OnKickoutHandler(push); });
  Net().ListenRaw(visit_, GameServerCmd::MsgSync_Push, [this](std::string_view body) {
    Deliver([this, text = std::string(body)] { OnSyncMsgHandler(text); });
  });
  AddEvent();
  state_ = State::Initial;
  gameMgr().IntoGame(Scene(), visit_, [this](Node scene) { visit_.Run(StartUp(scene)); });
}

// Spread over frames, so that no single one builds every dialog. The chat panel and the player
// box, hidden until they are asked for, are built a frame after the table is drawn, so that the
// table is drawn sooner.
Task TableCtrl::StartUp(Node scene) {
  CreateControls(scene);
  const Node propLayer = scene.Child("PropLayer");
  flights_ = &AddControl<PropFlights>(propLayer);
  AddControl<ConnectionNotice>();
  Bus().Publish(EventMessage::Login_Game);
  co_await NextFrame();
  Navigate().Open(StartTableGiftsStep{propLayer});
  Module<Analytics>().LogEvent(LogEvent::Event_PlayGame);
  state_ = State::Logined;
  SyncGame();
  GameLoading().Close();
  co_await NextFrame();
  Module<ChatCtrl>().Build();
  Module<GameBoxCtrl>().New();
}

void TableCtrl::Deliver(std::function<void()> delivery) {
  if (IsReady()) return delivery();
  messageQueue_.push_back(std::move(delivery));
}

void TableCtrl::SyncGame() {
  // A handler that closes the table empties the queue.
  while (!messageQueue_.empty()) {
    const auto delivery = std::move(messageQueue_.front());
    messageQueue_.pop_front();
    delivery();
  }
}

void TableCtrl::Close() {
  if (std::exchange(state_, State::Default) == State::Default) return;
  hasAskedToLeave_ = false;
  visit_.Clear();
  messageQueue_.clear();
  for (const auto& control : std::exchange(controls_, {})) {
    control->Close();
    // The close may have come from the control's own handler or task.
    Module<Scheduler>().FreeLater(control);
  }
  menu_ = nullptr;
  kitMenu_ = nullptr;
  seatSet_ = nullptr;
  chat_ = nullptr;
  props_ = nullptr;
  flights_ = nullptr;
  OnClosed();
  Module<GameBoxCtrl>().Close();
  Navigate().Open(StopTableGiftsStep{});
  gameMgr().QuitGame();
}

void TableCtrl::Recognise(MenuControl& control) {
  menu_ = &control;
  kitMenu_ = &control;
}

void TableCtrl::OnKickoutHandler(const KickoutNotice& push) {
  if (push.money) Player().UpdateMoney(*push.money);
  if (rules_.kickoutTakesExp && push.exp) Player().UpdateExp(*push.exp);
  if (menu_) menu_->WithdrawQuestion();
  ShowKickout(push.reason);
  Module<RoomRewardsCtrl>().EndPlayboxCountdown();
}

void TableCtrl::ShowKickout(int reason) {
  const bool isUpgrade = reason == KICKOUT_SERVER_RETIRED;
  BoxArgs box;
  box.message =
      _txt(isUpgrade ? "服务器升级完成\n请重新进入房间" : "主人是否累了，回大厅休息下吧？");
  box.strLeft = _txt(isUpgrade ? "取消" : "返回大厅");
  box.strRight = _txt(isUpgrade ? "重新进入" : "再玩会儿");
  const int nextRoom = rules_.kickoutKeepsRoom && !isUpgrade ? roomId_ : 0;
  Boxes().CreateCustomConfirm(
      box, {visit_, [] { Games().Close(); }},
      {visit_, [nextRoom] { Games().LoginGame(Games().Type(), nextRoom); }});
}

void TableCtrl::OnSyncMsgHandler(std::string_view body) {
  const auto relay = ReadRoomRelay(body);
  if (!relay) return;
  const auto from = RelayPosition(relay->fromUid, relay->fromId);
  if (!from) return;
  const auto to = seatSet_->GetPosBySeatId(relay->toId);
  if (to) flights_->ShowAddFriendAnim(*from, *to);
}

std::optional<Vec2> TableCtrl::SenderPosition(int64_t playerId, int seatId) const {
  if (!seatSet_) return std::nullopt;
  if (rules_.ownPanel != kNoSeat && seatId == rules_.ownPanel) return std::nullopt;
  if (rules_.checksSenders && !seatSet_->Holds(seatId, playerId)) return std::nullopt;
  return seatSet_->GetPosBySeatId(seatId);
}

std::optional<Vec2> TableCtrl::RelayPosition(int64_t playerId, int seatId) const {
  if (!seatSet_) return std::nullopt;
  if (rules_.ownPanel != kNoSeat && seatId == rules_.ownPanel) {
    return seatSet_->GetPosBySeatId(playerId == Player().playerId ? seatId : kNoSeat);
  }
  if (rules_.checksSenders && !seatSet_->Holds(seatId, playerId)) return std::nullopt;
  return seatSet_->GetPosBySeatId(seatId);
}

int TableCtrl::SeatOf(int64_t playerId, int seatId) const {
  const bool isOwnPanel = rules_.ownPanel != kNoSeat && seatId == kNoSeat;
  return isOwnPanel && playerId == Player().playerId ? rules_.ownPanel : seatId;
}

int TableCtrl::ServerSeatOf(int seatId) const {
  if (rules_.ownPanel == kNoSeat || seatId != rules_.ownPanel) return seatId;
  return IsSeated() ? seatSet_->GetSelfSeat()->player().seatId : kNoSeat;
}

bool TableCtrl::IsSeated() const {
  const TableSeat* seat = seatSet_ ? seatSet_->GetSelfSeat() : nullptr;
  return seat && seat->player().seatId != kNoSeat && seat->player().seatId != rules_.ownPanel;
}

std::string TableCtrl::SenderName(int seatId, std::string_view written) const {
  const TableSeat* seat = rules_.checksSenders ? seatSet_->GetPlayerSeat(seatId) : nullptr;
  return seat ? seat->player().userInfo.GetLongName() : std::string(written);
}

void TableCtrl::OwnTurnStarts() { Module<ChatCtrl>().GiveWay(); }

void TableCtrl::AnnounceSync(int loginType) {
  if (IsSeated()) {
    Module<RoomRewardsCtrl>().StartPlayboxCountdown();
  } else {
    Module<RoomRewardsCtrl>().EndPlayboxCountdown();
  }
  if (loginType == LOGIN_TYPE_CHANGE_ROOM) {
    Toasts().CreateDropDown(_txt("换桌成功!"), kTableToastSeconds);
  }
}

bool TableCtrl::CloseWhatIsOpen() {
  return std::ranges::any_of(controls_ | std::views::reverse,
                             [](const auto& control) { return control->CloseWhatIsOpen(); });
}

void TableCtrl::SendLeave(int command) {
  hasAskedToLeave_ = true;
  // A server that is gone answers nothing: the player goes to the lobby at once, and the lobby
  // login after the reconnection tells the server where he is.
  if (!Net().Send(command) || Net().IsDown()) OnLeaveReply({});
}

void TableCtrl::OnLeaveClick() {
  if (menu_) menu_->OnLeaveClick();
}

void TableCtrl::AskBeforeQuitting(Callback<> leaving) {
  if (menu_) menu_->AskBeforeQuitting(std::move(leaving));
}

std::optional<Vec2> TableCtrl::SeatPosition(int seatId) const {
  return seatSet_ ? seatSet_->GetPosBySeatId(seatId) : std::nullopt;
}

TableSeat* TableCtrl::GetSelfSeat() { return seatSet_ ? seatSet_->GetSelfSeat() : nullptr; }

TableSeat* TableCtrl::GetPlayerSeat(int seatId) {
  return seatSet_ ? seatSet_->FindSeat(seatId) : nullptr;
}

std::vector<TableSeat*> TableCtrl::GetAllNoNilSeat() {
  return seatSet_ ? seatSet_->GetAllNoNilSeat() : std::vector<TableSeat*>();
}

void TableCtrl::SendSitdown(int seatId, int64_t carry) {
  if (seatSet_) seatSet_->SendSitdown(seatId, carry);
}

void TableCtrl::SendInformation(int expressionId, const std::string& text,
                                std::optional<int> sentenceId) {
  if (chat_) chat_->SendInformation(expressionId, text, sentenceId);
}

void TableCtrl::SendToPlayer(int propId, int count, int seatId, int propType) {
  if (props_) props_->SendToPlayer(propId, count, seatId, propType);
}

void TableCtrl::SendToDealer(int propId, int count, int propType) {
  if (props_) props_->SendToDealer(propId, count, propType);
}

}  // namespace meja
