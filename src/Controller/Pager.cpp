/*
 * Runs a paged list: Show or a drag to the bottom asks for nextPage_, and OnAnswer hands the page
 * to the owner and moves the number on. The fetch lives in request_ and the widgets in showing_,
 * so hiding the list leaves a fetch running. An answer that is not OK changes neither nextPage_
 * nor hasMore_, so the next drag asks for the same page again.
 */
#include "Controller/Pager.h"

#include "Common/Functions.h"
#include "Http/Answer.h"

namespace meja {

void Pager::Reset(PageSource source) {
  Hide();
  request_.Clear();
  source_ = std::move(source);
  nextPage_ = 1;
  hasMore_ = true;
  isLoading_ = false;
}

void Pager::Show(PagerWidgets widgets) {
  Hide();
  widgets_ = std::move(widgets);
  widgets_.list.AddStoppedMovingEvent(showing_, [this] { OnDragEnd(); });
  // A request from before the list was hidden may still be running, so the mark follows
  // isLoading_.
  widgets_.loading.SetActive(isLoading_);
  if (!HasFirstPage()) AskNextPage();
}

void Pager::Hide() {
  showing_.Clear();
  widgets_.loading.SetActive(false);
  widgets_.endPrompt.SetActive(false);
  widgets_ = {};
}

void Pager::AskNextPage() {
  if (!hasMore_ || isLoading_) return;
  SetLoading(true);
  source_.ask({request_, nextPage_, source_.requestNumber.value_or(0),
               [this](const Json& answer) { OnAnswer(answer); }});
}

void Pager::GiveUp() {
  request_.Clear();
  hasMore_ = false;
  SetLoading(false);
}

void Pager::OnDragEnd() {
  if (!widgets_.list.IsScrollViewBottomBound()) return;
  if (hasMore_) return AskNextPage();
  widgets_.endPrompt.PlayTween().Then(showing_, [this] { widgets_.endPrompt.SetActive(false); });
}

void Pager::OnAnswer(const Json& answer) {
  SetLoading(false);
  if (!IsOk(answer)) return;
  if (source_.requestNumber && ReadInteger(answer["attach"]) != source_.requestNumber) return;
  hasMore_ = answer["has"].Int() == 1;
  // The handler may reset or destroy this pager.
  const auto onPage = source_.onPage;
  // nextPage_ is advanced before the handler's body runs, so a Reset inside the handler is not
  // overwritten afterwards.
  onPage(answer, nextPage_++);
}

void Pager::SetLoading(bool loading) {
  isLoading_ = loading;
  widgets_.loading.SetActive(loading);
}

}  // namespace meja
