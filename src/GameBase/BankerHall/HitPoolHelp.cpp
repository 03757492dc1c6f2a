/*
 * Creates the page lazily and connects it to the hall's PoolLine. New creates, listens and asks;
 * an answer comes back through SetBigPotInfo, which looks up the widgets afresh and leaves the
 * filling to ShowPoolPage.
 */
#include "GameBase/BankerHall/HitPoolHelp.h"

#include "Common/Functions.h"
#include "Host/Scene/ViewManager.h"

namespace meja {
namespace {

constexpr int kSlots = 4;

}  // namespace

void HitPoolHelpControl::New(Node dialogRoot) {
  if (!panel_ && !dialogRoot) return;
  if (!panel_) {
    panel_ = viewMgr().CreatePrefab("HitPoolHelpView", dialogRoot);
    panel_.SetLocalPosition({});
    panel_.SetScale(1);
    // Listening starts once per created page and before the first request, so answers are neither
    // handled twice nor missed.
    if (line_.listen) {
      line_.listen(listening_, [this](const PoolPage& page) { SetBigPotInfo(page); });
    }
  }
  if (line_.ask) line_.ask();
}

void HitPoolHelpControl::ActiveView(bool shown) const {
  if (panel_) panel_.SetActive(shown);
}

// Needs a page made by New, as panel_ is not checked here.
void HitPoolHelpControl::SetBigPotInfo(const PoolPage& page) const {
  PoolPageWidgets widgets{.instructions = panel_.Child("instructions"),
                          .notRecord = panel_.Child("hitSpritRoot/notRecord"),
                          .winnersRoot = panel_.Child("historyRoot")};
  for (int slot = 1; slot <= kSlots; ++slot) {
    widgets.winners.push_back(widgets.winnersRoot.Child(Format("history_sp%d", slot)));
    const Node ratio = panel_.Child(Format("proportRoot/proportion%d", slot));
    widgets.ratioSlots.push_back(ratio);
    widgets.ratioLabels.push_back(ratio.Child("proport"));
  }
  ShowPoolPage(widgets, page);
}

void HitPoolHelpControl::Close() {
  // Ends listening before the panel is forgotten, so that no answer is written to an empty node.
  // New can then build a fresh page.
  listening_.Clear();
  panel_ = {};
}

}  // namespace meja
