/*
 * Finds or creates one frame under a photo, then sets its sprite by level and its glow for the top
 * level.
 */
#include "Controller/VipCtrl.h"

#include <algorithm>
#include <cmath>

#include "Host/Scene/ViewManager.h"
#include "Http/Data/VipConfig.h"

namespace meja::VipCtrl {
namespace {

constexpr std::string_view kFrame = "VipFrame";
constexpr double kFramePercent = 112;
constexpr double kGlowPercent = 134;

// Sizes are rounded down to whole units: a photo 95 wide at 112 percent gives 10640 / 100 = 106.4,
// so 106.
void FitAround(Node widget, Node photo, double percent) {
  const Vec2 size = photo.Size() * percent;
  widget.SetSize({std::floor(size.x / 100), std::floor(size.y / 100)});
  widget.SetLocalPosition({});
}

}  // namespace

void SetVipFrame(Node photo, int level) {
  Node frame = photo.Find(kFrame);
  if (level <= 0) return frame.SetActive(false);
  // The frame is created as a child of the photo, so a later call finds it again instead of
  // stacking a second one. Its size is set at creation only, while the glow is fitted on each call
  // that shows the frame.
  if (!frame) {
    frame = viewMgr().CreatePrefab(kFrame, photo);
    FitAround(frame, photo, kFramePercent);
  }
  // A peer may claim any level.
  frame.SetSprite("vip" + std::to_string(std::min(level, VipConfig::MaxLevel)));
  frame.SetActive(true);

  const Node glow = frame.Child("VipEffect");
  FitAround(glow, photo, kGlowPercent);
  glow.SetActive(level >= VipConfig::MaxLevel);
}

}  // namespace meja::VipCtrl
