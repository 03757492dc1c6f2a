/*
 * Pure functions from a room's values or an amount to a skin, a place or a sprite name. They keep
 * no state, and numbers out of range get a defined result.
 */
#include "GamePoker/TableLook.h"

#include <algorithm>

namespace meja::poker {

Skin SkinOf(const RoomValues& room) {
  constexpr Skin kLevels[] = {{"GamePokerLowView", "#b23a48", TextKey{"初级场"}},
                              {"GamePokerMiddleView", "#c9722b", TextKey{"中级场"}},
                              {"GamePokerHighView", "#27336e", TextKey{"高级场"}}};
  const bool isNamed = room.gameLv >= 1 && room.gameLv <= std::ssize(kLevels);
  // Levels 1 to 3 pick their own row; any other borrows the first row's look, without its name. A
  // match game then changes the scene alone.
  Skin skin = kLevels[isNamed ? room.gameLv - 1 : 0];
  if (!isNamed) skin.levelName = {};
  if (MatchGame(room.gameId)) skin.scene = "GamePokerSngView";
  return skin;
}

std::span<const int> IdlePlaces(int seatCount) {
  constexpr int kPlaces = 9;
  // Static because the returned span points into it. Six seats leave three places idle: 4, 6 and
  // 3.
  static constexpr int kFirstToGo[] = {4, 6, 3, 8, 1, 7, 2};
  const int seats = std::clamp<int>(seatCount, kPlaces - std::ssize(kFirstToGo), kPlaces);
  return std::span(kFirstToGo).first(kPlaces - seats);
}

Vec2 PondPlace(int pond, int pondCount) {
  constexpr int kLongestRow = 3;
  constexpr Vec2 kRowCentre{0, 113};
  constexpr Vec2 kRowStep{108, 0};
  constexpr Vec2 kSides[kMostPonds - kLongestRow] = {
      {-260, 56}, {-260, 25}, {-260, -6}, {264, 55}, {264, 25}};
  if (pond < 0 || pond >= kMostPonds) return {};
  if (pond >= kLongestRow) return kSides[pond - kLongestRow];
  // Two pots lie at x = -54 and 54, three at -108, 0 and 108. From the fourth on, pots go to the
  // sides and the row stays put.
  return kRowCentre + kRowStep * (pond - (std::min(pondCount, kLongestRow) - 1) / 2.0);
}

// With a big blind of 100, an amount of 800 is still chip_1 and 801 is chip_2; 2701 is the first
// chip_3. Amounts of 0 or less give chip_1.
std::string ChipSprite(int64_t amount, int64_t bigBlind) {
  constexpr int kColours = 5;
  // Colour n begins above n³ big blinds. Dividing cannot overflow.
  int colour = amount > 0 ? kColours : 1;
  while (colour > 1 && (amount - 1) / (colour * colour * colour) < bigBlind) --colour;
  return Format("chip_%d", colour);
}

}  // namespace meja::poker
