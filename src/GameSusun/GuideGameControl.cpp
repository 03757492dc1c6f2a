/*
 * Shows a tip box once and notes this in the player cache: New stores the key's own name as the
 * value, and IsOpenGuide is true as long as anything else is read back.
 */
#include "GameSusun/GuideGameControl.h"

#include "Common/Functions.h"
#include "Common/PlayerCache.h"

namespace meja::susun {

GuideGameControl::GuideGameControl(Scope& owner, Node box)
    : box_(box), tips_(box.Child("GuideTips")), waiting_(owner) {
  box_.SetActive(false);
}

bool GuideGameControl::IsOpenGuide() { return Cache().GetValue(kGuideGameKey) != kGuideGameKey; }

void GuideGameControl::New() {
  if (isOpen_) return;
  isOpen_ = true;
  box_.SetActive(true);
  tips_.Child("Label").SetLabel(_txt("Tips:点击理牌器可快速获得摆牌效果"));
  Cache().SetValue(kGuideGameKey, std::string(kGuideGameKey));
  waiting_.After(kTweenAfter, [this] { tips_.PlayTween(); });
}

void GuideGameControl::Close() {
  if (!isOpen_) return;
  isOpen_ = false;
  // A Close within the first second drops the waiting tween, which would otherwise start on a
  // hidden box.
  waiting_.Clear();
  tips_.StopTween();
  box_.SetActive(false);
}

}  // namespace meja::susun
