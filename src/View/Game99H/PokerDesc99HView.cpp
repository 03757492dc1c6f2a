/*
 * Draws the rules dialog's state onto its nodes: language pictures, title tabs and the operate
 * page's two tabs. Init picks the pictures, while the tab functions redraw every tab on each call,
 * so no earlier selection has to be remembered.
 */
#include "View/Game99H/PokerDesc99HView.h"

#include "Common/Functions.h"

namespace meja::game99h {
namespace {

constexpr double kScrollSeconds = 0.2;

void ShowLanguage(Node scroll, const std::string& languageName) {
  bool found = false;
  // The whole list is checked before anything is switched, because the fallback can be chosen only
  // once no name has matched.
  for (const Node& picture : scroll.Children()) found |= picture.Name() == languageName;
  // A language without its own pictures reads the English ones.
  const std::string shown = found ? languageName : "en";
  for (const Node& picture : scroll.Children()) picture.SetActive(picture.Name() == shown);
}

}  // namespace

Node PokerDesc99HView::Tab(int tab) const { return tabs.Child(Format("Tab_%d", tab)); }

Node PokerDesc99HView::OperateTab(int item) const {
  return operateTabs.Child(Format("Tab_%d", item));
}

void PokerDesc99HView::Init(const std::string& languageName) const {
  ShowLanguage(doubleScroll.Child("Pictures"), languageName);
  ShowLanguage(operateScroll.Child("Pictures"), languageName);
}

void PokerDesc99HView::SetTitleTabs(int tab) const {
  for (int each = 1; each <= kDesc99HTabs; ++each) {
    const bool isOn = each == tab;
    // The second and third tabs use the wide sprites. With tab 3 selected, tab 3 gets tab_on3, tab
    // 2 gets tab_off3, and tabs 1 and 4 get tab_off.
    const bool isWide = each == Desc99HTab::DoubleRule || each == Desc99HTab::Operate;
    const Node title = Tab(each);
    title.SetSprite(isOn ? (isWide ? "tab_on3" : "tab_on") : (isWide ? "tab_off3" : "tab_off"));
    title.Child("Label_On").SetActive(isOn);
    title.Child("Label_Off").SetActive(!isOn);
  }
}

void PokerDesc99HView::SetOperateTabsView(int item) const {
  for (int each = 1; each <= 2; ++each)
    OperateTab(each).SetSprite(each == item ? "tab_on1" : "tab_off1");
}

void PokerDesc99HView::MoveToItem(int item) const {
  // Items count from 1, so item 1 scrolls to offset 0 and item 2 to 362.
  operateScroll.ScrollTo(kScrollSeconds, {0, (item - 1) * kOperateItemStep});
  SetOperateTabsView(item);
}

}  // namespace meja::game99h
