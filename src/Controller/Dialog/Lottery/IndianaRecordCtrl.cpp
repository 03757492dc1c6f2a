/*
 * Fills two lists of entries and claims the prizes of the drawn ones. Each tab is fetched on its
 * first visit in an opening; its rows then stay in rows_, and taps find them again by tab and
 * index. A tap on an award copies the record into pending_ and either sends the claim or opens the
 * form, whose choice passes a check and a confirmation first. Claims run in the module's scope and
 * outlive the dialog, so each carries the number of its opening, and its answer touches rows only
 * while that opening is current.
 */
#include "Controller/Dialog/Lottery/IndianaRecordCtrl.h"

#include <algorithm>

#include "Common/Amount.h"
#include "Common/Destinations/Rewards.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Controller/Dialog/Lottery/LotteryItem.h"
#include "Controller/Dialog/Lottery/RecordRows.h"
#include "Controller/MessageBox.h"
#include "Controller/PromptBox.h"
#include "Controller/RewardEffectCtrl.h"
#include "Host/Scene/Markup.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Answer.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Http.h"

namespace meja {
namespace {

using lottery::RewardGetType;

constexpr double kCodeTouchSeconds = 0.5;
constexpr double kChoiceTouchSeconds = 0.5;
// The cover goes after this long even without an answer; isClaiming_ still holds off a second
// claim.
constexpr double kClaimWaitSeconds = 5;
constexpr double kClaimedPause = 1.3;  // The reward pop-up shows before the row changes.
constexpr double kToastSeconds = 2;

// The rows' geometry, in the units of the prefab.
constexpr double kFoldedHeight = 70;
constexpr double kCodesTop = 4;
constexpr double kCaptionHeight = 34;  // A caption with the spacing below it.
constexpr double kCodeLineHeight = 40;
constexpr double kCodesBottom = 14;

constexpr auto kRedDotKey = "onetreasure";

std::string Title(const Json& record) { return record["title"].Text(); }

// Takes the fields as they stand at the tap. The same copy is checked, put to the player and sent,
// so a later edit cannot slip in between.
lottery::ClaimInput ReadInput(const IndianaClaimFormView& form) {
  return {form.inputName.Input(), form.inputTelephone.Input(), form.inputAddress.Input()};
}

void FillCodes(Node grid, const std::vector<Json>& codes, const std::vector<Json>& winning) {
  const std::vector<Node> cells = grid.MakeRows(codes.size());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    cells[i].Child("Label").SetLabel(lottery::CodeText(codes[i], winning));
  }
}

}  // namespace

// Only 1 shows the dot; any other value hides it. The value kept in the config is what OnCreate
// reads to draw the dot at the next opening.
void IndianaRecordCtrl::UpdateRedDot(int value) {
  view_.winDot.SetActive(value == 1);
  Navigate().Open(IndianaRecordDotStep{value});
  Config().reddottips.Set(kRedDotKey, value);
  Bus().Publish(EventMessage::Update_Reddot, false);
}

void IndianaRecordCtrl::OnCreate() {
  // Makes answers to claims of earlier openings stale. A claim sent in opening 3 and answered in
  // opening 4 still credits the gold but leaves the new rows alone, as their indices may name
  // other entries.
  ++openings_;
  isLoaded_ = {};
  rows_ = {};
  isFormOpen_ = false;
  isClaiming_ = false;
  pending_.reset();

  // The tabs tap only when they change the page, so they sound in `OnTab`.
  view_.tabCurrent.AddClick(opening(), [this] { OnTab(CurrentExchange); });
  view_.tabWin.AddClick(opening(), [this] { OnTab(WinRecord); });
  // The empty notes stay hidden until an answer proves a list empty, so a list still loading does
  // not claim to have no entries.
  for (const int tab : {CurrentExchange, WinRecord}) view_.Page(tab).empty.SetActive(false);
  ShowTab(CurrentExchange);
  view_.winDot.SetActive(Config().reddottips.Get(kRedDotKey) == 1);

  const IndianaClaimFormView& form = view_.form;
  form.root.SetActive(false);
  AddClick(form.btnClose, [this] { CloseForm(); });
  AddClick(form.btnGold, [this] { OnChoice(RewardGetType::Gold); });
  AddClick(form.btnBill, [this] { OnChoice(RewardGetType::Bill); });
  AddClick(form.btnReward, [this] { OnChoice(RewardGetType::Object); });
  view_.claimWait.SetActive(false);

  LoadTab(CurrentExchange);
}

