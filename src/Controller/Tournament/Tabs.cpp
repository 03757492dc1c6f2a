/*
 * Makes a row of nodes act as tabs, keeping the selection in each node's "selected" property, so
 * that a tap reads the state from the very node it hit.
 */
#include "Controller/Tournament/Tabs.h"

#include "Common/SoundName.h"
#include "Host/Scene/SoundManager.h"

namespace meja {

void AddTabs(Scope& scope, Node strip, std::function<void(int)> select,
             std::function<void()> reselect) {
  const std::vector<Node> tabs = strip.Children();
  const auto choose = [tabs, select](int index) {
    for (const Node& tab : tabs) tab.Set("selected", tab == tabs[index]);
    select(index);
  };
  for (int index = 0; index < std::ssize(tabs); ++index) {
    tabs[index].AddClick(scope, [tab = tabs[index], index, choose, reselect] {
      const bool isSelected = tab.Get("selected").Bool();
      if (isSelected && !reselect) return;
      soundMgr().PlayEffect(SoundName::Touch);
      isSelected ? reselect() : choose(index);
    });
  }
  // An empty strip selects nothing, since choose would index tabs[0].
  if (!tabs.empty()) choose(0);
}

}  // namespace meja
