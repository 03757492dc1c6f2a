// A gift of the mall, on sale or owned, and whom it would go to.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Host/Runtime/Json.h"

namespace meja {

inline constexpr std::string_view kDefaultGiftSprite = "gift_default";

struct MallGift {
  static MallGift Read(const Json& entry);

  bool IsOwned() const { return !price; }
  bool IsWorn() const;
  // As markup: how long a bought gift lasts, or what is left of an owned one.
  std::string Validity() const;

  int64_t id = 0;
  std::string name;
  Json icon;  // Text or a number; it goes on to the other players as it came.
  std::optional<int64_t> price;
  int exdays = 0;  // 0 is for good.
  std::string exdesc;
  std::optional<std::string> tab;  // Names the tag in the cell's corner.
};

struct GiftReceiver {
  int64_t playerId = 0;
  std::optional<int> seatId = {};  // None in the lobby.
};

// Makes it the signed-in player's worn gift.
void SetWornGift(std::optional<int64_t> id, const Json& icon);

}  // namespace meja