void IndianaRecordCtrl::OnClose() {
  // Drops the timer too, so it cannot fire into the next opening and hide the cover of a new
  // claim.
  HideClaimWait();
  rows_ = {};
  isLoaded_ = {};
  isFormOpen_ = false;
  isClaiming_ = false;
  pending_.reset();
}

// With the form open, escape closes the form and the dialog's own handling is not reached.
bool IndianaRecordCtrl::OnEscape() {
  if (!isFormOpen_) return DialogBase::OnEscape();
  soundMgr().PlayEffect(SoundName::Touch);
  CloseForm();
  return false;
}

void IndianaRecordCtrl::OnTab(int tab) {
  if (tab == tab_ || IsFadeOut()) return;
  soundMgr().PlayEffect(SoundName::Touch);
  // Tabs count from 1 and the arrays from 0, here as in RowsOf.
  if (!isLoaded_[tab - 1]) LoadTab(tab);
  ShowTab(tab);
}

void IndianaRecordCtrl::ShowTab(int tab) {
  tab_ = tab;
  for (const int each : {CurrentExchange, WinRecord}) {
    view_.Tab(each).Set("selected", each == tab);
    view_.Page(each).root.SetActive(each == tab);
  }
}

void IndianaRecordCtrl::LoadTab(int tab) {
  // Set at the request, not at the answer, so switching tabs while the list is on its way does not
  // ask for it twice.
  isLoaded_[tab - 1] = true;
  // The opening's scope drops an answer that comes after a close, so it never reaches a later one.
  const auto shown = [this, tab](const Json& answer) {
    if (IsOk(answer)) ShowRows(tab, answer["list"].Items());
  };
  if (tab == CurrentExchange) {
    Http().GetIndianaUserCurrentLog(opening(), shown);
  } else {
    Http().GetIndianaUserBuyLog(opening(), shown);
  }
}

void IndianaRecordCtrl::ShowRows(int tab, const std::vector<Json>& list) {
  // Ordered before any row is made, so one index names the same entry in the nodes, in the rows
  // and in every tap handler.
  const std::vector<Json> entries = tab == WinRecord ? lottery::OrderDrawnEntries(list) : list;
  const IndianaRecordPageView& page = view_.Page(tab);
  page.empty.SetActive(entries.empty());
  const std::vector<Node> nodes = page.rows.MakeRows(entries.size());
  std::vector<Row>& rows = RowsOf(tab);
  rows.clear();
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    rows.push_back({.record = entries[i], .view = IndianaRecordRowView{nodes[i]}});
  }
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) DrawRow(tab, i);
  page.scroll.ResetScroll();
}

void IndianaRecordCtrl::DrawRow(int tab, int index) {
  const Row& row = RowsOf(tab)[index];
  const Json& record = row.record;
  const IndianaRecordRowView& view = row.view;
  // The title and the issue number come from the server, so they are escaped to keep their text
  // from being read as label markup such as the colour tags used here.
  view.lbTitle.SetLabel(Format(_txt("【 %s · %s 期】"), EscapeMarkup(Title(record)),
                               EscapeMarkup(record["bid"].Text())));
  view.codes.SetActive(false);
  // The handlers keep the tab and index, not a reference to the row, and look the row up when
  // tapped.
  AddClick(view.btnCodes, [this, tab, index] { OnCodes(tab, index); });
  // The sts field has two meanings: on the drawn tab it is the state of the award, read in
  // DrawAward, and on the other tab it is an ItemState. The branch returns before the second
  // reading.
  if (tab == WinRecord) {
    view.btnContinue.SetActive(false);
    view.waitMark.SetActive(false);
    view.btnAward.SetActive(true);
    AddClick(view.btnAward, [this, index] { OnAward(index); });
    DrawAward(index);
    return;
  }
  if (const std::string no = record["no"].Text(); !no.empty()) {
    view.btnCodes.SetLabel(EscapeMarkup(no));
  }
  const int state = record["sts"].Int();
  // Open (3) offers more codes and Wait (4) shows the waiting mark; in any other state the row
  // shows neither.
  view.btnContinue.SetActive(state == static_cast<int>(lottery::ItemState::Open));
  view.waitMark.SetActive(state == static_cast<int>(lottery::ItemState::Wait));
  view.btnAward.SetActive(false);
  AddClick(view.btnContinue, [this, index] { OnContinue(index); });
}

