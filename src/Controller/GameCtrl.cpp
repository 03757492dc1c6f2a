/*
 * Sends the requests that lead into rooms and tracks the game being played. A login sends a
 * request and puts up the loading screen; the game's controller calls SetType once it has
 * succeeded, which makes it current. From then on table queries go to that controller, until Close
 * drops it and reports the return to the lobby. Where() shares the type and the last requested
 * game with other code, and ErrorCtrl uses the latter to enter again.
 */
#include "Controller/GameCtrl.h"

#include "Common/BranchConfig.h"
#include "Common/ClientVersion.h"
#include "Common/Destinations/Lobby.h"
#include "Common/EventMessage.h"
#include "Common/PartnerLog.h"
#include "Common/PlayerCache.h"
#include "Controller/GameLoadingCtrl.h"
#include "Controller/MessageBox.h"
#include "Controller/PromptBox.h"
#include "Host/Scene/SoundManager.h"
#include "Host/Sdk/Analytics.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Net/GameServerCmd.h"
#include "Net/Network.h"
#include "Net/Proto/ProxyServer.pb.h"

namespace meja {
namespace {

constexpr double kOfflineToastSeconds = 1.5;
constexpr int kSitOnArrival = 1;
constexpr std::string_view kLastGameKey = "game_type";

// A request with what every way into a room tells of the client and the player.
template <class Request>
Request EntryRequest() {
  Request request;
  request.set_client_vsn(kClientVersion);
  request.set_usr_info(Player().ToString());
  request.set_user_type(0);
  request.set_pack_id(Config().packageId);
  // The request types differ in their fields. The requires test compiles the setter only for
  // messages that have the field, so one template serves them all.
  if constexpr (requires { request.money(); }) request.set_money(Player().money);
  if constexpr (requires { request.token(); }) request.set_token(Player().token);
  return request;
}

bool SendOrComplain(int command, const NetMessage& request) {
  // Tells the player of a failed send and returns false, so that callers can skip the loading
  // screen.
  if (Net().Send(command, request)) return true;
  Toasts().CreateDropDown(_txt("网络错误，请检查网络后重试!"), kOfflineToastSeconds);
  return false;
}

}  // namespace

GameCtrl::GameCtrl() {
  // The arguments must match in type and order what PublishResultOf publishes.
  Bus().Listen(life_, EventMessage::Game_Result, [](bool isWin, GameType type) {
    if (!BranchConfig::IsLumio()) return;
    Module<Analytics>().LogLumioGame(isWin ? LumioEvent::Win : LumioEvent::Lose,
                                     std::to_string(GameId(type)));
  });
}

void GameCtrl::Register(GameType type, CurrentGame& game) { registry_[type] = &game; }

void GameCtrl::LoginGame(GameType type, int roomId, int gameLevel, LOGINROOMTYPE loginType) {
  // A tournament without a room goes to registration and sends no login. If the player sits at a
  // tournament table, that one is closed as well; an ordinary table stays open.
  if (MatchGame(type) && roomId == 0) {
    Navigate().Open(RegisterNextMatchStep{.game = type, .gameLevel = gameLevel});
    if (MatchGame(Type())) Close();
    return;
  }
  auto request = EntryRequest<LoginRoomReqMsg>();
  request.set_game_id(GameId(type));
  request.set_room_id(roomId);
  request.set_game_level(gameLevel);
  request.set_login_type(loginType);
  request.set_auto_sit(kSitOnArrival);
  if (SendOrComplain(GameServerCmd::Login_Room_Req, request)) GameLoading().New();
  // Set even if the send failed, as it records what was asked for, not what was entered.
  Where().lastLoginGame = type;
}

void GameCtrl::FllowFriendLoginGame(int64_t friendId) {
  auto request = EntryRequest<FllowFriendLoginRoomReqMsg>();
  request.set_fllow_uid(static_cast<int32_t>(friendId));
  if (SendOrComplain(GameServerCmd::Fllow_Friend_Req, request)) GameLoading().New();
  // The friend's game is not known here, and keeping the earlier one would send EnterLastGame to
  // the wrong place.
  Where().lastLoginGame.reset();
}

void GameCtrl::RegistSNGGame(GameType type, int gameLevel, LOGINROOMTYPE loginType) {
  auto request = EntryRequest<SNGPlayReqMsg>();
  request.set_game_id(GameId(type));
  request.set_game_level(gameLevel);
  request.set_login_type(loginType);
  // No loading screen follows, whatever the result of the send.
  SendOrComplain(GameServerCmd::SNG_Play_Req, request);
  Where().lastLoginGame = type;
}

void GameCtrl::ChangeTable() {
  if (!current_) return;
  auto request = EntryRequest<ChangeRoomReqMsg>();
  request.set_game_id(GameId(Type()));
  const bool namesRoom = current_->ChangeNamesRoom();
  // The current game decides whether its room and level are named. Otherwise both go out as 0.
  request.set_room_id(namesRoom ? current_->RoomId() : 0);
  request.set_game_level(namesRoom ? current_->RoomLv() : 0);
  Net().Send(GameServerCmd::Change_Table_Req, request);
}

void GameCtrl::SetType(GameType type) {
  const auto found = registry_.find(type);
  // Replaces the pointer without closing the game before it.
  current_ = found == registry_.end() ? nullptr : found->second;
  // A type without a controller could never be closed, so it leaves the player in the lobby.
  Where().type = current_ ? type : GameType::GameLobby;
  if (!current_) return;
  // Reached for registered types only, so LastPlayed does not name a game that this client lacks.
  Cache().SetValue(kLastGameKey, GameId(type));
  LogLumioEvent(LumioEvent::PlayStart);
}

GameType GameCtrl::LastPlayed() const {
  return ToGameType(static_cast<int>(Cache().GetNumber(kLastGameKey)));
}

void GameCtrl::QuitGame() {
  // Asks the table to leave, as a click would, whereas Close ends it at once.
  if (current_ && current_->IsReady()) current_->OnLeaveClick();
}

void GameCtrl::Close() {
  // Makes a repeated call harmless, so the events below go out once for each game.
  if (!current_) return;
  current_->Close();
  // Cleared before the events, so listeners that ask for the current game or its seats already
  // find the lobby.
  current_ = nullptr;
  Where().type = GameType::GameLobby;
  soundMgr().StopEffect();
  // The sweep comes before Logout_Game, on which ErrorCtrl shows its reason again; the other way
  // round, that message would be lost.
  Toasts().ClearBoxes();
  Boxes().ClearBoxes();
  // A request that the table made, such as the way back after a kick-out, goes with it: the
  // lobby is not covered, nor told later that an entry failed.
  GameLoading().Close();
  Bus().Publish(EventMessage::Logout_Game);
  Bus().Publish(EventMessage::Update_Player);
  LogLumioEvent(LumioEvent::PlayEnd);
}

TableSeat* GameCtrl::GetMySeat() const { return current_ ? current_->GetSelfSeat() : nullptr; }

TableSeat* GameCtrl::GetPlayerSeat(int seatId) const {
  return current_ ? current_->GetPlayerSeat(seatId) : nullptr;
}

std::vector<TableSeat*> GameCtrl::GetAllNoNilSeat() const {
  return current_ ? current_->GetAllNoNilSeat() : std::vector<TableSeat*>{};
}

bool GameCtrl::PublishResultOf(int64_t playerId, bool isWin) const {
  // False lets BrocastGameResult go on to the next entry, and it stops at the player's own.
  if (playerId != Player().playerId) return false;
  // Type() is read here, so a result must be published before Close sets the type back to the
  // lobby.
  Bus().Publish(EventMessage::Game_Result, isWin, Type());
  return true;
}

GameCtrl& Games() { return Module<GameCtrl>(); }

}  // namespace meja
