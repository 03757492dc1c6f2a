/*
 * Plays the table's clips on nodes that the constructor finds once and keeps by screen place.
 * Callers name server seats, which PlaceOf turns into places, and a seat without a place plays
 * nothing. Guns, holes and the baseball hide when their clips end, while bursts and labels stay
 * until Reset.
 */
#include "GameSusun/EffectControl.h"

#include <cmath>
#include <numbers>

#include "Common/SoundName.h"
#include "GameBase/TurnTable/SeatControl.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Data/GameConfig.h"

namespace meja::susun {
namespace {

constexpr std::string_view kGunClip = "Gun_Animation1";
constexpr std::string_view kHoleClip = "Gunhole_Animation";
constexpr std::string_view kBaseballClip = "Baseball_Animation";
constexpr std::string_view kBurstClip = "card_explode_animation";
constexpr std::string_view kLabelClip = "explode";
constexpr double kMirrored = 180;

}  // namespace

EffectControl::EffectControl(TableCtrl& table, Node layer, SeatControl& seats)
    : TableControl(table), seats_(seats), baseball_(layer.Child("BaseballEffect")) {
  for (int place = 0; place < kPlaceCount; ++place) {
    guns_[place] = layer.Child(Format("GunsEffect/Gun_%d", place));
    // Read before any clip has played, so aiming rests on the guns' starting positions even if a
    // clip moves them.
    gunPositions_[place] = guns_[place].Position();
    holes_[place] = layer.Child(Format("GunsHoleEffect/GunsHoleEffect_%d", place));
    bursts_[place] = layer.Child(Format("CardExplodeEffect/CardExplodeEffect_%d", place));
    labels_[place] = layer.Child(Format("ExplodeEffect/ExplodeEffect_%d", place));
  }
  Reset();
}

std::optional<int> EffectControl::PlaceOf(int seatId) const {
  const SeatPlace* seat = seats_.GetPlayerSeat(seatId);
  // Keeps the index within the arrays, which hold kPlaceCount nodes each.
  if (!seat || seat->index() >= kPlaceCount) return {};
  return seat->index();
}

EffectControl::Aim EffectControl::AimAt(Vec2 shooter, Vec2 victim) {
  const double dx = victim.x - shooter.x;
  const double dy = victim.y - shooter.y;
  // The angle is measured from straight up, 0 to 90, and the next line extends it to 180 for a
  // victim below. From (0, 0) to (100, 100) it is 45, giving -45 unmirrored; to (-100, -100) it is
  // 135, giving 135 mirrored. A victim straight above or below counts as mirrored.
  double z = std::atan2(std::abs(dx), std::abs(dy)) * 180 / std::numbers::pi;
  if (dy < 0) z = 180 - z;
  return dx > 0 ? Aim{.rotation = -z, .mirrored = false} : Aim{.rotation = z, .mirrored = true};
}

void EffectControl::PlayShootEffect(int shooterSeat, int victimSeat) {
  const std::optional<int> shooter = PlaceOf(shooterSeat);
  const std::optional<int> victim = PlaceOf(victimSeat);
  // Two equal places would leave no direction to aim in.
  if (!shooter || !victim || shooter == victim) return;
  const Node gun = guns_[*shooter];
  const Aim aim = AimAt(gunPositions_[*shooter], gunPositions_[*victim]);
  gun.SetRotation(aim.rotation);
  gun.SetFlip({0, aim.mirrored ? kMirrored : 0});
  gun.PlayAnimation(kGunClip).Then(scope(), [gun] { gun.SetActive(false); });
  soundMgr().PlayEffect(SoundName::SusunShot);
  const Node hole = holes_[*victim];
  hole.PlayAnimation(kHoleClip).Then(scope(), [hole] { hole.SetActive(false); });
}

void EffectControl::PlayAllShootEffect() {
  soundMgr().PlayEffect(SoundName::SusunAllShot);
  baseball_.PlayAnimation(kBaseballClip).Then(scope(), [this] { baseball_.SetActive(false); });
}

void EffectControl::PlayBustEffect(int seatId) {
  const std::optional<int> place = PlaceOf(seatId);
  if (!place) return;
  bursts_[*place].PlayAnimation(kBurstClip);
  const Node label = labels_[*place];
  // The delayed label waits in explosions_, apart from the control's own scope, so that Reset can
  // cancel it alone.
  explosions_.After(kExplodeLabelAfter, [label] {
    label.Child("txt").SetSprite("card_explode_" + Config().languageName);
    label.PlayAnimation(kLabelClip);
  });
}

void EffectControl::Reset() {
  // Cleared first: a label still waiting out its 1.3 seconds would otherwise appear on the table
  // after it was reset.
  explosions_.Clear();
  for (int place = 0; place < kPlaceCount; ++place) {
    guns_[place].StopAnimation(kGunClip);
    guns_[place].SetActive(false);
    holes_[place].StopAnimation(kHoleClip);
    holes_[place].SetActive(false);
    bursts_[place].StopAnimation(kBurstClip);
    bursts_[place].SetActive(false);
    labels_[place].StopAnimation(kLabelClip);
    labels_[place].SetActive(false);
  }
  baseball_.StopAnimation(kBaseballClip);
  baseball_.SetActive(false);
}

}  // namespace meja::susun