// Draws from the row's own copy of the record, so after a claim sts must be set before this is
// called again.
void IndianaRecordCtrl::DrawAward(int index) {
  const Row& row = RowsOf(WinRecord)[index];
  const int state = row.record["sts"].Int();
  lottery::AwardLook look = lottery::AwardLookOf(state);
  // A prize that this screen cannot claim shows that it was won, without a claim button.
  if (state == lottery::kUnclaimed && row.record["type_r"].Int() == lottery::kNoClaim) {
    look = {Format("[FFFFFF]%s[-]", _txt("已中奖")), false, true, "plain"};
  }
  row.view.btnAward.SetLabel(look.label);
  row.view.btnAward.SetButton(look.enabled);
  row.view.btnAward.Set("look", look.look);
  row.view.highlight.SetActive(look.highlight);
}

void IndianaRecordCtrl::OnCodes(int tab, int index) {
  Row& row = RowsOf(tab)[index];
  if (row.isLocked) return;
  row.isLocked = true;
  // Runs in the opening's scope because OnClose empties the rows, and the index would then point
  // at nothing.
  opening().After(kCodeTouchSeconds, [this, tab, index] { RowsOf(tab)[index].isLocked = false; });
  if (row.isUnfolded) return SetUnfolded(row, false);
  // Codes once laid out are kept for the opening, so unfolding again needs no request.
  if (row.isLoaded) return SetUnfolded(row, true);
  // A failed answer leaves the row unfolded with nothing in it, so the next tap folds it.
  row.isUnfolded = true;
  const Json& record = row.record;
  Http().GetIndianaUserBatchNos(opening(), record["gid"], record["bid"], tab, record["pos"],
                                [this, tab, index](const Json& answer) {
                                  if (IsOk(answer)) LayCodes(tab, index, answer);
                                });
}

void IndianaRecordCtrl::LayCodes(int tab, int index, const Json& answer) {
  Row& row = RowsOf(tab)[index];
  const std::vector<Json>& mine = answer["list"].Items();
  // The drawn tab alone has winning codes; on the other tab the list stays empty, which hides that
  // block and leaves it out of the height.
  const std::vector<Json> winning = tab == WinRecord ? answer["nos"].Items() : std::vector<Json>{};
  const IndianaRecordRowView& view = row.view;
  view.lbWinning.SetActive(!winning.empty());
  view.winCodes.SetActive(!winning.empty());
  FillCodes(view.winCodes, winning, {});
  FillCodes(view.myCodes, mine, winning);

  // One line of own codes gives 70 + 4 + 34 + 40 + 14 = 162; one line of winning codes adds 34 +
  // 40, making 236.
  double height = kFoldedHeight + kCodesTop + kCaptionHeight +
                  kCodeLineHeight * lottery::CodeLines(static_cast<int>(mine.size())) +
                  kCodesBottom;
  if (!winning.empty()) {
    height +=
        kCaptionHeight + kCodeLineHeight * lottery::CodeLines(static_cast<int>(winning.size()));
  }
  row.unfoldedHeight = height;
  // Must come before SetUnfolded, which shows the codes only of a loaded row. If the player folded
  // the row while waiting, it stays folded and the next tap shows the codes at once.
  row.isLoaded = true;
  if (row.isUnfolded) SetUnfolded(row, true);
}

void IndianaRecordCtrl::SetUnfolded(Row& row, bool isUnfolded) {
  row.isUnfolded = isUnfolded;
  // A row unfolded before its codes arrive keeps the folded height, so no empty gap opens in the
  // list.
  const bool shows = isUnfolded && row.isLoaded;
  row.view.codes.SetActive(shows);
  // The rows below follow the row's height, as the list lays them out.
  row.view.root.SetSize({row.view.root.Size().x, shows ? row.unfoldedHeight : kFoldedHeight});
}

void IndianaRecordCtrl::OnContinue(int index) {
  const Json& record = RowsOf(CurrentExchange)[index].record;
  // Opened before Close, since the record refers into rows that OnClose empties.
  Navigate().Open(IndianaItemScreen{record["gid"], record["bid"], record["pos"], std::nullopt});
  Close();
}

void IndianaRecordCtrl::OnAward(int index) {
  const Row& row = RowsOf(WinRecord)[index];
  // The isClaiming_ test matters once the cover has timed out: the rows can be tapped again while
  // the first claim still has no answer.
  if (row.record["sts"].Int() != lottery::kUnclaimed || isClaiming_) return;
  // Set before the switch, as both ClaimAtOnce and OpenForm read it. It is a copy, so it does not
  // depend on the row.
  pending_ = PendingClaim{row.record, index};
  switch (row.record["type_r"].Int()) {
    case lottery::kClaimAtOnce:
      return ClaimAtOnce();
    case lottery::kClaimByPhone:
    case lottery::kClaimByAddress:
      return OpenForm();
    default:
      return;
  }
}

