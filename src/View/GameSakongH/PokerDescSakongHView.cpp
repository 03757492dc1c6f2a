/*
 * Finds the tabs and pages of the rules by number and draws the pool page. ShowPage gathers the
 * nodes, has ShowPoolPage fill them in, then places the blocks by the text's height.
 */
#include "View/GameSakongH/PokerDescSakongHView.h"

#include "Common/Functions.h"

namespace meja::sakongh {
namespace {

constexpr int kWinnerRows = 4;
constexpr int kRatioLabels = 5;
constexpr double kBlocksX = 148;
constexpr double kTextTop = 202;
constexpr double kWinnersBelow = 100;
constexpr double kRatiosBelow = 300;

}  // namespace

Node PokerDescSakongHView::Page(int tab) const { return back.Child(Format("PokerDesc_%d", tab)); }

Node PokerDescSakongHView::Tab(int tab) const { return tabs.Child(Format("Tab%d", tab)); }

void PokerDescSakongHView::SetTabsView(int tab, int tabCount) const {
  // A tab outside 1 to tabCount leaves all of them unlit.
  for (int each = 1; each <= tabCount; ++each) Tab(each).Child("Tab").SetActive(each == tab);
}

void PokerDescSakongHView::HitPotInitAdaptive() const {
  // With a height of 250 the winners land at y = -148 and the ratios at -348.
  const double height = describe.LabelSize().y;
  nextReward.SetLocalPosition({kBlocksX, kTextTop - height - kWinnersBelow});
  goldRate.SetLocalPosition({kBlocksX, kTextTop - height - kRatiosBelow});
}

void PokerDescSakongHView::ShowPage(const PoolPage& page) const {
  PoolPageWidgets widgets{.instructions = describe, .notRecord = notRecord, .winnersRoot = reward};
  for (int label = 1; label <= kRatioLabels; ++label) {
    widgets.ratioSlots.push_back(goldRate.Child(Format("rate%d", label)));
  }
  // The same nodes serve as slot and label.
  widgets.ratioLabels = widgets.ratioSlots;
  for (int row = 1; row <= kWinnerRows; ++row) {
    widgets.winners.push_back(reward.Child(Format("history_sp%d", row)));
  }
  ShowPoolPage(widgets, page);
  // Comes last, since it measures the text just set.
  HitPotInitAdaptive();
}

}  // namespace meja::sakongh
