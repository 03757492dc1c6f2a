/*
 * Keeps the signed-in player's values in step with the server's answers. SetPlayer starts from a
 * login answer; the Update methods then apply partial answers, in which a missing value keeps the
 * current one. UpdatePlayer also collects what was added into RewardItems and announces the
 * change. The Facebook profile has its own path: InitFacebook loads the stored copy through
 * SetFacebook, and SetPlayer uses its id for the avatar. ClearLogin ends the login, along with the
 * action queue and the connection.
 */
#include "Http/Data/GamePlayer.h"

#include <algorithm>
#include <cctype>

#include "Common/ActionQueue.h"
#include "Common/Amount.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Common/LogEvent.h"
#include "Common/PlayerCache.h"
#include "Host/Io/AppConst.h"
#include "Host/Io/KeyValueStore.h"
#include "Host/Io/SecretStore.h"
#include "Host/Runtime/Client.h"
#include "Host/Runtime/Clock.h"
#include "Host/Sdk/Analytics.h"
#include "Host/Sdk/Social.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/LevelTable.h"
#include "Http/Data/VipConfig.h"
#include "Net/Network.h"

namespace meja {
namespace {

constexpr std::string_view kLoginKey = "Login_Key";
constexpr std::string_view kFacebookKey = "Facebook_Key";
constexpr int64_t kProfileLifetime = 7 * 24 * 3600;

// An answer gives the total under the key, and what was added under the key and "_add".
struct CountedItem {
  std::string_view key;
  int GamePlayer::*total;
  std::optional<int64_t> RewardItems::*added;
};

// SetPlayer, UpdateItems and UpdatePlayer all walk this table, so a new counted item needs a row
// here and its two fields.
constexpr CountedItem kItems[] = {
    {"horn", &GamePlayer::horn, &RewardItems::horn},
    {"sortcard", &GamePlayer::trimtool, &RewardItems::sortcard},
    {"remi_note", &GamePlayer::notetoolRemi, &RewardItems::remi_note},
    {"gaple_note", &GamePlayer::notetoolGaple, &RewardItems::gaple_note},
};

int ReadVipLevel(const Json& value, int fallback) {
  return std::clamp(value.Int(fallback), 0, VipConfig::MaxLevel);
}

// Peers and the server write a missing id in several ways. An id goes into an address, so only a
// plain word counts as one.
bool IsSocialId(std::string_view id) {
  // isalnum is undefined for negative values, which a plain char can hold for non-ASCII bytes.
  const auto plain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
  return !id.empty() && id != "nil" && id != "0" && std::ranges::all_of(id, plain);
}

}  // namespace

// Saturating keeps two huge amounts from wrapping round to a negative total.
int64_t GamePlayer::TotalMoney() const { return SaturatingAdd(money, bankMoney); }

bool GamePlayer::SetPlayer(LoginType kind, const Json& player) {
  const auto id = ReadInteger(player["mid"]);
  // Checked before anything is written, so an answer without an id leaves the player as it was.
  if (!id) return false;

  loginType = kind;
  playerId = *id;
  Cache().SetPlayerId(playerId);
  userId = player["xxx"].Int64();
  name = player["nick"].Text();
  money = ReadBalance(player["money"], 0);
  sex = player["sex"].Int(kFemale);
  token = player["token"].Text();
  // Int64() makes a missing value 0, so exp and level are set anyway; given the missing value
  // itself, UpdateExp would keep the old ones.
  UpdateExp(player["exp"].Int64());
  for (const CountedItem& item : kItems) this->*item.total = player[item.key].Int();
  paysum = player["paysum"].Number();
  giftIcon.clear();
  giftnobleDays = player["giftnoble_days"].Int(-1);
  cdnRoot = player["avatar"].Text();
  // Needs cdnRoot from the line above, since a player without a usable fb_id gets a picture under
  // that root.
  avatar = GetAvatarUrl(playerId, fb_id);
  SetVip(player["vipinfo"]);
  registerDays = player["register_days"].Int();
  gameInfo = ReadGameStats(player["rounds"]);
  SetPlayerSafeBox(player["bank"]);

  Module<KeyValueStore>().Set(kLoginKey, std::to_string(static_cast<int>(kind)));
  Module<Analytics>().LogEvent(LogEvent::Event_Login);
  return true;
}

void GamePlayer::InitPlayerData(const Json& answer) {
  giftIcon = answer["gift_icon"].Text();
  giftId = ReadInteger(answer["gift_id"]);
  matchRank = answer["match_rank"].Text();
}

void GamePlayer::SetVip(const Json& vip) {
  // UpdateVip keeps what an answer leaves out, so the defaults go in first to replace a former
  // player's values.
  vipLv = vipMaxLv = 0;
  vipCurrency = "IDR";
  vipPayup = 0;
  UpdateVip(vip);
}

void GamePlayer::SetPlayerSafeBox(const Json& bank) {
  bankPassword = false;
  bankMoney = remainLimit = transferLimit = 0;
  UpdateSafeBox(bank);
}

void GamePlayer::UpdateVip(const Json& vip) {
  vipLv = ReadVipLevel(vip["vip"], vipLv);
  vipMaxLv = ReadVipLevel(vip["vipmax"], vipMaxLv);
  vipCurrency = vip["currency"].Text(vipCurrency);
  vipPayup = vip["payup"].Number(vipPayup);
}

void GamePlayer::UpdateSafeBox(const Json& bank) {
  // Only 1 means that a password is set; other integers clear the flag, and anything else leaves
  // it.
  if (const auto secret = ReadInteger(bank["secret"])) bankPassword = *secret == 1;
  bankMoney = ReadBalance(bank["bankmoney"], bankMoney);
  remainLimit = ReadAmount(bank["remainlimit"], remainLimit);
  transferLimit = ReadAmount(bank["transferlimit"], transferLimit);
}

void GamePlayer::UpdateMoney(const Json& value) { money = ReadBalance(value, money); }

void GamePlayer::UpdateExp(const Json& value) {
  if (const auto total = ReadInteger(value)) {
    exp = *total;
    level = GetPresentLevel(exp);
  }
}

void GamePlayer::UpdateItems(const Json& answer) {
  for (const CountedItem& item : kItems) {
    this->*item.total = answer[item.key].Int(this->*item.total);
  }
}

RewardItems GamePlayer::UpdatePlayer(const Json& answer, bool quiet) {
  RewardItems reward;
  UpdateItems(answer);
  for (const CountedItem& item : kItems) {
    // An added count is reported only beside its total: horn 5 with horn_add 2 sets horn to 5 and
    // reports 2, but horn_add alone does nothing.
    if (!ReadInteger(answer[item.key])) continue;
    reward.*item.added = ReadInteger(answer[std::string(item.key) + "_add"]);
  }
  if (const auto total = ReadBalance(answer["money"])) {
    money = *total;
    // When both keys are there, money_add wins over reward. Without a readable total, neither is
    // looked at.
    reward.money = ReadAmount(answer[answer.Has("money_add") ? "money_add" : "reward"]);
  }
  for (const Json& gift : answer["gifts"].Items()) {
    if (!gift.IsObject()) continue;
    // The first gift becomes the player's current one; the others are only listed in the reward.
    if (reward.gifts.empty()) {
      giftIcon = gift["gift_icon"].Text();
      giftId = ReadInteger(gift["gift_id"]);
    }
    reward.gifts.push_back({gift["gift_icon"].Text(), gift["gift_name"].Text()});
  }
  if (!quiet) Bus().Publish(EventMessage::Update_Player);
  return reward;
}

LoginType GamePlayer::GetLastLogin() const {
  const auto stored = ToInteger(Module<KeyValueStore>().Get(kLoginKey));
  for (const LoginType kind : {LoginType::Guest, LoginType::Facebook}) {
    if (stored == static_cast<int>(kind)) return kind;
  }
  return LoginType::None;
}

void GamePlayer::InitFacebook() {
  const std::string stored = Module<SecretStore>().Get(kFacebookKey);
  if (stored.empty()) return;
  // Not cached again, as that would stamp the profile with the present time and its age would
  // start from 0 on each load.
  SetFacebook(Json::Parse(stored), false);
  // A profile saved eight days ago is 691200 seconds old, over the limit of 604800, and loses
  // fb_ver; its id and name stay in place.
  if (fb_ver < Module<Clock>().UnixSeconds() - kProfileLifetime) fb_ver.reset();
}

void GamePlayer::SetFacebook(Json user, bool cache) {
  if (user["token_for_business"].Text().empty()) {
    fb_ver.reset();
    return;
  }
  fb_id = user["id"].Text();
  fb_token = user["access_token"].Text();
  fb_business = user["token_for_business"].Text();
  fb_name = user["name"].Text();
  fb_email = user["email"].Text();
  fb_sex = user["gender"].Text() == "male" ? kMale : kFemale;
  if (cache) {
    // Stamped before Dump, so the stored copy carries the time that InitFacebook later checks.
    user.Set("fb_ver", Module<Clock>().UnixSeconds());
    Module<SecretStore>().Set(kFacebookKey, user.Dump());
  }
  fb_ver = ReadInteger(user["fb_ver"]);
}

void GamePlayer::ClearLogin(bool relogin) {
  loginType = LoginType::None;
  playerId = 0;
  Cache().SetPlayerId(playerId);
  fb_id.clear();
  fb_ver.reset();
  money = 0;
  token.clear();
  name.clear();

  Config().Clear();
  ClearAction();
  Net().Close();
  Module<AppConst>().pushId.clear();
  // A relogin keeps the stored login kind and profile, which GetLastLogin and InitFacebook read.
  if (relogin) return;
  Module<KeyValueStore>().Erase(kLoginKey);
  Module<SecretStore>().Erase(kFacebookKey);
  Module<Social>().LogoutFacebook();
}

std::string GamePlayer::GetAvatarUrl(int64_t id, std::string_view socialId, ImageSize size) const {
  if (!IsSocialId(socialId)) return GetImageUrl(id, PlayerImage::Avatar, size);
  return Format("%s/v2.8/%s/picture?type=%s", Module<AppConst>().socialGraphUrl, socialId,
                size == ImageSize::Large ? "large" : "normal");
}

std::string GamePlayer::GetImageUrl(int64_t id, PlayerImage image, ImageSize size) const {
  // For id 42 and an image numbered 1, the small picture ends in 42_1.jpg-small and the large one
  // in 42_1.jpg.
  return Format("%s%d_%d.jpg%s", cdnRoot, id, static_cast<int>(image),
                size == ImageSize::Large ? "" : "-small");
}

GamePlayer& Player() { return Module<GamePlayer>(); }

}  // namespace meja
