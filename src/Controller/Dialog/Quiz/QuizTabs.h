// The tabs of the sports guessing's two lists, the matches and the bet records: a strip of tab
// buttons, defined by the server, over a list that shows the selected tab's entries, each tab
// fetched page by page as the player drags to its end. The two lists differ only in their method,
// their rows and their empty mark.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "Controller/Pager.h"
#include "Host/Scene/Node.h"

namespace meja::quiz {

struct TabWidgets {
  Node strip;
  // A Rows of tab buttons within the strip, each with its picture ("Icon" or "Texture") and a
  // "RedDot".
  Node tabs;
  Node list;  // A RecycledList.
  Node loading;
  Node emptyMark;
  // How far the list grows upwards, into the strip's place, when the strip is hidden.
  double stripRoom = 74;
};

struct TabSource {
  // Sends one page request for a tab.
  std::function<void(Scope& scope, const Json& tabId, int page, int requestNumber,
                     std::function<void(const Json&)> done)>
      fetch;
  // Entries stay in place for the opening, so a row may keep a reference to its own.
  std::function<void(Node row, Json& entry, const std::string& tabId)> fill;
  // A tab was selected.
  std::function<void(const std::string& tabId)> selected = {};
  // The first page of the selected tab has drawn its first row.
  std::function<void(Node row)> firstRow = {};
};

class QuizTabs {
 public:
  explicit QuizTabs(Scope& opening) : opening_(opening) {}

  // Makes a tab for each member of `tabs` (an id to a name) and selects the one named `chosen`.
  void Build(const TabWidgets& widgets, const Json& tabs, const Json& chosen, int requestNumber,
             TabSource source);
  // Nothing happens for the selected tab or one that is not there.
  void Select(const std::string& id);
  // Forgets every tab; the widgets stay as they are.
  void Forget();

  const std::string& selected() const { return selected_; }
  // The tab's button, for its red dot; empty for an unknown tab.
  Node ButtonOf(const std::string& id) const;
  std::vector<std::string> Ids() const;

 private:
  struct Tab {
    explicit Tab(Scope& opening) : pager(opening) {}

    std::string id;
    Node button;
    std::deque<Json> entries;
    Pager pager;
    bool isAsking = false;  // A request is on its way; a refused one is not, though it blocks.
  };

  Tab* Find(const std::string& id);
  void Place();
  void DrawRows(Tab& tab);
  void OnPage(Tab& tab, const Json& answer, int page);

  Scope& opening_;
  TabWidgets widgets_;
  TabSource source_;
  std::deque<Tab> tabs_;
  std::string selected_;
};

}  // namespace meja::quiz
