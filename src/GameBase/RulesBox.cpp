/*
 * Runs a sheet of rules with numbered tabs and items that unfold. OnCreate collects the tabs,
 * shows the first and lets a filler registered for the prefab complete the sheet; OnShown then
 * measures the items and folds them. Toggle works from the heights and positions stored there, not
 * from the nodes, which may be in mid-movement.
 */
#include "GameBase/RulesBox.h"

#include <map>
#include <string>

#include "Common/SoundName.h"
#include "Host/Scene/SoundManager.h"

namespace meja {
namespace {

// How long an item takes to unfold, and what its background and the gap below it add to its text.
constexpr double kFoldSeconds = 0.15;
constexpr double kFoldedBack = 18;
constexpr double kBackMargin = 35;
constexpr double kItemGap = 20;

std::map<std::string, std::function<void(Node)>, std::less<>>& Fillers() {
  // Built at the first call, so SetFiller works even during static initialisation.
  static std::map<std::string, std::function<void(Node)>, std::less<>> fillers;
  return fillers;
}

}  // namespace

void RulesBox::SetFiller(std::string_view prefab, std::function<void(Node root)> fill) {
  Fillers()[std::string(prefab)] = std::move(fill);
}

void RulesBox::OnCreate() {
  for (const Node& area : {view_.pokerDesc, view_.mask}) AddClick(area, [this] { Dismiss(); });
  pages_.clear();
  items_.clear();
  current_ = 0;
  // Tabs count from 1 and the first number not found ends the search, so the names must have no
  // gap.
  for (int tab = 1; const Node key = view_.root.Find("Tabs/Tab" + std::to_string(tab)); ++tab) {
    pages_.push_back({key, view_.root.Child("PokerDesc_" + std::to_string(tab))});
    // The tab shown already takes the tap silently.
    key.AddClick(opening(), [this, tab] {
      if (IsFadeOut() || tab == current_) return;
      soundMgr().PlayEffect(SoundName::Touch);
      ShowTab(tab);
    });
  }
  if (!pages_.empty()) ShowTab(1);
  if (const auto filler = Fillers().find(request_.prefab); filler != Fillers().end()) {
    filler->second(view_.root);
  }
}

// The items are measured once the sheet stands, then folded.
void RulesBox::OnShown() {
  const Node list = view_.root.Find("DescList");
  if (!list) return;
  for (int number = 1; const Node item = list.Find("Item_" + std::to_string(number)); ++number) {
    const Node label = item.Child("DescLabel");
    const Node back = item.Child("DescBack");
    // Read before the label is squeezed to 0 below, as Toggle needs the full height to unfold it.
    const double height = label.Size().y;
    label.Set("clip", true);
    label.SetSize({label.Size().x, 0});
    label.SetActive(false);
    back.SetSize({back.Size().x, kFoldedBack});
    items_.push_back({item, label, back, height, false, item.LocalPosition()});
    item.Child("Arrow").SetSprite("btn_close");
    // Captures an index, since items_ may move its elements as it grows.
    item.AddClick(opening(), [this, index = items_.size() - 1] {
      if (!IsFadeOut()) Toggle(index);
    });
  }
}

void RulesBox::Toggle(std::size_t index) {
  Item& item = items_[index];
  item.isOpen = !item.isOpen;
  item.item.Child("Arrow").SetSprite(item.isOpen ? "btn_open" : "btn_close");
  // For a text 100 high the shift is 120: the background grows to 35 + 120 = 155 and the items
  // below go down by 120.
  const double shift = item.height + kItemGap;
  item.label.KillTweens();
  item.back.KillTweens();
  if (item.isOpen) {
    item.label.SetActive(true);
    item.label.Animate(kFoldSeconds, "height", item.height);
  } else {
    const Node label = item.label;
    label.Animate(kFoldSeconds, "height", 0).Then(opening(), [label] { label.SetActive(false); });
  }
  item.back.Animate(kFoldSeconds, "height", item.isOpen ? kBackMargin + shift : kFoldedBack);
  // The position is y up: the items below go down to make room.
  for (std::size_t below = index + 1; below < items_.size(); ++below) {
    Item& next = items_[below];
    // Counted on the stored target, so shifts add up even while the item is still sliding: below
    // two open texts of 100 and 60 it comes to lie 120 + 80 = 200 lower.
    next.position.y += item.isOpen ? -shift : shift;
    next.item.KillTweens();
    next.item.Move(kFoldSeconds, next.position);
  }
}

void RulesBox::ShowTab(int tab) {
  current_ = tab;
  for (int index = 0; index < std::ssize(pages_); ++index) {
    const bool isShown = index + 1 == tab;
    pages_[index].tab.Set("selected", isShown);
    pages_[index].page.SetActive(isShown);
  }
}

}  // namespace meja
