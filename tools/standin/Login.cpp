// The update check, the login and the start data. Other features extend these answers.
#include <fmt/format.h>

#include "standin/Core/Server.h"
#include "standin/Store/Shelves.h"

namespace meja::standin {
namespace {

// Answers the update check, the login and the requests for start data. A login checks its kind,
// gets the account for the device or the social identity, gives it a new token and returns the
// player's record with the socket address and the defaults. The refresh in "Base.gameinfo" sends
// the part of that record that changes in play, built by the same function, so both use the same
// keys.
constexpr int kGuestLogin = 100;
constexpr int kSocialLogin = 101;
constexpr int kRefused = 1;
constexpr int kUserIdOffset = 7'000'000;

// No reward is waiting, so a login opens no pop-up that a feature did not ask for.
constexpr char kLoginDefaults[] = R"({
  "reward": {
    "bankrupt": {"trigger_money": 100000, "grant_times": 3}
  },
  "reward_remain_times": {"register": 0, "giftnoble": 0, "bankrupt": 0, "bankruptad": 0},
  "switch": {"rating": 1},
  "other": {}
})";

// What the login and the later refresh both carry.
Json Belongings(const Account& player) {
  return {{"money", player.gold.balance()}, {"exp", player.exp},
          {"vipinfo", player.VipInfo()},    {"horn", player.horns},
          {"sortcard", player.sortCards},   {"remi_note", player.remiNotes},
          {"gaple_note", player.gapleNotes}};
}

Json PlayerRecord(Server& server, const Account& player) {
  Json record{{"mid", player.id},
              {"xxx", player.id + kUserIdOffset},
              {"nick", player.name},
              {"sex", player.sex},
              {"token", player.token},
              {"paysum", player.paySum},
              {"giftnoble_days", player.nobleDays},
              {"avatar", server.accounts().pictureRoot()},
              {"register_days", 30},
              {"rounds", player.rounds},
              {"bank", player.BankInfo()}};
  // Adds the shared fields at the top level of the record, beside the ones set above.
  Merge(record, Belongings(player));
  return record;
}

Reply LogIn(Server& server, Request& request) {
  const Json& params = request.params;
  const int kind = params["sid"].Int();
  const bool isSocial = kind == kSocialLogin;
  const std::string identity = params[isSocial ? "token_for_business" : "device_main"].Text();
  // A social login needs an identity, and any other kind must be the guest's. So "sid" 102 is
  // refused, as is 101 with an empty identity, before the accounts are touched.
  if (isSocial ? identity.empty() : kind != kGuestLogin) {
    return Reply::Error(kRefused, "This login is not valid.");
  }

  Account& player =
      isSocial ? server.accounts().LogInSocial(identity, params["nick"].Text(), params["sex"].Int())
               : server.accounts().LogInGuest(identity);
  player.CountVipIn(std::string(ShelfOf(server).vipCurrency));
  // Each login replaces the token, with 16 hex digits padded by zeros: 255 would read
  // 00000000000000ff. It must be set before the record is built, which sends it.
  player.token = fmt::format("{:016x}", server.random().Next());
  // The login's handler is given a request and no account, so the account found is put into the
  // request here.
  request.player = &player;

  const ServerOptions& options = server.options();
  Json answer{{"player", PlayerRecord(server, player)},
              {"server", {{"ip", options.socketAddress}, {"port", options.socketPort}}},
              {"ratingslink", server.Url("/page/rating")},
              {"fbfanslink", server.Url("/page/fans")}};
  // The defaults share no top-level key with the answer above, so neither overwrites the other. A
  // feature may add to them, as the lottery does with its own entry in "switch".
  Merge(answer, Json::Parse(kLoginDefaults));
  return answer;
}

}  // namespace

void AddLogin(Server& server) {
  // Needs no account, so it can be answered before a login.
  server.OnRequest("Base.upgrade", [](Request&) {
    return Json{{"debug", 0}, {"appid", "standin"}, {"version", "1.0"}};
  });
  server.OnRequest("User.login", [&server](Request& request) { return LogIn(server, request); });
  server.OnMethod("Base.init", [&server](Account& player, const Json&) {
    // The empty objects are there for features to fill: the lottery adds its mark to "reddottips".
    return Json{{"img_url", server.options().webHost + "/event/"},
                {"reddottips", Json::Object()},
                {"open_status", Json::Object()},
                {"gift_icon", player.giftIcon},
                {"gift_id", player.giftId}};
  });
  server.OnMethod("Base.gameinfo", [](Account& player, const Json&) { return Belongings(player); });
  server.OnPage("/page/", [](const PageRequest&) {
    return Page{"<title>Meja</title><p>The service would show one of its own pages here.</p>"};
  });
}

}  // namespace meja::standin
