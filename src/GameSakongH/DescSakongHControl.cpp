/*
 * Runs the rules panel: an opening resets the state, shows the requested tab and starts listening
 * for pool pages, and a close plays the panel's way out before the dialog itself closes. Tab
 * changes, from a tap or a caller, go through OnTabsClick.
 */
#include "GameSakongH/DescSakongHControl.h"

namespace meja::sakongh {

void DescSakongHControl::OnCreate() {
  hasAsked_ = false;
  isClosing_ = false;
  current_.reset();
  view_.back.SetButton(true);
  view_.back.PlayTween();
  // The tabs take their own taps; the rest of the panel closes the rules.
  view_.back.AddClick(opening(), [this] { OnCloseClick(); });
  // Needs current_ empty, since choosing the tab that is already current does nothing.
  OnTabsClick(request_.tab.value_or(DescSakongHTab::CardTypeSize));
  for (int tab = 1; tab <= kDescSakongHTabs; ++tab) {
    AddClick(view_.Tab(tab), [this, tab] { OnTabsClick(tab); });
  }
  if (request_.pool.listen) {
    request_.pool.listen(opening(), [this](const PoolPage& page) { SetBigPotInfo(page); });
  }
}

void DescSakongHControl::OnTabsClick(int tab) {
  if (tab < 1 || tab > kDescSakongHTabs || current_ == tab) return;
  current_ = tab;
  view_.SetTabsView(tab, kDescSakongHTabs);
  view_.Page(DescSakongHTab::CardTypeSize).SetActive(tab == DescSakongHTab::CardTypeSize);
  view_.Page(DescSakongHTab::SpecialCardType).SetActive(tab == DescSakongHTab::SpecialCardType);
  view_.Page(DescSakongHTab::HitPot).SetActive(tab == DescSakongHTab::HitPot);
  // Coming back to this tab does not ask again; the flag falls when the dialog closes or opens.
  if (tab == DescSakongHTab::HitPot && !hasAsked_) {
    hasAsked_ = true;
    if (request_.pool.ask) request_.pool.ask();
  }
}

void DescSakongHControl::OnCloseClick() {
  if (isClosing_) return;
  // Set before the animation starts, so a second tap or Escape meanwhile cannot start it again.
  isClosing_ = true;
  view_.back.SetButton(false);
  view_.back.PlayAnimation("tweenBack").Then(opening(), [this] { Close(); });
}

bool DescSakongHControl::OnEscape() {
  OnCloseClick();
  return false;
}

void DescSakongHControl::OnClose() {
  current_.reset();
  hasAsked_ = false;
  isClosing_ = false;
}

}  // namespace meja::sakongh