void IndianaRecordCtrl::ClaimAtOnce() {
  const PendingClaim claim = *pending_;
  isClaiming_ = true;
  ShowClaimWait();
  const Json& record = claim.record;
  const int shown = openings_;
  // The module's own scope: the gold is credited even when the dialog has closed meanwhile.
  Http().GetIndianaGetReward(life(),
                             {.gid = record["gid"],
                              .bid = record["bid"],
                              .pos = record["pos"],
                              .exchangeType = static_cast<int>(RewardGetType::Object)},
                             [this, shown, index = claim.index](const Json& answer) {
                               OnClaimedAtOnce(answer, shown, index);
                             });
}

// The claim state is released before the answer is checked, so after a failure the row is still
// unclaimed and can be tapped again. The balance is updated whether or not the dialog is still the
// same; the row and the pop-up are not.
void IndianaRecordCtrl::OnClaimedAtOnce(const Json& answer, int shown, int index) {
  const bool isCurrent = IsCurrent(shown);
  if (isCurrent) {
    isClaiming_ = false;
    HideClaimWait();
  }
  if (!IsOk(answer)) return;
  // The answer's total becomes the balance, while its add is the amount that the pop-up shows.
  Player().UpdateMoney(answer["total"]);
  Bus().Publish(EventMessage::Update_Player);
  if (isCurrent) {
    // Claimed at once, so that no second tap claims it again while the pop-up shows.
    RowsOf(WinRecord)[index].record.Set("sts", lottery::kClaimed);
    Module<RewardEffectCtrl>().New({.money = ReadBalance(answer["add"], 0)});
    opening().After(kClaimedPause, [this, index] { DrawAward(index); });
  }
  // An answer without a whole number in red leaves the dot as it is.
  if (const auto red = ReadInteger(answer["red"])) UpdateRedDot(static_cast<int>(*red));
}

void IndianaRecordCtrl::OpenForm() {
  const IndianaClaimFormView& form = view_.form;
  const Json& record = pending_->record;
  // Set first, so that an earlier closing still under way does not hide the form when it ends.
  isFormOpen_ = true;
  form.root.ShowWindow(kWindowSeconds);
  options_ = lottery::ReadClaimOptions(record["ex"]);
  const auto draw = [](Node button, bool isOffered, const char* look) {
    button.SetButton(isOffered);
    button.Set("look", isOffered ? look : "grey");
  };
  // A way of claiming that the record's ex does not offer stays visible, but grey and disabled.
  draw(form.btnGold, options_.gold.has_value(), "blue");
  draw(form.btnBill, options_.bill.has_value(), "go");
  draw(form.btnReward, options_.goods, "gold");
  const std::string notOffered = _txt("Not offered");
  form.btnGold.SetLabel(options_.gold ? Format("( %s )", numberFormat(*options_.gold))
                                      : notOffered);
  form.btnBill.SetLabel(options_.bill ? Format("( %s )", EscapeMarkup(*options_.bill))
                                      : notOffered);
  form.btnReward.SetLabel(options_.goods ? _txt("Ship it to me") : notOffered);
  form.lbPrompt.SetLabel(Format(_txt("[624839]你当前领取的奖励为 [782401]%s[-] ,请确认收货信息[-]"),
                                EscapeMarkup(Title(record))));
}

void IndianaRecordCtrl::CloseForm() {
  if (!isFormOpen_) return;
  isFormOpen_ = false;
  // Also voids a confirmation still on screen: SendFormClaim finds no pending claim and sends
  // nothing.
  pending_.reset();
  const Node form = view_.form.root;
  form.CloseWindow(kWindowSeconds).Then(opening(), [this, form] {
    // The form may have been opened again for another prize during the closing, and must then
    // stay.
    if (!isFormOpen_) form.SetActive(false);
  });
}

void IndianaRecordCtrl::CloseFormAfterClaim() {
  // If the player has already closed the form, there is neither a sound nor a second closing.
  if (!isFormOpen_) return;
  soundMgr().PlayEffect(SoundName::Touch);
  CloseForm();
}

