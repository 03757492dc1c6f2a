#include "GameBase/RulesBox.h"

#include <string>

#include "Common/SoundName.h"
#include "Host/Scene/SoundManager.h"

namespace meja {

void RulesBox::OnCreate() {
  for (const Node& area : {view_.pokerDesc, view_.mask}) AddClick(area, [this] { Dismiss(); });
  pages_.clear();
  current_ = 0;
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
