/*
 * Flies pooled pictures over the table. StartPlayProp spaces out the throws of a series, each a
 * Fly task of its own that takes a sprite, moves it, plays the hit and gives it back. The tasks
 * and the friend icon's callback are bound to scope().
 */
#include "GameBase/PropFlights.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Controller/Dialog/Room/TableTalk.h"
#include "Host/Scene/GameManager.h"
#include "Host/Scene/SoundManager.h"

namespace meja {
namespace {

constexpr std::string_view kProps = "Props";
constexpr std::string_view kUserIcons = "UserIcons";

constexpr double kSeriesStepSeconds = 0.5;
constexpr double kKnifeAimSeconds = 1;
constexpr double kRocketAimSeconds = 1.5;
constexpr double kThrowSeconds = 0.8;
constexpr double kShotSeconds = 0.4;
constexpr double kThrowSpin = 360;
constexpr double kLingerSeconds = 0.6;
constexpr double kFadeSeconds = 0.5;
constexpr double kFriendFlightSeconds = 2.5;

// Where the pictures point, in degrees anticlockwise from the right.
constexpr double kKnifeHeading = -45;
constexpr double kRocketHeading = 45;

double Heading(Vec2 way) { return std::atan2(way.y, way.x) * 180 / std::numbers::pi; }

Task AimAndShoot(Node prop, Vec2 to, double aimSeconds, double pictureHeading) {
  // For a target straight to the right the heading is 0, so the knife, drawn at -45, turns to 0 -
  // (-45) = 45 degrees. The position is read here, so the prop has to be placed before the call.
  const double turn = Heading(to - prop.Position()) - pictureHeading;
  co_await prop.Rotation(aimSeconds, turn).Ease(Easing::OutBack);
  co_await prop.MoveWorld(kShotSeconds, to).Ease(Easing::InQuad);
}

Task Throw(Node prop, Vec2 to) {
  // Not awaited: the spin lasts as long as the move and runs beside it.
  prop.Rotation(kThrowSeconds, kThrowSpin);
  co_await prop.MoveWorld(kThrowSeconds, to).Ease(Easing::InOutQuad);
}

}  // namespace

PropFlights::PropFlights(TableCtrl& table, Node layer) : TableControl(table), layer_(layer) {
  gameMgr().CreatePool(kUserIcons, /*initial=*/20, /*maximum=*/200, "UserIcon");
  gameMgr().CreatePool(kProps, /*initial=*/30, /*maximum=*/200, "PropAnimat");
}

void PropFlights::StartPlayProp(int propId, Vec2 from, Vec2 to, int count) {
  if (!IsProp(propId)) return;
  for (int i = 0; i < std::min(count, kPropCounts.back()); ++i) {
    // Three throws start at 0, 0.5 and 1 second, whether or not the one before has landed. A count
    // of zero or less starts none.
    scope().After(i * kSeriesStepSeconds, [=, this] { scope().Run(Fly(propId, from, to)); });
  }
}

Task PropFlights::Fly(int propId, Vec2 from, Vec2 to) {
  const Node prop = GetPool(kProps, layer_);
  prop.SetSprite(PropSprite(propId));
  prop.SetPosition(from);
  if (propId == kPropKnife) {
    co_await AimAndShoot(prop, to, kKnifeAimSeconds, kKnifeHeading);
  } else if (propId == kPropRocket) {
    co_await AimAndShoot(prop, to, kRocketAimSeconds, kRocketHeading);
  } else {
    co_await Throw(prop, to);
  }

  soundMgr().PlayEffect(PropSound(propId));
  // Ends any turn still running, so that the hit picture stands upright at the target.
  prop.KillTweens();
  prop.SetRotation(0);
  prop.SetSprite(PropHitSprite(propId));
  co_await prop.PlayFrame();
  // A VIP prop goes back to the pool as soon as its frames have played; the others linger for 0.6
  // seconds, then fade for 0.5.
  if (!IsVipProp(propId)) co_await prop.Alpha(kFadeSeconds, 0).Delay(kLingerSeconds);
  ReleasePool(prop);
}

void PropFlights::ShowAddFriendAnim(Vec2 from, Vec2 to) {
  const Node icon = GetPool(kUserIcons, layer_);
  icon.SetPosition(from);
  icon.MoveWorld(kFriendFlightSeconds, to).Ease(Easing::OutCubic).Then(scope(), [this, icon] {
    ReleasePool(icon);
  });
}

}  // namespace meja
