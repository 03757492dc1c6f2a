/*
 * Signs the player in and fills the player and configuration records from the server's answers.
 * Each request is sent under life_, while the caller's callback is bound to the caller's own
 * scope. The records are updated before the reply, so callers find the new state in place. The
 * recorders of InitGameData and GetGameInfo are wrapped in ForThisPlayer when the request is sent,
 * not when it is answered.
 */
#include "Common/Destinations/Boxes.h"
#include "Common/Device.h"
#include "Common/EventMessage.h"
#include "Host/Scene/ViewManager.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Http/ForThisPlayer.h"
#include "Http/Http.h"
#include "Http/HttpApi.h"
#include "Http/HttpParams.h"

namespace meja {
namespace {

constexpr double kInitSeconds = 8;

Json LoginParams(LoginType kind) {
  // NetType may have no value, and then net_type gets an empty Json.
  const auto netType = Device::NetType();
  return WithDeviceIds({{"sid", static_cast<int>(kind)},
                        {"device_name", Device::Name()},
                        {"push_code", Device::PushCode()},
                        {"push_id", Device::PushId()},
                        {"imsi", Device::IMSI()},
                        {"os_version", Device::OS()},
                        {"dpi", Device::Dpi()},
                        {"net_type", netType ? Json(*netType) : Json()},
                        {"appsflyer_id", Device::AppsFlyerId()}});
}

void RecordGameData(const Json& answer) {
  Config().InitGameData(answer);
  Player().InitPlayerData(answer);
}

void RecordGameInfo(const Json& answer) {
  Player().UpdateMoney(answer["money"]);
  Player().UpdateExp(answer["exp"]);
  Player().UpdateVip(answer["vipinfo"]);
  Player().UpdateItems(answer);
  // One event after all four updates, so a listener reads the whole new record and not half of it.
  Bus().Publish(EventMessage::Update_Player);
}

}  // namespace

void HttpRequest::LoginGuest(Scope& scope, Done done) {
  Login(scope, LoginType::Guest, LoginParams(LoginType::Guest), done);
}

void HttpRequest::LoginFacebook(Scope& scope, Done done) {
  const GamePlayer& player = Player();
  Json param = LoginParams(LoginType::Facebook);
  param.Set("token_for_business", player.fb_business);
  param.Set("fb_app_uid", player.fb_id);
  param.Set("access_token", player.fb_token);
  param.Set("nick", player.fb_name);
  param.Set("sex", player.fb_sex);
  param.Set("email", player.fb_email);
  Login(scope, LoginType::Facebook, param, done);
}

void HttpRequest::Login(Scope& scope, LoginType kind, const Json& param, Done done) {
  const Callback<const Json&> reply(scope, done);
  // The request hangs on life_ and only the reply on the caller's scope, so a login is recorded
  // even if the screen that asked for it has gone.
  Request(life_, HttpApi::Login_Game, param, [kind, reply](const Json& answer) {
    if (!IsOk(answer)) return reply(answer);
    // SetPlayer comes before SetConfig: a refused player leaves the configuration as it was, and
    // the caller gets a transport failure although the server reported success.
    if (!Player().SetPlayer(kind, answer["player"])) {
      ShowNetworkError();
      return reply({{"code", kTransportFailure}});
    }
    Config().SetConfig(answer);
    reply(answer);
  });
}

void HttpRequest::InitGameData(Scope& scope, Done done) {
  const Callback<const Json&> reply(scope, done);
  Navigate().Open(BusyScreen{kInitSeconds});
  Request(life_, HttpApi::Base_Init, {},
          [reply, record = ForThisPlayer(RecordGameData)](const Json& answer) {
            // The busy screen closes before the answer is judged, so a failed call does not leave
            // it standing.
            Navigate().Open(StopBusyStep{});
            viewMgr().SetViewEvent(true);
            if (IsOk(answer)) record(answer);
            reply(answer);
          });
}

void HttpRequest::GetGameInfo(Scope& scope, Done done) {
  const Callback<const Json&> reply(scope, done);
  Request(life_, HttpApi::Get_GameInfo, {},
          [reply, record = ForThisPlayer(RecordGameInfo)](const Json& answer) {
            if (IsOk(answer)) record(answer);
            reply(answer);
          });
}

}  // namespace meja
