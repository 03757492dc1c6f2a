/*
 * Fills one row with a player's name, money, sex and photo by way of the badge functions, and
 * opens the profile on a tap.
 */
#include "Controller/SpectatorRow.h"

#include "Common/Functions.h"
#include "Controller/PlayerBadge.h"
#include "Http/Data/GamePlayer.h"

namespace meja {

void ShowSpectatorRow(Scope& scope, Node row, const SpectatorRow& user, Color plainName) {
  row.SetSprite(user.uid == Player().playerId ? "noseat_itembg1" : "noseat_itembg2");
  ShowPlayerName(row.Child("PlayerName"), user.userName, user.vipLv, plainName);
  row.Child("MoneyLabel").SetLabel(numberFormat(user.allMoney));
  ShowPlayerSex(row.Child("Sex"), user.sex);
  ShowPlayerPhoto(row.Child("PlayerPhoto"), user.sex, user.photo, user.vipLv);
  // The id is copied, since `user` is a reference that may be gone by the time of the tap.
  row.AddClick(scope, [uid = user.uid] { OpenProfile(uid); });
}

}  // namespace meja
