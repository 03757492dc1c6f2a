// A lottery item as the hall and the item page read it: a prize sold in issues of lucky codes,
// the key that names one issue of it, and how its prize is pictured.
#pragma once

#include <cstdint>
#include <string>

#include "Host/Runtime/Json.h"

namespace meja::lottery {

// The state of an item in its issue.
enum class ItemState { None = 1, Preheat = 2, Open = 3, Wait = 4, Show = 5 };

// The prize kinds that have a picture of their own.
inline constexpr int kGoldPrize = 1;
inline constexpr int kGoodsPrize = 2;
inline constexpr int kPhoneCreditPrize = 3;

struct LotteryItem {
  int slot = 0;  // The hall slot: section, then the place in it, as in 203.
  // The key, kept as the server wrote it to be sent back unchanged: the goods id, the
  // issue number and the server's position of the item.
  Json id;
  Json num;
  Json gpos;
  ItemState status = ItemState::None;
  double startSecs = 0;       // Preheat: until the sale opens.
  double endSecs = 0;         // Open: until the sale closes.
  double openRewardSecs = 0;  // Wait: until the draw.
  int64_t price = 0;          // Gold for one lucky code.
  std::string title;
  int tab = 0;  // The corner badge.
  int rewardKind = 0;
  int64_t rewardNum = 0;
  std::string icon;  // The prize picture's address, for kinds without a sprite.
  std::string no;    // The winning code, once drawn.
  int64_t buyTimes = 0;
  int64_t totalTimes = 0;

  int Section() const;  // 1 to 3, or 0 for a slot that no section has.
  int Place() const;    // 1 to 99 within the section, or 0.
};

LotteryItem ReadLotteryItem(const Json& record);

// Whether two keys name the same thing, be they written as numbers or as numeric text.
bool SameKey(const Json& a, const Json& b);

// How the prize is pictured: by a sprite of the lottery's atlas, by a downloaded picture, or by
// the icon as the view lays it out.
struct PrizeIcon {
  enum class Kind { Sprite, Picture, AsLaidOut };
  Kind kind = Kind::AsLaidOut;
  std::string name;  // The sprite, or the picture's address.
};
PrizeIcon PrizeIconOf(const LotteryItem& item);

// The corner badge: hidden for 0, a sprite of its own for 1 and 2, and for any other value shown
// with the sprite that the view lays out (an empty `sprite`).
struct Badge {
  bool shown = false;
  std::string sprite;  // Empty: as laid out.
};
Badge BadgeOf(int tab);

}  // namespace meja::lottery
