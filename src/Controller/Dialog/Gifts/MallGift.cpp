/*
 * Reads gifts and tells whether one is worn by comparing its id with the player's worn gift id,
 * which SetWornGift replaces together with the icon.
 */
#include "Controller/Dialog/Gifts/MallGift.h"

#include "Common/Amount.h"
#include "Common/Functions.h"
#include "Host/Scene/Markup.h"
#include "Http/Data/GamePlayer.h"

namespace meja {

MallGift MallGift::Read(const Json& entry) {
  return {.id = entry["id"].Int64(),
          .name = entry["name"].Text(),
          .icon = entry["icon"],
          .price = ReadAmount(entry["price"]),
          .exdays = entry["exdays"].Int(),
          .exdesc = entry["exdesc"].Text(),
          .tab = entry.Has("tab") ? std::optional(entry["tab"].Text()) : std::nullopt};
}

bool MallGift::IsWorn() const { return Player().giftId == id; }

std::string MallGift::Validity() const {
  if (IsOwned()) return EscapeMarkup(exdesc);
  // 0 gives the permanent text, 7 gives "7天".
  return exdays == 0 ? _txt("永久") : Format(_txt("%s天"), exdays);
}

void SetWornGift(std::optional<int64_t> id, const Json& icon) {
  Player().giftId = id;
  Player().giftIcon = icon.Text();
}

}  // namespace meja
