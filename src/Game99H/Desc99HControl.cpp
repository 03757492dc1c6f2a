/*
 * Runs a help window with four pages, of which one is shown at a time. OnCreate resets the state
 * of the last opening, wires the tabs and picks the first page. The operate page gets its
 * listeners on its first visit, and the pot page is handed to a separate object that lives from
 * OnCreate to OnClose.
 */
#include "Game99H/Desc99HControl.h"

#include "Common/Functions.h"
#include "Http/Data/GameConfig.h"

namespace meja::game99h {
namespace {

constexpr double kLeastDrag = 1;

}  // namespace

void Desc99HControl::OnCreate() {
  // Without this, a reopened window could take its first tab for the current one and return early
  // from OnTabsClick.
  current_.reset();
  isOperateWired_ = false;
  // Must exist before the first OnTabsClick, which dereferences it for every tab.
  hitPool_.emplace(request_.pool);
  AddClick(view_.btnBack, [this] { OnCloseClick(); });
  // A request for any tab other than the pot opens on the compare rules.
  OnTabsClick(request_.tab == Desc99HTab::HitPot ? Desc99HTab::HitPot : Desc99HTab::CompareRule);
  for (int tab = 1; tab <= kDesc99HTabs; ++tab) {
    AddClick(view_.Tab(tab), [this, tab] { OnTabsClick(tab); });
  }
  view_.Init(Config().languageName);
}

void Desc99HControl::OnTabsClick(int tab) {
  if (tab < 1 || tab > kDesc99HTabs || current_ == tab) return;
  view_.SetTitleTabs(tab);
  current_ = tab;
  // The flag keeps a return to this tab from adding the listeners a second time.
  if (tab == Desc99HTab::Operate && !isOperateWired_) SetOperateView();
  if (tab == Desc99HTab::HitPot) hitPool_->New(view_.pages);
  view_.compareRule.SetActive(tab == Desc99HTab::CompareRule);
  view_.doubleRule.SetActive(tab == Desc99HTab::DoubleRule);
  view_.operate.SetActive(tab == Desc99HTab::Operate);
  hitPool_->ActiveView(tab == Desc99HTab::HitPot);
}

void Desc99HControl::SetOperateView() {
  isOperateWired_ = true;
  for (int item = 1; item <= 2; ++item) {
    AddClick(view_.OperateTab(item), [this, item] { view_.MoveToItem(item); });
  }
  view_.operateScroll.AddDragStartedEvent(opening(), [this] { OnStartDrag(); });
  view_.operateScroll.AddStoppedMovingEvent(opening(), [this] { OnFnishDrag(); });
  view_.SetOperateTabsView(1);
}

void Desc99HControl::OnStartDrag() { dragStart_ = view_.operateScroll.ScrollOffset().y; }

void Desc99HControl::OnFnishDrag() {
  // Snaps in the direction of the drag: a rise of 5 goes to item 2, -5 to item 1, and anything
  // within 1 either way moves nothing.
  const double rise = view_.operateScroll.ScrollOffset().y - dragStart_;
  if (rise > kLeastDrag) view_.MoveToItem(2);
  if (rise < -kLeastDrag) view_.MoveToItem(1);
}

void Desc99HControl::OnClose() {
  current_.reset();
  isOperateWired_ = false;
  if (hitPool_) hitPool_->Close();
  hitPool_.reset();
}

}  // namespace meja::game99h
