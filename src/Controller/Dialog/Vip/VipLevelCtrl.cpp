/*
 * Applies a VIP record to the player, compares the new level with the earlier ones, and opens a
 * notice if it rose, fell or came back. The last announced fall is kept in PlayerCache, so the
 * same fall is not told twice, even after a restart.
 */
#include "Controller/Dialog/Vip/VipLevelCtrl.h"

#include "Common/Destinations/Store.h"
#include "Common/EventMessage.h"
#include "Common/PlayerCache.h"
#include "Controller/Dialog/Vip/VipCard.h"
#include "Host/Scene/Markup.h"
#include "Http/Data/GamePlayer.h"

namespace meja {
namespace {

using enum VipChange;

constexpr std::string_view kLastDowngrade = "LastDowngradeVipLv";

// `announced` is the last level announced as a downgrade, or else the highest.
std::optional<VipChange> ChangeOf(int level, int highest, int64_t announced) {
  // With highest 5, a drop to 4 is a Downgrade and 4 is stored. A further record at 4 announces
  // nothing, and a return to 5 is a Recover, because 4 is below the highest.
  if (highest < level) return Upgrade;
  if (level < announced) return Downgrade;
  if (level == highest && announced < highest) return Recover;
  return {};
}

std::string TitleOf(VipChange change) {
  if (change == Upgrade) return _txt("VIP升级");
  return _txt(change == Downgrade ? "VIP降级" : "VIP恢复");
}

std::string DowngradeText(const GamePlayer& player) {
  const std::string pattern = _txt(
      "[ffd488]尊敬的[ffffff]%s[-]，非常遗憾，由于您上个月未充值，您的VIP等级下降为"
      "[40c910]VIP%s[-]，不过不用担心哦，只要您本月充值任意金额，就能立刻恢复到"
      "[60b5d9]VIP%s[-][-]");
  return Format(pattern, EscapeMarkup(player.name), player.vipLv, player.vipMaxLv);
}

}  // namespace

void VipLevelCtrl::Show(const Json& record) {
  if (!ReadInteger(record["vip"])) return DoAction();
  // Read before UpdateVip overwrites it; otherwise a new highest level could not be told from a
  // regained one.
  const int highest = Player().vipMaxLv;
  Player().UpdateVip(record);
  Bus().Publish(EventMessage::Update_Player);

  const int level = Player().vipLv;
  const auto change = ChangeOf(level, highest, Cache().GetNumber(kLastDowngrade, highest));
  if (!change) return DoAction();
  // A rise or a recovery clears the stored level, so a later fall is announced afresh.
  Cache().SetValue(kLastDowngrade, change == Downgrade ? std::to_string(level) : "");
  New(*change);
}

void VipLevelCtrl::OnCreate() {
  const bool isDowngrade = request_ == Downgrade;
  view_.title.SetLabel(TitleOf(request_));
  view_.upgrade.SetActive(!isDowngrade);
  view_.downgrade.SetActive(isDowngrade);
  if (isDowngrade) view_.downgradeText.SetLabel(DowngradeText(Player()));
  // The card shows the highest level reached, so after a fall it shows what a top-up would bring
  // back.
  FillVipCard(view_.card, Player().vipMaxLv);
  AddClick(view_.btnOk, [this] { Dismiss(); });
  AddClick(view_.btnPay, [this] { OnPayClick(); });
}

void VipLevelCtrl::OnPayClick() {
  // Timed first, so that the store is up before the close runs the next queued action.
  DoLater(kWindowSeconds, [] { Navigate().Open(StoreScreen{PaymentScene::Store_VipDowngrade}); });
  Dismiss();
}

}  // namespace meja
