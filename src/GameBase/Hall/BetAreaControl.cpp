/*
 * Turns a tap on an area into an outcome for `tapped_`, and hands bets and synced amounts to the
 * chips control. A tap moves no chip by itself; the bet flies when PlayOwnBet or PlayBet is
 * called. Area ids start at 1 and index `areas_` at one less, and an id without an area is
 * skipped, with neither chip nor sound.
 */
#include "GameBase/Hall/BetAreaControl.h"

#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Data/GameConfig.h"

namespace meja {
namespace {

// Every third refused tap offers the quick pay.
constexpr int kRefusalsBeforeOffer = 2;

}  // namespace

BetAreaControl::BetAreaControl(TableCtrl& table, Node layer, AreaChipsControl& chips,
                               BetControl& selector, const AreaBetRules& rules,
                               std::function<bool()> mayBet,
                               std::function<void(const AreaTap&)> tapped)
    : TableControl(table),
      chips_(chips),
      selector_(selector),
      rules_(rules),
      mayBet_(std::move(mayBet)),
      tapped_(std::move(tapped)) {
  // The number of children serves as the number of areas, so the layer must hold Area_1 to Area_n
  // without a gap.
  const std::size_t count = layer.Children().size();
  for (int areaId = 1; areaId <= static_cast<int>(count); ++areaId) {
    const Node area = layer.Child(Format("Area_%d", areaId));
    areas_.push_back(area);
    area.AddClick(scope(), [this, areaId] { OnBetClick(areaId); });
  }
  ResetArea();
}

Node BetAreaControl::Area(int areaId) const {
  if (areaId < 1 || areaId > AreaCount()) return {};
  return areas_[areaId - 1];
}

std::optional<Vec2> BetAreaControl::GetAreaPos(int areaId) const {
  const Node area = Area(areaId);
  if (!area) return {};
  const Node anchor = area.Find("ChipsAt");
  return anchor ? anchor.Position() : area.Position();
}

void BetAreaControl::OnBetClick(int areaId) {
  AreaTap tap{.areaId = areaId};
  if (!mayBet_ || !mayBet_()) {
    tap.outcome = AreaTapOutcome::NotNow;
  } else if (rules_.showsLimit && selector_.IsMaxBetLimit()) {
    tap.outcome = AreaTapOutcome::AtLimit;
  } else if (!selector_.IsPlayerBet()) {
    tap.outcome = AreaTapOutcome::TooPoor;
    // The first two refused taps only count; the third makes the offer and starts again from 0. A
    // bet in between does not reset the count.
    if (refusedTaps_ < kRefusalsBeforeOffer) {
      ++refusedTaps_;
    } else {
      refusedTaps_ = 0;
      Config().QuickPay(rules_.refusedTapsScene);
    }
  } else if (selector_.GetCurrentBet() <= 0) {
    tap.outcome = AreaTapOutcome::NoChip;
  } else {
    tap.outcome = AreaTapOutcome::Bet;
    tap.money = selector_.GetCurrentBet();
  }
  if (tapped_) tapped_(tap);
}

void BetAreaControl::PlayOwnBet(int areaId, int64_t amount) {
  if (!Area(areaId)) return;
  chips_.FlyBet(areaId, amount, selector_.GetBetPosition());
  soundMgr().PlayEffect(SoundName::Call);
}

void BetAreaControl::PlayBet(int areaId, int64_t amount, int seatId) {
  if (!Area(areaId)) return;
  chips_.FlySeatBet(areaId, amount, seatId);
  soundMgr().PlayEffect(SoundName::Call);
}

// Chips that already lie on an area stay there, so rebuilding from an empty table takes a Release
// of the chips first.
void BetAreaControl::SetTableData(const std::vector<AreaMoney>& areas) {
  for (const AreaMoney& area : areas) {
    if (area.all > 0 && Area(area.areaId)) chips_.SyncAreaChips(area.areaId, area.all);
  }
}

void BetAreaControl::SetWinArea(const WinningAreas& outcome) {
  for (int areaId = 1; areaId <= AreaCount(); ++areaId) {
    // An area beyond the outcome's list keeps its light as it is: with 3 results, area 4 is not
    // touched.
    if (areaId <= static_cast<int>(outcome.result.size())) {
      Area(areaId).Child("Sprite").SetAlpha(outcome.Won(areaId) ? 1 : 0);
    }
  }
}

void BetAreaControl::ResetArea() {
  for (const Node& area : areas_) area.Child("Sprite").SetAlpha(0);
}

}  // namespace meja
