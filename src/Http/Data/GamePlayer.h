// The signed-in player, `Player()`. The login fills the record; answers and pushes update it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Host/Runtime/Json.h"
#include "Http/Data/PlayerPublicInfo.h"
#include "Http/Data/RewardItems.h"

namespace meja {

// Travels as `sid`.
enum class LoginType { None = 0, Guest = 100, Facebook = 101 };

enum class PlayerImage { Avatar, Album1, Album2, Album3, Album4 };
enum class ImageSize { Small, Large };

// Name, sex, avatar, VIP level, statistics, worn gift and rank are those of the public info. Only
// UpdatePlayer publishes Update_Player; after any other change the caller does, once.
struct GamePlayer : PlayerPublicInfo {
  bool IsSignedIn() const { return loginType != LoginType::None; }
  // Cash and safe box together.
  int64_t TotalMoney() const;

  // From the login answer's `player`. False, with nothing changed, when it names no player.
  bool SetPlayer(LoginType kind, const Json& player);
  // From the answer to "Base.init".
  void InitPlayerData(const Json& answer);
  // What the record lacks takes its default.
  void SetVip(const Json& vip);
  void SetPlayerSafeBox(const Json& bank);

  // In these, a value that is absent or is no number leaves its field as it was.
  void UpdateVip(const Json& vip);
  void UpdateSafeBox(const Json& bank);
  void UpdateMoney(const Json& value);
  void UpdateExp(const Json& value);
  void UpdateItems(const Json& answer);
  // Takes the totals of a reward answer and gives what was added.
  RewardItems UpdatePlayer(const Json& answer, bool quiet = false);

  // The kind of the last login on this device, unless it ended in a logout.
  LoginType GetLastLogin() const;
  // Loads the cached social profile; `fb_ver` then tells whether it is still valid.
  void InitFacebook();
  void SetFacebook(Json user, bool cache);
  // Signs out. With `relogin` the stored kind and profile stay, and sign the player in again.
  void ClearLogin(bool relogin = false);

  // Any player's pictures.
  std::string GetAvatarUrl(int64_t id, std::string_view socialId,
                           ImageSize size = ImageSize::Small) const;
  std::string GetImageUrl(int64_t id, PlayerImage image, ImageSize size) const;

  LoginType loginType = LoginType::None;
  int64_t playerId = 0;
  int64_t userId = 0;  // The service's inner id.
  std::string token;
  std::string cdnRoot;
  int registerDays = 0;

  int64_t money = 0;
  int64_t exp = 0;
  int level = 1;
  double paysum = 0;       // Above 0 for a player who has paid before.
  int giftnobleDays = -1;  // Days left of the noble gift pack; -1 when never bought.

  int horn = 0;
  int trimtool = 0;  // Card-sorting tools.
  int notetoolRemi = 0;
  int notetoolGaple = 0;

  int vipMaxLv = 0;  // The highest level reached; any recharge restores it.
  std::string vipCurrency = "IDR";
  double vipPayup = 0;  // Still to pay for the next level.

  bool bankPassword = false;
  int64_t bankMoney = 0;
  int64_t remainLimit = 0;    // The cash that a deposit or a transfer must leave.
  int64_t transferLimit = 0;  // The smallest transfer.

  std::string fb_token;
  std::string fb_business;
  std::string fb_name;
  std::string fb_email;
  int fb_sex = kFemale;
  std::optional<int64_t> fb_ver;  // When the profile was cached; nothing without a valid one.
};

GamePlayer& Player();

}  // namespace meja
