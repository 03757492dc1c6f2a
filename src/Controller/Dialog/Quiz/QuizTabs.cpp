/*
 * Keeps a button, the fetched entries and a pager for each tab, and shows one tab at a time in a
 * single shared list. Build wires the tabs and selects the chosen one; Select moves the list and
 * the marks over; pages arrive in OnPage, which stores them under their own tab and redraws only
 * if it is selected. Callbacks hold references to tabs and entries: both sit in deques, where
 * adding at the end moves no element, so the references last until Forget.
 */
#include "Controller/Dialog/Quiz/QuizTabs.h"

#include <algorithm>

#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Controller/Dialog/Quiz/MatchSummary.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Answer.h"

namespace meja::quiz {

void QuizTabs::Build(const TabWidgets& widgets, const Json& tabs, const Json& chosen,
                     int requestNumber, TabSource source) {
  Forget();
  widgets_ = widgets;
  source_ = std::move(source);
  widgets_.emptyMark.SetActive(false);
  widgets_.list.SetActive(false);
  // The old rows' fill callback refers to tabs that Forget has just destroyed, so the rows must go
  // too.
  widgets_.list.ClearRows();
  const std::vector<Node> buttons = widgets_.tabs.MakeRows(tabs.Members().size());
  for (std::size_t index = 0; index < buttons.size(); ++index) {
    const Json::Member& member = tabs.Members()[index];
    Tab& tab = tabs_.emplace_back(opening_);
    tab.id = member.key;
    tab.button = buttons[index];
    tab.button.SetSprite("tab_unselected");
    tab.button.Child("RedDot").SetActive(false);
    ShowPicture(tab.button.Child("Icon"), tab.button.Child("Texture"), member.value.Text() + "_tab",
                tab.id);
    tab.button.AddClick(opening_, [this, id = tab.id] {
      soundMgr().PlayEffect(SoundName::Touch);
      Select(id);
    });
    // The pager sends through `ask` and gets a page back only through `done`. The answer must
    // return the request number as "attach": if 7 was sent, an answer carrying 6 is not passed on.
    tab.pager.Reset(
        {.requestNumber = requestNumber,
         .ask =
             [this, fetch = source_.fetch, &tab](const PageAsk& ask) {
               tab.isAsking = true;
               widgets_.loading.SetActive(true);
               fetch(ask.scope, Json(tab.id), ask.page, ask.requestNumber,
                     [this, &tab, done = ask.done, number = ask.requestNumber](const Json& answer) {
                       tab.isAsking = false;
                       // The mark is the selected tab's, whose page may still be on its way.
                       const Tab* shown = Find(selected_);
                       widgets_.loading.SetActive(shown && shown->isAsking);
                       // A refused page, or one meant for another opening, stays counted as on
                       // its way: the tab asks for no further page in this opening.
                       if (IsOk(answer) && ReadInteger(answer["attach"]) == number) done(answer);
                     });
             },
         .onPage = [this, &tab](const Json& answer, int page) { OnPage(tab, answer, page); }});
  }
  Place();
  if (tabs_.empty()) {
    widgets_.loading.SetActive(false);
    widgets_.emptyMark.SetActive(true);
    return;
  }
  for (const Tab& tab : tabs_) {
    if (tab.id == chosen.Text()) return Select(tab.id);
  }
}

// Needs the tabs already made, as it goes by their number.
void QuizTabs::Place() {
  const bool hasStrip = tabs_.size() >= 2;
  widgets_.strip.SetActive(hasStrip);
  if (hasStrip || tabs_.empty()) return;
  // A lone tab needs no strip: the list takes the strip's place.
  const Node list = widgets_.list;
  // With a room of 74 the list becomes 74 taller and its position moves up 37, so a list placed by
  // its centre keeps its lower edge.
  list.SetSize(list.Size() + Vec2{0, widgets_.stripRoom});
  list.SetLocalPosition(list.LocalPosition() + Vec2{0, widgets_.stripRoom / 2});
}

void QuizTabs::Select(const std::string& id) {
  Tab* tab = Find(id);
  if (!tab || id == selected_) return;
  if (Tab* previous = Find(selected_)) previous->pager.Hide();
  // Set before the pager is shown, because page answers compare their tab with it to decide
  // whether to draw.
  selected_ = id;
  for (const Tab& other : tabs_) {
    other.button.SetSprite(other.id == id ? "tab_selected" : "tab_unselected");
  }
  if (source_.selected) source_.selected(id);
  // Draws what was fetched earlier, so going back to a tab shows its rows without a new request.
  DrawRows(*tab);
  widgets_.list.ResetScroll();
  widgets_.list.SetActive(!tab->entries.empty());
  // The first selection asks for page 1; a tab whose page is on its way waits for it.
  widgets_.emptyMark.SetActive(tab->pager.HasFirstPage() && tab->entries.empty());
  tab->pager.Show({.list = widgets_.list});
  // Read after Show, which may just have sent a request. It also clears a mark left by the
  // previous tab when this one waits for nothing.
  widgets_.loading.SetActive(tab->isAsking);
}

void QuizTabs::DrawRows(Tab& tab) {
  widgets_.list.SetRows(opening_, tab.entries.size(), [this, &tab](Node row, int index) {
    // Checked against the entries as they are now, since the callback outlives the count given to
    // SetRows.
    if (index < 0 || index >= static_cast<int>(tab.entries.size())) return row.SetActive(false);
    row.SetActive(true);
    source_.fill(row, tab.entries[index], tab.id);
  });
}

// Stores the page before looking at the selection, so a page for a hidden tab is kept for its next
// Select. Only page 1 decides between the list and the empty mark; later pages just add rows.
void QuizTabs::OnPage(Tab& tab, const Json& answer, int page) {
  for (const Json& entry : answer["list"].Items()) tab.entries.push_back(entry);
  // Another tab may have been selected meanwhile: then the screen stays as it is.
  if (tab.id != selected_) return;
  DrawRows(tab);
  if (page != 1) return;
  widgets_.list.SetActive(!tab.entries.empty());
  widgets_.emptyMark.SetActive(tab.entries.empty());
  if (tab.entries.empty() || !source_.firstRow) return;
  if (const Node first = widgets_.list.Find("Row_1")) source_.firstRow(first);
}

void QuizTabs::Forget() {
  // Hidden before the tabs that own them are destroyed.
  for (Tab& tab : tabs_) tab.pager.Hide();
  tabs_.clear();
  selected_.clear();
}

Node QuizTabs::ButtonOf(const std::string& id) const {
  const auto found = std::ranges::find(tabs_, id, &Tab::id);
  return found == tabs_.end() ? Node() : found->button;
}

std::vector<std::string> QuizTabs::Ids() const {
  std::vector<std::string> ids;
  for (const Tab& tab : tabs_) ids.push_back(tab.id);
  return ids;
}

// The pointer is good until the next Forget; null stands for an unknown id, which callers must
// check.
QuizTabs::Tab* QuizTabs::Find(const std::string& id) {
  const auto found = std::ranges::find(tabs_, id, &Tab::id);
  return found == tabs_.end() ? nullptr : &*found;
}

}  // namespace meja::quiz
