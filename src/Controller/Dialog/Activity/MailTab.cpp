/*
 * Shows the activity centre's mail and carries out what the player does with it. Open builds the
 * panel and resets the state, Layout then turns the server's list into rows, and Close drops it
 * all. A tap goes through OnRowButton, which finds the row by its root node and passes it to the
 * jump, claim, delete or expand step. Claims and deletes finish in a later answer, so their
 * handlers keep the root node and look the row up again instead of holding a reference into rows_.
 */
#include "Controller/Dialog/Activity/MailTab.h"

#include <algorithm>

#include "Common/Functions.h"
#include "Controller/Dialog/Activity/MailJumps.h"
#include "Controller/Dialog/Activity/MailText.h"
#include "Controller/Dialog/Rewards/RewardClaim.h"
#include "Controller/MessageBox.h"
#include "Host/Scene/Markup.h"
#include "Host/Scene/ViewManager.h"
#include "Http/Http.h"

namespace meja {
namespace {

// The collapsed card is 13 higher than its text. Expand adds the same amount to both, so that
// margin stays.
constexpr double kCollapsedText = 68;
constexpr double kCollapsedRow = 81;
constexpr double kGrowSeconds = 0.2;  // The card, its text and the cards below it.
constexpr double kTurnSeconds = 0.1;  // The expand button.
constexpr double kTapSeconds = 0.2;
constexpr Color kBrownTime{0.772, 0.459, 0.208};
constexpr Color kGreyTime{0.314, 0.31, 0.31};
constexpr auto kLogType = "syslog";
constexpr auto kPanelPrefab = "MailPanel";
constexpr std::size_t kNamedBytes = 600;  // Of the mail's text, in the question before a delete.

}  // namespace

MailRecord MailRecord::Read(const Json& mail) {
  // An absent or unknown type falls back to Information. A mail of type 7 is thus still listed,
  // with neither a go button nor a reward button.
  const int type = mail["type"].Int(Information);
  return {.id = mail["id"],
          .type = type >= Information && type <= WithReward ? type : Information,
          .status = mail["status"].Int(),
          .time = mail["time"].Text(),
          .content = mail["content"].Text(),
          .jumpId = mail["jump_id"].Int(),
          .jumpArgs = mail["jump_args"]};
}

std::string MailRecord::Markup() const {
  return (status == kRead ? "[504f4f]" : "[683212]") + WithLineBreaks(content) + "[-]";
}

// The same tab object is opened again and again, so whatever an earlier opening left is reset
// here. The centre is kept as a plain pointer and has to live until Close.
void MailTab::Open(ActivityCentre& centre, Node panel) {
  centre_ = &centre;
  view_ = MessageView{viewMgr().CreatePrefab(kPanelPrefab, panel)};
  rows_.clear();
  unclaimed_ = 0;
  deleteMode_ = false;
  deleteButton_ = centre.deleteButton();
  // The button's picture has to agree with deleteMode_, which has just been switched off.
  deleteButton_.SetSprite("btn_delete1");
  centre.AddTabClick(deleteButton_, [this] { ToggleDeleteMode(); });
}

void MailTab::Close() {
  centre_ = nullptr;
  view_ = {};
  deleteButton_ = {};
  rows_.clear();
  unclaimed_ = 0;
  deleteMode_ = false;
}

// The delete button is the centre's and not part of this tab's panel, so it is switched by hand as
// the tab comes and goes.
void MailTab::Show() { deleteButton_.SetActive(true); }

void MailTab::Hide() { deleteButton_.SetActive(false); }

// Adds to rows_ without emptying it, and so counts on Open having run before. An empty list shows
// the "no message" note instead, hides the delete button and returns false.
bool MailTab::Layout(const Json& answer) {
  const std::vector<Json>& list = answer["list"].Items();
  if (list.empty()) {
    deleteButton_.SetActive(false);
    view_.noMessage.SetActive(true);
    return false;
  }
  const std::vector<Node> views = view_.list.MakeRows(list.size());
  for (std::size_t index = 0; index < views.size(); ++index) {
    Row& row = rows_.emplace_back(Row{MailRecord::Read(list[index]), MessageRowView{views[index]}});
    if (row.mail.IsUnclaimed()) ++unclaimed_;
    Draw(row);
    // The handlers capture the root node and not the row, because rows_ may move its elements as
    // it grows, and a delete shifts the later ones.
    const Node root = row.view.root;
    for (const Node& button : {row.view.btnGo, row.view.btnReceive, row.view.btnDelete}) {
      centre_->AddTabClick(button, [this, root, button] { OnRowButton(root, button); });
    }
  }
  view_.list.SetActive(true);
  view_.noMessage.SetActive(false);
  // Delete mode may have been switched on before the list arrived, when there were no rows to
  // apply it to.
  ApplyDeleteMode();
  return true;
}

void MailTab::Draw(Row& row) {
  const MailRecord& mail = row.mail;
  const MessageRowView& view = row.view;
  const bool isDone = mail.IsDone();
  view.back.SetSprite(isDone ? "item_back2" : "item_back");
  view.iconReceived.SetSprite(isDone ? "icon_received2" : "icon_received1");
  view.time.SetColor(isDone ? kGreyTime : kBrownTime);
  view.time.SetLabel(EscapeMarkup(mail.time));
  if (mail.type == MailRecord::WithReward) {
    // A reward mail shows either its receive button or its received mark, never both.
    view.btnReceive.SetActive(!isDone);
    view.iconReceived.SetActive(isDone);
  } else {
    view.icon.SetSprite(isDone ? "message_open" : "message_icon");
    view.btnGo.SetActive(mail.type == MailRecord::WithJump);
    // A local variable is also called `mail`, but a name before `::` is looked up among namespaces
    // and types alone, so this reaches the jump table. The button stays visible when the jump
    // cannot be made, and is given that state.
    view.btnGo.SetButton(mail::CanJump(mail.jumpId));
    view.iconReceived.SetActive(mail.type == MailRecord::Information);
  }
  view.content.SetLabel(mail.Markup());
  // Measured after the label has its text, since the height depends on it. A text of at most 68
  // keeps moveDis at 0 and its expand button gets no handler.
  const double printed = view.content.LabelSize().y;
  if (printed <= kCollapsedText) return;
  // A text printed 100 high gives 32: expanded, the text goes from 68 to 100 and its card from 81
  // to 113.
  row.moveDis = printed - kCollapsedText;
  row.isDropdown = false;
  const Node root = row.view.root;
  view.btnDropdown.SetActive(true);
  centre_->AddTabClick(view.btnDropdown,
                       [this, root, button = view.btnDropdown] { OnRowButton(root, button); });
}

// The pointer holds until rows_ next changes, so callers use it at once and do not store it. Null
// means that the row has been deleted or the tab closed.
MailTab::Row* MailTab::Find(Node rowRoot) {
  const auto found =
      std::ranges::find_if(rows_, [&](const Row& row) { return row.view.root == rowRoot; });
  return found == rows_.end() ? nullptr : &*found;
}

void MailTab::OnRowButton(Node rowRoot, Node button) {
  if (IsTouchDelay(kTapSeconds)) return;
  Row* row = Find(rowRoot);
  if (!row) return;
  if (button == row->view.btnGo) return Jump(*row);
  if (button == row->view.btnDelete) return AskDelete(*row);
  if (button == row->view.btnDropdown) return Expand(*row);
  if (button == row->view.btnReceive) return Claim(*row);
}

void MailTab::Jump(const Row& row) {
  // A number that the table lacks leaves the centre open.
  if (!mail::Jump(row.mail.jumpId, row.mail.jumpArgs)) return;
  // Kept last, because `row` refers into rows_, which Close empties.
  centre_->CloseCentre();
}

void MailTab::Claim(Row& row) {
  if (row.isClaiming) return;
  row.isClaiming = true;
  const Node root = row.view.root;
  Claims().Claim(claim::kMessage, *this,
                 {.fields = {.messageId = row.mail.id},
                  .shown = {centre_->opening(), [this, root](const Json& answer, RewardItems&) {
                              // The row may have been deleted or moved within rows_ since the
                              // request went out, so it is looked up afresh.
                              Row* claimed = Find(root);
                              if (claimed) claimed->isClaiming = false;
                              // The claiming flag is already cleared at this point, so after a
                              // failed claim the player can try again.
                              if (!IsOk(answer)) return;
                              if (claimed) {
                                // Recorded in the row as well as on screen, so that a later delete
                                // goes ahead without asking about a lost reward.
                                claimed->mail.status = MailRecord::kClaimed;
                                claimed->view.btnReceive.SetActive(false);
                                claimed->view.iconReceived.SetActive(true);
                              }
                              if (--unclaimed_ == 0) RewardClaims::ClearDot("msgMoney");
                            }}});
}

void MailTab::AskDelete(const Row& row) {
  if (!row.mail.IsUnclaimed()) return Delete(row);
  // Its reward goes with it: the player is told which before it is lost.
  const Node root = row.view.root;
  // The markup is stripped before the text is cut, so no tag is cut in half or counted in its
  // length. Escaping comes last, so the cut cannot split an escape.
  const std::string reward =
      EscapeMarkup(Ellipsize(StripMarkup(WithLineBreaks(row.mail.content)), kNamedBytes));
  Boxes().CreateConfirm(
      _txt("温馨提示"),
      Format(_txt("This mail's reward is not claimed yet:\n%s\nDelete the mail and lose "
                  "its reward?"),
             reward),
      {centre_->opening(), [this, root] {
         // The row is searched for again, as it may have gone while the question was on screen.
         if (const Row* asked = Find(root)) Delete(*asked);
       }});
}

// The row stays until the server confirms, so a failed delete changes nothing here. `row` is used
// before the answer arrives and not in its handler, which has the root node instead.
void MailTab::Delete(const Row& row) {
  const Node root = row.view.root;
  Http().DeleteMessage(centre_->opening(), row.mail.id, kLogType, [this, root](const Json& answer) {
    if (!IsOk(answer)) return;
    // The cards below slide up into its place, by its whole height.
    root.SetActive(false);
    std::erase_if(rows_, [&](const Row& gone) { return gone.view.root == root; });
    if (rows_.empty()) view_.noMessage.SetActive(true);
  });
}

void MailTab::Expand(Row& row) {
  row.isDropdown = !row.isDropdown;
  const double grown = row.isDropdown ? row.moveDis : 0;
  const MessageRowView& view = row.view;
  // The widgets of the card keep their place in it, and the cards below follow its height.
  view.btnDropdown.Rotation(kTurnSeconds, row.isDropdown ? 180 : 0);
  // The targets are worked out from the collapsed sizes and not from the current ones, so repeated
  // taps do not add up.
  view.content.Animate(kGrowSeconds, "height", kCollapsedText + grown);
  view.root.Animate(kGrowSeconds, "height", kCollapsedRow + grown);
}

void MailTab::ToggleDeleteMode() {
  deleteMode_ = !deleteMode_;
  deleteButton_.SetSprite(deleteMode_ ? "btn_delete2" : "btn_delete1");
  if (!rows_.empty()) ApplyDeleteMode();
}

void MailTab::ApplyDeleteMode() {
  for (const Row& row : rows_) {
    row.view.btnDelete.SetActive(deleteMode_);
    row.view.root.Set("deleteMode", deleteMode_);
  }
}

}  // namespace meja
