/*
 * Draws the player's photo in a level's frame and fills a card with the friend limit, frame and
 * gold bonus that VipConfig gives for that level.
 */
#include "Controller/Dialog/Vip/VipCard.h"

#include "Common/Functions.h"
#include "Controller/VipCtrl.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Data/VipConfig.h"

namespace meja {

void ShowVipPhoto(Node photo, int level) {
  photo.SetUserPhoto(Player().sex, Player().avatar);
  VipCtrl::SetVipFrame(photo, level);
}

void FillVipCard(Node card, int level) {
  const VipLevel& perks = VipConfig::GetLevel(level);
  card.Set("level", level);
  ShowVipPhoto(card.Child("Photo"), level);
  card.Child("Friends").SetLabel(Format(_txt("好友数量上限增加至%s"), perks.maxFriends));
  card.Child("Frame").SetLabel(Format(_txt("VIP%s专属头像框和红名特权"), level));
  const Node bonus = card.Child("GoldBonus");
  bonus.SetLabel(Format(_txt("商城购买金币赠送%s%%"), perks.goldPercent));
  // A level without a gold bonus hides the line, which would otherwise promise 0%.
  bonus.SetActive(perks.goldPercent > 0);
}

}  // namespace meja
