// The two paged records of the scratch cards: the prizes won and exchanged, and the pieces given
// and received between friends. Both page alike; they differ in their method and their rows.
#pragma once

#include <vector>

#include "Controller/Dialog.h"
#include "Controller/Pager.h"
#include "View/Dialog/Scraping/ScrapingView.h"

namespace meja {

// The paging of one record list. The request number lives for the whole run, so an answer meant
// for an earlier opening is dropped.
class ScratchRecordPages {
 public:
  using Fetch = void (*)(const PageAsk& ask);
  using DrawRow = void (*)(Node row, const Json& entry);

  ScratchRecordPages(Scope& opening, Fetch fetch, DrawRow draw)
      : opening_(opening), pager_(opening), fetch_(fetch), draw_(draw) {}

  void Open(const ScrapingRecordView& view);

 private:
  void OnPage(const Json& answer);
  void FillRow(Node row, int index);

  Scope& opening_;
  Pager pager_;
  Fetch fetch_;
  DrawRow draw_;
  ScrapingRecordView view_;
  std::vector<Json> rows_;
  int requestNumber_ = 0;
  bool hasFirstPage_ = false;
};

class ScrapingRewardRecordCtrl : public Dialog<ScrapingRewardRecordView> {
 public:
  ScrapingRewardRecordCtrl();

 private:
  void OnCreate() override { pages_.Open(view_); }
  void OnClose() override;

  ScratchRecordPages pages_;
};

class ScrapingSendRecordCtrl : public Dialog<ScrapingSendRecordView> {
 public:
  ScrapingSendRecordCtrl();

 private:
  void OnCreate() override { pages_.Open(view_); }
  void OnClose() override;

  ScratchRecordPages pages_;
};

}  // namespace meja
