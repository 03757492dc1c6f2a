/*
 * Fills the activity centre's panel of system notices. Open builds the panel, Layout turns the
 * answer's list into rows or shows the empty note, and Close lets go of the centre and the view.
 */
#include "Controller/Dialog/Activity/NoticeTab.h"

#include "Controller/Dialog/Activity/MailText.h"
#include "Host/Runtime/Client.h"
#include "Host/Scene/Markup.h"
#include "Host/Scene/ViewManager.h"
#include "Host/Sdk/App.h"

namespace meja {

void NoticeTab::Open(ActivityCentre& centre, Node panel) {
  centre_ = &centre;
  view_ = NoticeView{viewMgr().CreatePrefab("NoticePanel", panel)};
}

void NoticeTab::Close() {
  centre_ = nullptr;
  view_ = {};
}

bool NoticeTab::Layout(const Json& answer) {
  const std::vector<Json>& list = answer["list"].Items();
  view_.noNotice.SetActive(list.empty());
  if (list.empty()) return false;
  const std::vector<Node> rows = view_.list.MakeRows(list.size());
  for (std::size_t index = 0; index < rows.size(); ++index) {
    const Json& notice = list[index];
    const NoticeRowView row{rows[index]};
    row.root.SetActive(true);
    row.title.SetLabel(EscapeMarkup(notice["title"].Text()));
    row.time.SetLabel(EscapeMarkup(notice["time"].Text()));
    // Title and time are escaped to print as they are. The content is not, because NoticeMarkup
    // puts colour and link tags into it, which escaping would show as text.
    row.content.SetLabel(NoticeMarkup(notice["content"].Text(), notice["url"].Text()));
    // Following a link leaves the game for the browser.
    row.content.On("linkTapped", centre_->opening(), [content = row.content] {
      // The address is read from the label at the time of the tap, so a handler needs nothing but
      // its copy of the content node.
      Module<App>().OpenURL(content.Get("tappedLink").Text());
    });
  }
  view_.list.SetActive(true);
  return true;
}

}  // namespace meja
