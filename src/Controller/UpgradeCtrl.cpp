/*
 * Applies a level-up to the player as soon as the push arrives, but keeps the box waiting in
 * armed_ until PlayUpgradeRewardEffect opens it. The box opens on the level below the new one,
 * rolls up to the new level once it is shown, and closes by itself after kStaySeconds.
 */
#include "Controller/UpgradeCtrl.h"

#include <algorithm>

#include "Common/Amount.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Data/LevelTable.h"

namespace meja {
namespace {

constexpr double kStaySeconds = 3.5;

constexpr Vec2 kRoll{0, 15};
constexpr double kRollOutSeconds = 0.2;
constexpr double kFadedAlpha = 0.5;
constexpr double kFadeOutSeconds = 0.3;
constexpr double kRollInSeconds = 0.1;
constexpr double kFadeInSeconds = 0.2;

}  // namespace

void UpgradeCtrl::RegisterAction(const Json& push) {
  // The level is held within 1 and kMaxPlayerLevel, with the player's present level as the
  // fallback.
  const LevelUp levelUp{.level = std::clamp(push["level"].Int(Player().level), 1, kMaxPlayerLevel),
                        .addMoney = ReadAmount(push["addMoney"], 0)};
  Player().level = levelUp.level;
  Player().UpdateMoney(push["money"]);
  Bus().Publish(EventMessage::Update_Player);
  armed_ = levelUp;
}

void UpgradeCtrl::PlayUpgradeRewardEffect() {
  // The exchange empties armed_ before the box opens, so a second call without a new push opens
  // nothing.
  if (const auto levelUp = std::exchange(armed_, std::nullopt)) New(*levelUp);
}

void UpgradeCtrl::OnCreate() {
  // A rise to level 8 opens on "Lv.7"; RollLevel then brings in "Lv.8".
  ShowLevel(request_.level - 1);
  view_.lbGold.SetLabel("+ " + numberFormat(request_.addMoney));
  view_.title.SetSprite("upgrade_" + Config().languageName);
  DoLater(kStaySeconds, [this] { Close(); });
}

void UpgradeCtrl::OnShown() {
  view_.goldFall.PlayParticle();
  view_.title.PlayAnimation("flowLight");
  opening().Run(RollLevel());
}

Task UpgradeCtrl::RollLevel() {
  const Node label = view_.lbLevel;
  const Vec2 place = label.LocalPosition();
  label.Move(kRollOutSeconds, place + kRoll);
  // Only the fade is awaited. At 0.3 seconds it outlasts the 0.2 second move, so the label has
  // stopped 15 above its place before the text changes and it jumps to 15 below.
  co_await label.Alpha(kFadeOutSeconds, kFadedAlpha);
  ShowLevel(request_.level);
  label.SetLocalPosition(place - kRoll);
  label.Move(kRollInSeconds, place);
  label.Alpha(kFadeInSeconds, 1);
}

void UpgradeCtrl::ShowLevel(int level) const { view_.lbLevel.SetLabel(Format("Lv.%d", level)); }

}  // namespace meja
