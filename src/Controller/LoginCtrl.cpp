/*
 * Carries a login through a chain of callbacks: a guest or Facebook login over HTTP, the goods
 * list, the socket, and the lobby login on that socket, whose answer closes the screen. A failure
 * on the way leads back to the two login buttons. Callbacks that belong to the login screen hang
 * on screen_ and end with it, while the socket listeners hang on life_, so a later reconnection
 * logs in to the lobby again without any screen. Reach times the stages and draws the progress
 * dots.
 */
#include "Controller/LoginCtrl.h"

#include "Common/ClientVersion.h"
#include "Common/Destinations/Lobby.h"
#include "Common/Destinations/Social.h"
#include "Common/Device.h"
#include "Common/EventMessage.h"
#include "Common/LogEvent.h"
#include "Common/SoundName.h"
#include "Controller/Entry.h"
#include "Controller/GameCtrl.h"
#include "Controller/MessageBox.h"
#include "Host/Io/AppConst.h"
#include "Host/Runtime/Clock.h"
#include "Host/Scene/SoundManager.h"
#include "Host/Scene/ViewManager.h"
#include "Host/Sdk/Analytics.h"
#include "Host/Sdk/Social.h"
#include "Hotfix/AppVersion.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Http.h"
#include "Net/GameServerCmd.h"
#include "Net/Network.h"
#include "Net/Proto/ProxyServer.pb.h"

