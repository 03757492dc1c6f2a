// What players can send each other at a table: props, expressions and quick sentences. The ids
// travel between clients, and the pictures are in the atlas "tabletalk".
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Common/SoundName.h"
#include "Host/Scene/ResourceManager.h"

namespace meja {

// A prop's id is its place in the prop row, from 1.
inline constexpr int kPropCount = 10;
inline constexpr int kPropRose = 3;  // Also the dealer's thanks for a tip.
inline constexpr int kPropKnife = 8;
inline constexpr int kPropRocket = 9;
inline constexpr int kPropHammer = 10;
// How many of a prop one tap may send.
inline constexpr std::array kPropCounts{1, 5, 10};

constexpr bool IsProp(int id) { return id >= 1 && id <= kPropCount; }
// These cost nothing, and only a VIP may send them.
constexpr bool IsVipProp(int id) { return id >= kPropKnife && id <= kPropHammer; }
// The `prop_type` of a request.
constexpr int PropType(int id) { return IsVipProp(id) ? 1 : 0; }

// The prop in its row and in the air, and what it leaves where it lands.
inline std::string PropSprite(int id) { return "prop_" + std::to_string(id); }
inline std::string PropHitSprite(int id) { return "prop_hit_" + std::to_string(id); }
// Heard as it lands; empty for an id that is no prop.
constexpr std::string_view PropSound(int id) {
  using namespace SoundName;
  constexpr std::array<std::string_view, kPropCount> kSounds{
      PropEgg,  PropTomato,  PropRose,   PropKiss, PropChess,
      PropBomb, PropPigment, PropTomato, PropBomb, PropEgg};
  return IsProp(id) ? kSounds[id - 1] : std::string_view();
}

// Ordinary expressions count from 1, and those of VIPs from 101.
inline constexpr int kExpressionCount = 20;
inline constexpr int kVipExpressionBase = 100;
inline constexpr int kVipExpressionCount = 12;

constexpr bool IsExpression(int id) {
  return (id >= 1 && id <= kExpressionCount) ||
         (id > kVipExpressionBase && id <= kVipExpressionBase + kVipExpressionCount);
}
inline std::string ExpressionSprite(int id) { return "Expression" + std::to_string(id); }

// A sentence's id is its place here, from 1.
inline constexpr std::array kQuickSentences{
    TextKey{"Hello, everyone!"},          TextKey{"Good luck!"},
    TextKey{"Hurry up, please!"},         TextKey{"Well played!"},
    TextKey{"This is my lucky day!"},     TextKey{"What a terrible hand..."},
    TextKey{"Don't go, one more round!"}, TextKey{"Sorry, my connection is slow."},
    TextKey{"Thanks for the gold!"},      TextKey{"I have to go. See you!"},
};

}  // namespace meja
