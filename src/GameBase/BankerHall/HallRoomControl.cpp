/*
 * Shows the room id and the phase prompt, and counts the phase down. SetPromptLabel sets the text
 * and the seconds, and one repeating step takes the elapsed time off them and rewrites the label.
 * The flicker and the limit notice play over the same label without stopping the count.
 */
#include "GameBase/BankerHall/HallRoomControl.h"

#include <cmath>

#include "Common/SoundName.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Data/GameConfig.h"

namespace meja {
namespace {

constexpr Color kNormalTint{1, 1, 1, 1};
constexpr Color kFlickerTint{1, 1, 0, 1};
constexpr double kFlickerSeconds = 0.8;
// The betting phase's last seconds sound once, as the count passes into them.
constexpr double kWarningFrom = 4;
constexpr double kWarningTo = 3;

TextKey PhaseText(const HallPromptRules& rules, HallPhase phase, bool isBanker) {
  switch (phase) {
    case HallPhase::Dealing:
      return rules.dealing;
    case HallPhase::Betting:
      return isBanker ? TextKey{"闲家下注"} : TextKey{"请下注"};
    case HallPhase::Settling:
      return TextKey{"正在结算"};
    case HallPhase::AboutToStart:
      break;
  }
  return TextKey{"即将开始"};
}

}  // namespace

HallRoomControl::HallRoomControl(TableCtrl& table, Node layer, std::function<bool()> isBanker,
                                 HallPromptRules rules)
    : TableControl(table),
      isBanker_(std::move(isBanker)),
      rules_(rules),
      tableInfo_(layer.Find("TableInfo")),
      prompt_(layer.Child("PromptLabel")),
      notice_(layer.Find("PromptLabel1")) {
  notice_.SetActive(false);
}

void HallRoomControl::SetTableInfo() {
  tableInfo_.SetLabel(Format(_txt("房间ID:%s"), Config().roomId));
}

void HallRoomControl::SetPromptLabel(HallPhase phase, double seconds) {
  count_ = seconds;
  phase_ = phase;
  // The banker is asked for here only, so a change of banker shows at the next call.
  text_ = _txt(PhaseText(rules_, phase, isBanker_()));
  prompt_.SetLabel(text_);
  // The step is registered once and serves every later phase; a second one would take the elapsed
  // time off twice.
  if (std::exchange(isCounting_, true)) return;
  scope().Every(0, [this](double elapsed) { UpdatePromptLabel(elapsed); });
}

void HallRoomControl::UpdatePromptLabel(double elapsed) {
  if (count_ <= 0) return;
  count_ -= elapsed;
  // The label is not rewritten once the count runs out. From 5 seconds, 4.5 left reads ":4s" and
  // 0.3 left reads ":0s", which then stays until the next phase.
  if (count_ <= 0) return;
  prompt_.SetLabel(text_ + Format(":%ss", static_cast<int64_t>(std::floor(count_))));
  // At 4 or more the warning is armed again. A step from 4.02 to 3.99 sounds it, and the next at
  // 3.96 does not. A step from 4.2 straight to 2.9 misses the window and stays silent.
  if (count_ >= kWarningFrom) hasWarned_ = false;
  if (rules_.warnsLastSeconds && phase_ == HallPhase::Betting && count_ > kWarningTo &&
      count_ <= kWarningFrom && !std::exchange(hasWarned_, true)) {
    soundMgr().PlayEffect(SoundName::Countdown2);
  }
}

void HallRoomControl::FlickerPromptLabel() {
  // A tap during a flicker is ignored, so it neither restarts nor prolongs it.
  if (std::exchange(isFlickering_, true)) return;
  prompt_.PlayTween();
  prompt_.SetColor(kFlickerTint);
  scope().After(kFlickerSeconds, [this] { EndFlicker(); });
}

void HallRoomControl::ChangePromptLabel() {
  if (!notice_) return;
  // The prompt is made transparent, not inactive, while its count and text go on underneath. It
  // comes back when "fade" ends, which also stops "rise".
  prompt_.SetAlpha(0);
  notice_.SetActive(true);
  notice_.PlayAnimation("rise");
  notice_.PlayAnimation("fade").Then(scope(), [this] {
    notice_.StopAnimation("rise");
    notice_.SetActive(false);
    prompt_.SetAlpha(1);
  });
}

void HallRoomControl::EndFlicker() {
  prompt_.StopTween();
  prompt_.SetColor(kNormalTint);
  isFlickering_ = false;
}

}  // namespace meja