void IndianaRecordCtrl::OnChoice(RewardGetType choice) {
  // The touch delay is asked last, so it is reached only by taps that could lead to a claim.
  if (!pending_ || isClaiming_ || choiceTaps_.IsTouchDelay(kChoiceTouchSeconds)) return;
  const lottery::ClaimInput input = ReadInput(view_.form);
  // A failed check shows its message and leaves the form open with the input in place for another
  // try.
  if (const auto wrong = lottery::CheckClaim(choice, pending_->record["type_r"].Int(), input)) {
    Toasts().CreateDropDown(_txt(*wrong), kToastSeconds);
    return;
  }
  const lottery::ClaimQuestion question =
      lottery::AskClaim(choice, Title(pending_->record), options_, input.phone);
  Boxes().CreateCustomConfirm({.title = question.title, .message = question.message},
                              {opening(), [this, choice, input] { SendFormClaim(choice, input); }});
}

void IndianaRecordCtrl::SendFormClaim(RewardGetType choice, const lottery::ClaimInput& input) {
  // Checked again because time has passed since the choice: the form may have closed, or another
  // claim may have started.
  if (!pending_ || isClaiming_) return;
  const PendingClaim claim = *pending_;
  const Json& record = claim.record;
  PrizeClaim request{.gid = record["gid"],
                     .bid = record["bid"],
                     .pos = record["pos"],
                     .exchangeType = static_cast<int>(choice)};
  // Gold sends no contact data, a bill sends the phone number, and goods send phone, name and
  // address.
  if (choice != RewardGetType::Gold) request.phone = input.phone;
  if (choice == RewardGetType::Object) {
    request.detail = input.address;
    request.name = input.name;
  }
  isClaiming_ = true;
  ShowClaimWait();
  Http().GetIndianaGetReward(
      life(), request,
      [this, shown = openings_, claim, choice, options = options_](const Json& answer) {
        OnFormClaimed(answer, shown, claim, choice, options);
      });
}

void IndianaRecordCtrl::OnFormClaimed(const Json& answer, int shown, PendingClaim claimed,
                                      RewardGetType choice, lottery::ClaimOptions options) {
  const bool isCurrent = IsCurrent(shown);
  if (isCurrent) {
    isClaiming_ = false;
    HideClaimWait();
  }
  if (!IsOk(answer)) return;
  const int index = claimed.index;
  if (choice == RewardGetType::Gold) {
    Player().UpdateMoney(answer["total"]);
    Bus().Publish(EventMessage::Update_Player);
    if (isCurrent) {
      RowsOf(WinRecord)[index].record.Set("sts", lottery::kClaimed);
      // Ends the claim while the form is still open for the pause, so another tap on a choice does
      // nothing.
      pending_.reset();
      Module<RewardEffectCtrl>().New({.money = options.gold.value_or(0)});
      opening().After(kClaimedPause, [this, index] {
        DrawAward(index);
        // A pending claim here means that the player has meanwhile opened the form for another
        // row, which must not be closed.
        if (!pending_) CloseFormAfterClaim();
      });
    }
  } else {
    const std::string message = choice == RewardGetType::Bill
                                    ? Format(_txt("您已成功兑换话费 [eb9437]%s[-] "
                                                  ",工作人员将会在7个工作日内进行发货,请耐心等候"),
                                             EscapeMarkup(options.bill.value_or("")))
                                    : Format(_txt("您已成功领取奖品 [eb9437]%s[-] "
                                                  ",工作人员将会在7个工作日内进行发货,请耐心等候"),
                                             EscapeMarkup(Title(claimed.record)));
    Boxes().CreateCustomMessage({.title = _txt("领取成功"), .message = message, .onCream = true});
    // The prize is the player's whatever becomes of the alert, so the row says so at once.
    if (isCurrent) {
      MarkClaimed(index);
      CloseFormAfterClaim();
    }
  }
  if (const auto red = ReadInteger(answer["red"])) UpdateRedDot(static_cast<int>(*red));
}

// Changes record and look in one step. Gold claims do the two apart, with the pop-up's pause
// between them.
void IndianaRecordCtrl::MarkClaimed(int index) {
  RowsOf(WinRecord)[index].record.Set("sts", lottery::kClaimed);
  DrawAward(index);
}

void IndianaRecordCtrl::ShowClaimWait() {
  view_.claimWait.SetActive(true);
  // Without this, the timer of an earlier claim could hide the cover of the new one too soon.
  claimWait_.Clear();
  claimWait_.After(kClaimWaitSeconds, [this] { HideClaimWait(); });
}

void IndianaRecordCtrl::HideClaimWait() {
  claimWait_.Clear();
  view_.claimWait.SetActive(false);
}

}  // namespace meja
