/*
 * Draws a player's photo, name and sex on given widgets and wires the tap that opens the profile.
 * ShowBadge shortens the name if asked and passes the parts to the three smaller functions, which
 * also work alone for widgets that lie apart.
 */
#include "Controller/PlayerBadge.h"

#include "Common/Destinations/Social.h"
#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Controller/VipCtrl.h"
#include "Host/Scene/Markup.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Data/VipConfig.h"

namespace meja {

BadgePlayer BadgePlayer::Of(int64_t playerId, std::string name, int sex, std::string_view socialId,
                            int vipLv) {
  return {.playerId = playerId,
          .name = std::move(name),
          .avatar = Player().GetAvatarUrl(playerId, socialId),
          .sex = sex,
          .vipLv = vipLv};
}

void ShowPlayerPhoto(Node photo, int sex, const std::string& avatar, int vipLv) {
  photo.SetUserPhoto(sex, avatar);
  VipCtrl::SetVipFrame(photo, vipLv);
}

void ShowPlayerName(Node label, std::string_view name, int vipLv, Color plain) {
  // The name is the player's own text, so it is escaped to keep its characters from acting as
  // label markup.
  label.SetLabel(EscapeMarkup(name));
  label.SetColor(VipConfig::NameColor(vipLv, plain));
}

void ShowPlayerSex(Node sprite, int sex) { sprite.SetSprite(sex == kMale ? "sex_1" : "sex_0"); }

void ShowBadge(const PlayerBadgeView& badge, const BadgePlayer& player, BadgeLook look) {
  ShowPlayerPhoto(badge.photo, player.sex, player.avatar, player.vipLv);
  // The cut comes before ShowPlayerName escapes the text. In the other order it could fall inside
  // an escape, and the byte limit would count the added characters.
  const std::string name =
      look.nameBytes > 0 ? Ellipsize(player.name, look.nameBytes) : player.name;
  ShowPlayerName(badge.name, name, player.vipLv, look.plainName);
  ShowPlayerSex(badge.sex, player.sex);
}

void OpenProfile(int64_t playerId) { Navigate().Open(PersonScreen{.playerId = playerId}); }

void AddProfileTap(Scope& scope, Node target, int64_t playerId) {
  // Captures only the id, so the tap does not depend on the row's data still existing.
  target.AddClick(scope, [playerId] {
    soundMgr().PlayEffect(SoundName::Touch);
    OpenProfile(playerId);
  });
}

}  // namespace meja
