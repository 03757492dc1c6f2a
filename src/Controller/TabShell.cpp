/*
 * Switches a dialog between its tabs, with current_ holding the id of the selected one. Select
 * puts the old page away before it shows the new one, and leaves the content to the callbacks of
 * each page.
 */
#include "Controller/TabShell.h"

#include <algorithm>
#include <string>

namespace meja {

void TabShell::SetPages(Node bar, std::vector<Page> pages) {
  bar_ = bar;
  pages_ = std::move(pages);
  // Only the keys are reset here; current_ keeps its value until Select or Forget changes it.
  for (const Page& page : pages_) KeyOf(page.id).Set("selected", false);
}

void TabShell::BindKeys(const std::function<void(Node, std::function<void()>)>& bind) {
  for (const Page& page : pages_) bind(KeyOf(page.id), [this, id = page.id] { Select(id); });
}

void TabShell::Select(int id) {
  const Page* page = Find(id);
  if (!page || current_ == id) return;
  // Find gives null when SetPages has since replaced the list and the old id is not in it; then
  // there is nothing to put away.
  if (const Page* before = current_ ? Find(*current_) : nullptr) {
    KeyOf(before->id).Set("selected", false);
    before->panel.SetActive(false);
    before->putAway();
  }
  KeyOf(id).Set("selected", true);
  // Set before `show` runs, so that the callback already sees the new tab through current().
  current_ = id;
  page->panel.SetActive(true);
  page->show(page->panel);
}

void TabShell::DrawDots() const {
  for (const Page& page : pages_) KeyOf(page.id).Child("RedDot").SetActive(page.hasDot());
}

// The pointer leads into pages_ and holds only until SetPages replaces the list.
const TabShell::Page* TabShell::Find(int id) const {
  const auto found = std::ranges::find(pages_, id, &Page::id);
  return found == pages_.end() ? nullptr : &*found;
}

Node TabShell::KeyOf(int id) const { return bar_.Child("Tab_" + std::to_string(id)); }

}  // namespace meja
