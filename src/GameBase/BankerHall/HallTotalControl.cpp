/*
 * Looks up the three labels of each hall area once, in the constructor, and afterwards writes
 * through the stored nodes. The setters go through Find, so an area id outside 1 to AreaCount() is
 * dropped without effect. The labels start hidden and appear when they are filled; ClearAreaTotal
 * puts them back to that state.
 */
#include "GameBase/BankerHall/HallTotalControl.h"

#include <cstdlib>

namespace meja {
namespace {

constexpr Color kTotalTint{0.352, 0.972, 0.784, 1};
constexpr Color kBigWinTint{1, 1, 0, 1};

// The multiplier loses its sign, as the colour and the gain tell a loss: multiplier -3 with gain
// -500 gives a grey ×3 line with the loss behind it. A gain of 0 reads as a draw under
// zeroWinIsDraw, without the multiplier, and otherwise as a gain of +0.
std::string AccountLine(const AreaOutcome& outcome, bool zeroWinIsDraw) {
  const std::string multiplier = numberFormat(std::llabs(outcome.multiplier));
  if (!outcome.gain) {
    return Format("[a9afac]×%s   %s[-]", multiplier, _txt(TextKey{"没有下注"}));
  }
  const int64_t gain = *outcome.gain;
  if (gain == 0 && zeroWinIsDraw) return _txt(TextKey{"[00ffde]平局[-]"});
  if (gain >= 0) return Format("[ffe97f]×%s   +%s[-]", multiplier, numberFormat(gain));
  return Format("[a9afac]×%s   %s[-]", multiplier, numberFormat(gain));
}

}  // namespace

HallTotalControl::HallTotalControl(TableCtrl& table, Node layer, bool zeroWinIsDraw)
    : TableControl(table), zeroWinIsDraw_(zeroWinIsDraw) {
  for (int areaId = 1; areaId <= std::ssize(layer.Children()); ++areaId) {
    const Node item = layer.Child(Format("ChipsTotal_%s", areaId));
    items_.push_back({item.Child("AllNumber"), item.Child("MyNumber"), item.Child("MyAccount")});
  }
  ClearAreaTotal();
}

const HallTotalControl::Item* HallTotalControl::Find(int areaId) const {
  if (areaId < 1 || areaId > AreaCount()) return nullptr;
  // Area ids count from 1 and items_ from 0, so area 3 is items_[2].
  return &items_[areaId - 1];
}

void HallTotalControl::SetAllBetTotal(int areaId, int64_t allMoney) {
  const Item* item = Find(areaId);
  if (!item) return;
  item->all.SetLabel(numberFormat(allMoney));
  item->all.SetActive(true);
}

void HallTotalControl::SetMyBetTotal(int areaId, int64_t ownMoney) {
  const Item* item = Find(areaId);
  if (!item) return;
  item->mine.SetLabel(numberFormat(ownMoney));
  item->mine.SetActive(true);
  ownBetMoney_ = ownMoney;
}

void HallTotalControl::ShowAccountTotal(const AreaOutcome& outcome) {
  const Item* item = Find(outcome.areaId);
  if (!item) return;
  item->account.SetLabel(AccountLine(outcome, zeroWinIsDraw_));
  item->account.SetActive(true);
}

void HallTotalControl::SetHitBitWin(int areaId) {
  const Item* item = Find(areaId);
  if (!item) return;
  item->all.SetColor(kBigWinTint);
  item->all.Set("bold", true);
  item->all.SetLabel("BIG WIN");
  item->all.SetActive(true);
}

void HallTotalControl::ClearAreaTotal() {
  for (const Item& item : items_) {
    for (const Node& label : {item.all, item.mine, item.account}) label.SetActive(false);
    // SetHitBitWin changes weight and colour, while SetAllBetTotal sets just the text, so the
    // plain style has to be restored here.
    item.all.Set("bold", false);
    item.all.SetColor(kTotalTint);
  }
  ownBetMoney_ = 0;
}

}  // namespace meja