namespace meja {
namespace {

constexpr double kLogoutSeconds = 0.8;
constexpr double kSocialFailureSeconds = 2;
constexpr double kRepeatSeconds = 10;
constexpr double kSocketPatienceSeconds = 45;
constexpr auto kProfileQuery = "/me?fields=id,name,token_for_business,email,gender";
// The time from each stage to the next.
constexpr std::string_view kDurationEvents[] = {
    LogEvent::LoginTime_LoginPhp, LogEvent::LoginTime_GetStoreData,
    LogEvent::LoginTime_ConnectServer, LogEvent::LoginTime_LoginServer};

// A room reported by the server comes first. Otherwise a player who is away from the lobby, and
// not in a match game, logs in again to the configured room as a returning client. In the lobby
// nothing happens.
void ReturnToRoom(int heldRoomId) {
  const GameType type = Games().Type();
  if (heldRoomId != 0) {
    Games().LoginGame(type, heldRoomId);
  } else if (!Where().InLobby() && !MatchGame(type)) {
    Games().LoginGame(type, Config().roomId, 0, LOGIN_TYPE_CLIENT_BACK);
  }
}

}  // namespace

LoginCtrl::LoginCtrl() {
  Bus().Listen(life_, kSocketConnected, [this] { LoginLobby(); });
  Net().Listen<LoginLobbySuccessRepMsg>(
      life_, GameServerCmd::Login_Game_Res,
      [this](const LoginLobbySuccessRepMsg& answer) { OnLobbyAnswer(answer.room_id()); });
}

void LoginCtrl::New() {
  // A refused lobby login logs out while the screen is still up.
  Close();
  // A lobby login left over from the previous session must not be repeated beneath the new screen.
  repeat_.Clear();
  view_ = viewMgr().Create<LoginView>(Layer::Login);
  viewMgr().SendEvent(EventMessage::Logout_Lobby.key);
  view_.lbName.SetLabel(Module<AppConst>().productName);
  view_.lbVersion.SetLabel(AppVersion::VersionName());
  view_.btnGuest.AddClick(screen_, [this] { LoginGuest(); });
  view_.btnFacebook.AddClick(screen_, [this] { LoginFacebook(); });
  AddEntry(screen_, view_.btnFeedBack,
           FeedbackScreen{.tabRootId = FeedbackScreen::Page::QuestionRoot});
  Bus().Listen(screen_, EventMessage::Game_Resume, [this] { OnResume(); });

  // A remembered kind of login starts at once and hides the buttons; they come back only if it
  // fails.
  const LoginType last = Player().GetLastLogin();
  if (last == LoginType::Facebook) return LoginFacebook();
  if (last == LoginType::Guest) return LoginGuest();
  ShowChoice(true);
}

void LoginCtrl::Logout(bool relogin) {
  Bus().Publish(EventMessage::Logout_Lobby);
  // A second logout restarts the wait and its `relogin` replaces the first: called 0.5 seconds
  // after the first, it brings the screen up 1.3 seconds after the first call.
  logout_.Clear();
  logout_.After(kLogoutSeconds, [this, relogin] {
    // Must come before New, which reads the last login to decide whether to replay it.
    Player().ClearLogin(relogin);
    New();
  });
}

void LoginCtrl::ShowChoice(bool isChoosing) const {
  view_.btnGuest.SetActive(isChoosing);
  view_.btnFacebook.SetActive(isChoosing);
  view_.loading.SetActive(!isChoosing);
}

void LoginCtrl::LoginGuest() {
  soundMgr().PlayEffect(SoundName::Touch);
  ShowChoice(false);
  Reach(Stage::HttpSent);
  Bus().Publish(kLoginSent);
  Http().LoginGuest(screen_, [this](const Json& answer) { OnHttpAnswer(answer); });
}

void LoginCtrl::LoginFacebook() {
  soundMgr().PlayEffect(SoundName::Touch);
  ShowChoice(false);
  Player().InitFacebook();
  // When fb_ver is already set after InitFacebook, the Facebook login and the profile query are
  // both skipped.
  if (Player().fb_ver) return SendSocialLogin();
  screen_.After(0, [this] { AskSocialLogin(); });
}

void LoginCtrl::AskSocialLogin() {
  const auto take = [this](const SocialLogin& login) {
    if (!login.ok) return OnSocialFailure();
    Player().fb_id = login.userId;
    Player().fb_token = login.accessToken;
    AskSocialProfile();
  };
  Module<Social>().LoginFacebook({screen_, take});
}

void LoginCtrl::AskSocialProfile() {
  const auto take = [this](Json profile) {
    // The profile query does not ask for the token, so it is added by hand before the profile is
    // stored. Whether the result is usable is then read from fb_ver.
    profile.Set("access_token", Player().fb_token);
    Player().SetFacebook(std::move(profile), true);
    if (!Player().fb_ver) return OnSocialFailure();
    SendSocialLogin();
  };
  Module<Social>().GetFBUserInfo(kProfileQuery, {screen_, take});
}

void LoginCtrl::SendSocialLogin() {
  // Timing starts here and not at the tap, so the time spent in Facebook's own login is not
  // counted.
  Reach(Stage::HttpSent);
  Bus().Publish(kLoginSent);
  Http().LoginFacebook(screen_, [this](const Json& answer) { OnHttpAnswer(answer); });
}

void LoginCtrl::OnSocialFailure() const {
  ShowChoice(true);
  Boxes().CreateNotice(_txt("登录Facebook失败！"), kSocialFailureSeconds);
}

void LoginCtrl::OnHttpAnswer(const Json& answer) {
  Reach(Stage::HttpAnswered);
  if (!IsOk(answer)) return ShowChoice(true);
  Module<AppConst>().userId = Player().playerId;
  Module<Analytics>().SetSdkUserId(Player().playerId);
  // The socket is opened only once the goods are loaded; any code but 0 ends the attempt.
  Config().LoadGoodsData(screen_, [this](int code) {
    Reach(Stage::GoodsLoaded);
    if (code != 0) return ShowChoice(true);
    Net().Connect();
    // Covers both the connection and the lobby login. It hangs on screen_, so the Close that
    // follows a lobby answer cancels it.
    screen_.After(kSocketPatienceSeconds, [this] { GiveUp(); });
  });
}

// Only a new HTTP login can bring another socket address or token.
void LoginCtrl::GiveUp() {
  // The repeats hang on their own scope, so closing the socket would not end them.
  repeat_.Clear();
  Net().Close();
  ShowChoice(true);
  Boxes().CreateMessage(_txt("网络错误，请检查网络后重试!"));
}

// Runs on each new connection, on each repeat and on a resume, so it has to bear being sent more
// than once.
void LoginCtrl::LoginLobby() {
  Reach(Stage::LobbyLoginSent);
  const GamePlayer& player = Player();
  LoginLobbyReqMsg request;
  request.set_uid(static_cast<int32_t>(player.playerId));
  request.set_client_vsn(kClientVersion);
  request.set_usr_lvl(player.level);
  request.set_money(player.money);
  request.set_vip_lvl(0);
  request.set_user_type(0);
  request.set_pack_id(Config().packageId);
  request.set_token(player.token);
  request.set_language(Config().language);
  request.set_inner_id(player.userId);
  request.set_uuid(Device::UUID());
  request.set_devices(Device::UDID());
  Net().Send(GameServerCmd::Login_Game_Req, request);

  // Without it the server answers only heartbeats, so the connection would never be found dead.
  // A box may be telling of a refusal, whose follow-up comes first.
  repeat_.Clear();
  // Each send replaces the timer, so the 10 seconds count from the latest one and two timers never
  // run side by side.
  repeat_.Every(kRepeatSeconds, [this](double) {
    if (Net().IsConnected() && !Boxes().IsOpen()) LoginLobby();
  });
}

void LoginCtrl::OnLobbyAnswer(int roomId) {
  repeat_.Clear();
  // An open login screen tells a first login from a reconnection. A reconnection skips this block
  // and only returns to its room.
  if (view_.root) {
    Reach(Stage::LobbyAnswered);
    // Has to precede Close, which empties the stage times.
    LogDurations();
    Close();
    // A logout still waiting out its delay would bring the login screen back over the lobby.
    logout_.Clear();
    viewMgr().SendEvent(EventMessage::Login_Lobby.key);
    Bus().Publish(EventMessage::Login_Lobby);
    Http().InitGameData(life_);
  }
  ReturnToRoom(roomId);
}

void LoginCtrl::OnResume() {
  // The request may have been lost in the background, and the time spent there is no measure.
  if (std::ssize(stageTimes_) > static_cast<int>(Stage::LobbyLoginSent)) LoginLobby();
  stageTimes_.clear();
}

void LoginCtrl::Close() {
  stageTimes_.clear();
  screen_.Clear();
  viewMgr().CloseView(view_.root, true);
  // OnLobbyAnswer takes a root that is set for an open screen, so the old handles must not stay
  // behind.
  view_ = {};
}

void LoginCtrl::Reach(Stage stage) {
  // Only HttpSent starts a timing. On a reconnection the times are empty, and this return also
  // keeps the label of a closed view untouched.
  if (stage != Stage::HttpSent && stageTimes_.empty()) return;
  const auto number = static_cast<std::size_t>(stage);
  // The size follows the stage: GoodsLoaded is 2, so three times are kept and two dots are shown.
  // HttpSent cuts the list back to one entry, dropping an earlier attempt, and a repeated lobby
  // login overwrites its own time.
  stageTimes_.resize(number + 1);
  stageTimes_.back() = Module<Clock>().UnixMilliseconds();
  view_.lbText.SetLabel(Format(_txt("游戏加载中%s"), std::string(number, '.')));
}

void LoginCtrl::LogDurations() const {
  // With times of 1000 and 1400, the first event gets 400 milliseconds. Five stages make four
  // durations, one for each name in kDurationEvents; after a resume the list is empty and nothing
  // is logged.
  for (std::size_t stage = 1; stage < stageTimes_.size(); ++stage) {
    const auto duration = static_cast<double>(stageTimes_[stage] - stageTimes_[stage - 1]);
    Module<Analytics>().LogEvent(kDurationEvents[stage - 1], duration);
  }
}

void RegisterLogin() {
  Navigate().Register<LogoutStep>(
      [](const LogoutStep& step) { Module<LoginCtrl>().Logout(step.relogin); });
}

}  // namespace meja
