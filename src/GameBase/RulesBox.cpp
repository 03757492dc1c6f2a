#include "GameBase/RulesBox.h"

#include <map>
#include <string>

#include "Common/SoundName.h"
#include "Host/Scene/SoundManager.h"

namespace meja {
namespace {

std::map<std::string, std::function<void(Node)>, std::less<>>& Fillers() {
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
  if (const auto filler = Fillers().find(request_.prefab); filler != Fillers().end()) {
    filler->second(view_.root);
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
