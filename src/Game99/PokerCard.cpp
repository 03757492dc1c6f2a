/*
 * Moves one pooled tile through its life: dealt from the heap, opened, slid to another place, then
 * folded or released. Unopened tiles of other players rest in a fan, while the player's own lie in
 * a row. Deal and Open are tasks that the hand runs in the tile's motion scope, so clearing that
 * scope stops them. FoldCard and Release both clear it before they let the sprite go.
 */
#include "Game99/PokerCard.h"

#include <cmath>
#include <numbers>

#include "Common/SoundName.h"
#include "Game99/Pairs.h"
#include "GameBase/DominoTile.h"
#include "Host/Scene/GameManager.h"
#include "Host/Scene/SoundManager.h"

namespace meja::game99 {
namespace {

constexpr auto kPool = "QiuQiuPoker";
constexpr int kTilesInASet = 28;
constexpr int kMostIdle = 50;

constexpr double kClosedScale = 0.48;
constexpr double kOpenScale = 0.64;
// The gap between the pairs is wider than that inside a pair.
constexpr double kRowX[kHandSize] = {-97, -35, 35, 97};
constexpr double kFanRadius = 90;
constexpr double kFanStep = 11;
constexpr Vec2 kEdgeOn{0, 90};

constexpr double kDealSeconds = 0.6;
constexpr double kHalfFlipSeconds = 0.3;
constexpr double kCollectSeconds = 0.4;
constexpr double kCollectedSeconds = 0.5;
constexpr double kSpreadSeconds = 0.5;
constexpr double kSwapSeconds = 0.2;
constexpr double kFoldSeconds = 0.3;
constexpr double kFoldGap = 0.1;
constexpr double kOwnFoldGap = 0.05;

}  // namespace

PokerCard::PokerCard(TableControl& owner, Node hand, int place, int code, bool isOwn)
    : owner_(owner), place_(place), code_(code), isOwn_(isOwn) {
  gameMgr().CreatePool(kPool, kTilesInASet, kMostIdle, "QiuQiuCard");
  sprite_ = owner.GetPool(kPool, hand);
  sprite_.SetScale(kClosedScale);
  sprite_.SetDepth(place + 1);
}

bool PokerCard::IsKnown() const { return DecodeTile(code_).has_value(); }

// Other players' rows shrink with their tiles: place 0 lies at -97 for the player's own hand and
// at -97 * 0.64 = -62.08 for the rest.
Vec2 PokerCard::RowPoint() const { return {kRowX[place_] * (isOwn_ ? 1 : kOpenScale), 0}; }

// Fans the tiles evenly about the middle: places 0 to 3 get 16.5, 5.5, -5.5 and -16.5 degrees.
double PokerCard::RestingAngle() const {
  return isOwn_ ? 0 : ((kHandSize - 1) / 2.0 - place_) * kFanStep;
}

Vec2 PokerCard::RestingPoint() const {
  if (isOwn_) return RowPoint();
  const double angle = RestingAngle() * std::numbers::pi / 180;
  return Vec2{-std::sin(angle), std::cos(angle) - 1} * kFanRadius;
}

void PokerCard::Rest() const {
  sprite_.SetLocalPosition(RestingPoint());
  sprite_.SetRotation(RestingAngle());
}

Task PokerCard::Deal(Vec2 heap) {
  soundMgr().PlayEffect(SoundName::PokerDeal);
  sprite_.SetPosition(heap);
  // Not awaited, so the tile turns while it flies; both take the same time.
  sprite_.Rotation(kDealSeconds, RestingAngle());
  co_await sprite_.Move(kDealSeconds, RestingPoint());
}

Task PokerCard::Open() {
  soundMgr().PlayEffect(SoundName::PokerOpen);
  if (isOwn_) {
    sprite_.SetScale(1);
    co_await sprite_.Flip(kHalfFlipSeconds, kEdgeOn);
    // The face changes while the tile stands edge-on, so the swap cannot be seen.
    ShowTile(sprite_, code_);
    co_await sprite_.Flip(kHalfFlipSeconds, Vec2());
    co_return;
  }
  sprite_.Move(kCollectSeconds, {});
  sprite_.Rotation(kCollectSeconds, 0);
  // Slightly longer than the 0.4 seconds of gathering, so the faces change once the tiles lie
  // stacked at the centre.
  co_await Seconds(kCollectedSeconds);
  ShowTile(sprite_, code_);
  sprite_.SetScale(kOpenScale);
  co_await sprite_.Move(kSpreadSeconds, RowPoint());
}

void PokerCard::MoveTo(int place) {
  place_ = place;
  sprite_.SetDepth(place + 1);
  sprite_.Move(kSwapSeconds, RowPoint());
}

void PokerCard::FoldCard(Vec2 dealer) {
  // A deal or an opening may still be running. If it went on, it would move the tile again or turn
  // up its face, so the task and the tweens end first, and a half-finished flip is undone.
  motion_.Clear();
  sprite_.KillTweens();
  sprite_.SetFlip({});
  sprite_.SetScale(kClosedScale);
  ShowTile(sprite_, kHiddenTile);
  sprite_.MoveWorld(kFoldSeconds, dealer)
      .Delay((place_ + 1) * (isOwn_ ? kOwnFoldGap : kFoldGap))
      .Then(motion_, [this] { Release(); });
}

void PokerCard::Release() {
  motion_.Clear();
  // Emptying sprite_ leaves this object without a hold on a node that the pool may hand to another
  // tile.
  owner_.ReleasePool(std::exchange(sprite_, {}));
}

}  // namespace meja::game99
