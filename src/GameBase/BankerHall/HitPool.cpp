/*
 * Fills the pool page from a PoolPage and drives the rolling counter. The page functions keep no
 * state and write to the widgets they are handed. The counter holds the amount now on display in
 * value_, and its two scopes keep the running count and the light timer apart, so that one can be
 * ended without the other.
 */
#include "GameBase/BankerHall/HitPool.h"

#include <algorithm>

#include "Common/Functions.h"
#include "Controller/PlayerBadge.h"
#include "Host/Runtime/Client.h"
#include "Host/Runtime/Random.h"
#include "Host/Scene/Markup.h"

namespace meja {
namespace {

constexpr auto kRulesText =
    "1.当开牌区域的牌型为特殊牌型，则该区域为中奖区域\n2.该区域的所有玩家平分一定比例奖金\n3."
    "抽取玩家盈利的%s%%作为服务费，%s%%进入彩金池\n4.奖金发放比例：";
constexpr int64_t kStepsToCount = 10;
constexpr double kStepSeconds = 0.01;
constexpr double kLightSeconds = 1;

}  // namespace

std::string_view PoolRulesKey() { return kRulesText; }

// The text is looked up before the numbers go in, so a translation must keep both %s places, fee
// first and share second. Where the server sent neither, they read 4 and 2.
std::string PoolRulesText(const PoolPage& page) {
  return Format(_txt(kRulesText), page.Fee(), page.Share());
}

void ShowPoolPage(const PoolPageWidgets& widgets, const PoolPage& page) {
  widgets.instructions.SetLabel(PoolRulesText(page));
  for (const Node& slot : widgets.ratioSlots) slot.SetActive(false);
  // The shorter list sets the limit: 6 ratios on 4 slots show the first 4, and 2 ratios leave two
  // slots hidden. ratioLabels must be at least as long as ratioSlots, as it is indexed without a
  // check.
  const int ratios = static_cast<int>(std::min(page.ratios.size(), widgets.ratioSlots.size()));
  for (int index = 0; index < ratios; ++index) {
    widgets.ratioSlots[index].SetActive(true);
    widgets.ratioLabels[index].SetLabel(Format("%s%%", page.ratios[index]));
  }
  const bool hasWinners = !page.winners.empty();
  widgets.winnersRoot.SetActive(hasWinners);
  widgets.notRecord.SetActive(!hasWinners);
  if (!hasWinners) return;
  for (const Node& slot : widgets.winners) slot.SetActive(false);
  const int winners = static_cast<int>(std::min(page.winners.size(), widgets.winners.size()));
  for (int index = 0; index < winners; ++index) {
    const Node slot = widgets.winners[index];
    const PoolWinner& winner = page.winners[index];
    // Escaped so that markup characters in a name show as text instead of styling the label.
    slot.Child("name").SetLabel(EscapeMarkup(winner.player.GetShortName()));
    slot.Child("money").SetLabel(numberFormat(winner.money));
    ShowPlayerPhoto(slot.Child("PlayerHead"), winner.player.sex, winner.player.avatar,
                    winner.player.vipLv);
    slot.SetActive(true);
  }
}

HitPoolCounter::HitPoolCounter(Scope& scope, Node counter)
    : button_(counter),
      label_(button_.Child("hitLabel")),
      lights_{button_.Child("hitLight1"), button_.Child("hitLight2")},
      counting_(scope),
      lighting_(scope) {
  for (const Node& light : lights_) light.SetActive(false);
  Show(0);
}

void HitPoolCounter::Show(int64_t value) {
  value_ = value;
  // A rolling jackpot reads best with its digits grouped as every amount of the house.
  label_.SetLabel(numberFormat(value));
}

void HitPoolCounter::InitHitPool(int64_t amount) {
  // A count still running would roll the label on to its old target.
  counting_.Clear();
  Show(Amount(amount));
}

void HitPoolCounter::SetHitPoolChips(int64_t amount) {
  amount = Amount(amount);
  if (amount == value_) return;
  counting_.Clear();
  if (amount < value_) FlashLights();
  counting_.Run(Count(amount));
}

// Steps are random, from 1 to a tenth of the distance rounded up: a distance of 95 gives steps of
// 1 to 10, a distance of 3 steps of 1. A distance of 0 would make `most` 0, but then the loop does
// not run and nothing is divided by it.
Task HitPoolCounter::Count(int64_t target) {
  const int64_t distance = target > value_ ? target - value_ : value_ - target;
  const auto most = static_cast<uint64_t>((distance + kStepsToCount - 1) / kStepsToCount);
  while (value_ != target) {
    const auto step = static_cast<int64_t>(1 + Module<Random>().Next() % most);
    // The clamp makes the last step land exactly on the target, which the loop needs in order to
    // end.
    Show(target > value_ ? std::min(target, value_ + step) : std::max(target, value_ - step));
    co_await Seconds(kStepSeconds);
  }
}

void HitPoolCounter::FlashLights() {
  // Drops the switch-off of an earlier flash, which would otherwise cut this one short.
  lighting_.Clear();
  for (const Node& light : lights_) light.PlayAnimation("light");
  lighting_.After(kLightSeconds, [this] {
    for (const Node& light : lights_) {
      light.StopAnimation("light");
      light.SetActive(false);
    }
  });
}

}  // namespace meja
