// A row of a list of players without seats, as a tournament's spectators and a hall's players
// without seats both come: from any message with the usual fields, drawn on a SpectatorRow.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Amount.h"
#include "Host/Scene/Node.h"

namespace meja {

struct SpectatorRow {
  template <class User>
  static SpectatorRow From(const User& user) {
    return {.uid = user.uid(),
            .userName = user.user_name(),
            .allMoney = Balance(user.all_momey()),
            .sex = user.sex(),
            .photo = user.photo(),
            .vipLv = user.vip_lvl()};
  }

  int64_t uid = 0;
  std::string userName = {};  // Not yet escaped for markup.
  int64_t allMoney = 0;
  int sex = 0;
  std::string photo = {};
  int vipLv = 0;  // Absent counts as 0.
};

// The player's own row stands out. A tap on a row opens that player's profile.
void ShowSpectatorRow(Scope& scope, Node row, const SpectatorRow& user, Color plainName);

}  // namespace meja
