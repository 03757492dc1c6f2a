// One look for a player wherever a row or a card shows one: the photo with its VIP frame, the name
// in the VIP colour and the sex. A tap on a badge opens the player's profile.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Host/Scene/Node.h"
#include "View/Kit/PlayerBadgeView.h"

namespace meja {

// The plain name colour on a dark row.
inline constexpr Color kBadgeNameColor = Color::Hex(0xf4f1ea);

// Whom a badge shows.
struct BadgePlayer {
  // With the avatar address worked out from the social id, as the server's lists give players.
  static BadgePlayer Of(int64_t playerId, std::string name, int sex, std::string_view socialId,
                        int vipLv);

  int64_t playerId = 0;
  std::string name;    // As the player wrote it: the badge escapes it.
  std::string avatar;  // The address of the small picture.
  int sex = 0;         // 1 male; anything else is drawn as female.
  int vipLv = 0;
};

struct BadgeLook {
  Color plainName = kBadgeNameColor;  // For a player without VIP.
  // Longer names are cut to this many bytes and "...". 0 keeps the whole name.
  std::size_t nameBytes = 0;
};

// The parts, for a card or a seat whose widgets lie apart.
void ShowPlayerPhoto(Node photo, int sex, const std::string& avatar, int vipLv);
void ShowPlayerName(Node label, std::string_view name, int vipLv, Color plain);
void ShowPlayerSex(Node sprite, int sex);

// Draws the whole badge.
void ShowBadge(const PlayerBadgeView& badge, const BadgePlayer& player, BadgeLook look = {});

// The profile of that player, through the navigator.
void OpenProfile(int64_t playerId);
// A tap on `target` (the badge or the whole row) opens the profile. It replaces the target's
// handler.
void AddProfileTap(Scope& scope, Node target, int64_t playerId);

}  // namespace meja
