// Fetches a long list page by page, one request at a time, as the player drags to its end. The
// owner keeps the rows and draws them.
//
//   mails_.Reset({.requestNumber = ++openings_,
//                 .ask = [](const PageAsk& ask) {
//                   Http().GetMatchUattend(ask.scope, ask.page, ask.requestNumber, ask.done);
//                 },
//                 .onPage = [this](const Json& answer, int page) { AddRows(answer); }});
//   mails_.Show({.list = view_.list, .loading = view_.loading, .endPrompt = view_.prompt});
#pragma once

#include <functional>
#include <optional>

#include "Host/Scene/Node.h"

namespace meja {

// What a call of Http() needs in order to ask for one page.
struct PageAsk {
  Scope& scope;
  int page;  // From 1.
  int requestNumber;
  std::function<void(const Json& answer)> done;
};

struct PageSource {
  // An answer whose `attach` is another number is dropped. None for a method that echoes nothing.
  std::optional<int> requestNumber = {};
  std::function<void(const PageAsk&)> ask;
  // Each good page, once and in order, whether or not the list is shown.
  std::function<void(const Json& answer, int page)> onPage;
};

struct PagerWidgets {
  Node list;            // Keep it shown while empty, so that a drag can ask again after a failure.
  Node loading = {};    // Up while a request is in flight.
  Node endPrompt = {};  // A ListEndPrompt, for a drag past the last page.
};

class Pager {
 public:
  // Clearing `owner` drops the answer that is on its way; Reset before the next use.
  explicit Pager(Scope& owner) : request_(owner), showing_(owner) {}

  // Starts afresh, hidden and with no page. No answer to an earlier request is heard any more.
  void Reset(PageSource source);
  // Takes the widgets over, and asks for the first page unless it has come or is on its way. Where
  // several pagers share widgets, as tabs do, hide one before showing the next.
  void Show(PagerWidgets widgets);
  // Leaves the widgets alone from now on. A page that is on its way still arrives.
  void Hide();
  // Does nothing after the last page or while a request is in flight.
  void AskNextPage();
  // The page on its way has failed or was not the one asked for: the list asks for nothing more
  // until the next Reset, and its loading mark goes.
  void GiveUp();

  bool IsShown() const { return !showing_.IsEmpty(); }
  bool IsLoading() const { return isLoading_; }
  bool HasFirstPage() const { return nextPage_ > 1; }
  bool HasMore() const { return hasMore_; }

 private:
  void OnDragEnd();
  void OnAnswer(const Json& answer);
  void SetLoading(bool loading);

  PageSource source_;
  PagerWidgets widgets_;
  int nextPage_ = 1;
  bool hasMore_ = true;
  bool isLoading_ = false;
  Scope request_;
  Scope showing_;
};

}  // namespace meja
