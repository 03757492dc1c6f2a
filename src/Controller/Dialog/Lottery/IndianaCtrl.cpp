/*
 * Shows the lottery hall in sections of rows and keeps it current while it is open. Load clears
 * the hall and asks for the list; OnLoaded fills items_, builds the rows and starts the clock,
 * whose ticks move rows from preheat to open to wait. The Update methods apply broadcasts to
 * single rows: units sold, a draw's result, or the next issue, whose detail is fetched separately.
 * Items, rows and countdowns are linked by slot and not by pointer, so an item can be replaced in
 * place under its row.
 */
#include "Controller/Dialog/Lottery/IndianaCtrl.h"

#include <algorithm>

#include "Common/Amount.h"
#include "Common/Destinations/Rewards.h"
#include "Common/Destinations/Store.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Controller/Dialog/Lottery/LotteryText.h"
#include "Http/Answer.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Http.h"
#include "Net/GameServerCmd.h"
#include "Net/Network.h"
#include "Net/Proto/ProxyServer.pb.h"

namespace meja {
namespace {

using lottery::ItemState;
using lottery::LotteryItem;

constexpr double kHelpSeconds = 0.3;
constexpr auto kRedDot = "onetreasure";
constexpr int kFlagOpened = 1;
constexpr int kFlagClosed = 2;
// Rows to a page, by section.
constexpr int kPageRows[] = {1, 4, 6};

// Sections count from 1, the array from 0.
int PageRows(int section) { return kPageRows[section - 1]; }

// Sections 1 and 2 count down; the third shows what it sold instead.
bool HasCountdowns(int section) { return section == 1 || section == 2; }

// The first winning code of a draw, as the server wrote it; none when it named none.
std::string FirstCode(const Json& codes) {
  if (!codes.IsList() || codes.Items().empty()) return {};
  const Json& first = codes.At(0);
  // Only a JSON number is converted. A code sent as text keeps its leading zeros, so "0012" stays
  // "0012".
  if (const auto number = ReadInteger(first); number && first.IsNumber()) {
    return std::to_string(*number);
  }
  return first.Text();
}

void ShowPrize(const IndianaRowView& row, const LotteryItem& item, Scope& scope) {
  const lottery::PrizeIcon icon = lottery::PrizeIconOf(item);
  switch (icon.kind) {
    case lottery::PrizeIcon::Kind::Sprite:
      row.picture.SetActive(false);
      row.icon.SetActive(true);
      row.icon.SetSpriteOr(icon.name);
      break;
    // Neither node is touched, so the row keeps what its layout shows.
    case lottery::PrizeIcon::Kind::AsLaidOut:
      break;
    case lottery::PrizeIcon::Kind::Picture:
      row.icon.SetActive(false);
      row.picture.SetActive(true);
      // The picture is tied to the given scope, which is the dialog's opening, as it may finish
      // loading later.
      row.picture.LoadPicture(icon.name, {scope, [](bool) {}});
      break;
  }
  const lottery::Badge badge = lottery::BadgeOf(item.tab);
  row.badge.SetActive(badge.shown);
  if (!badge.sprite.empty()) row.badge.SetSpriteOr(badge.sprite);
}

}  // namespace

void IndianaCtrl::OnCreate() {
  viewState_ = ViewState::Main;
  view_.help.SetActive(false);
  AddClick(view_.btnAddGold, [] { Navigate().Open(StoreScreen{PaymentScene::Store_IndianaPlus}); });
  AddClick(view_.btnRecord, [] { Navigate().Open(IndianaRecordScreen{}); });
  AddClick(view_.btnHelp, [this] { OpenHelp(); });
  AddClick(view_.btnHelpClose, [this] { CloseHelp(); });
  // Both listeners belong to this opening, so reopening the dialog doesn't add to them.
  Bus().Listen(opening(), EventMessage::Update_Player, [this] { DrawGold(); });
  Bus().Listen(opening(), EventMessage::Game_Resume, [this] { Load(); });
  Load();
  SendFlag(kFlagOpened);
}

void IndianaCtrl::OnClose() {
  ClearItems();
  viewState_ = ViewState::Main;
  SendFlag(kFlagClosed);
}

// Escape with the help open closes only the help; the false keeps the hall itself open.
bool IndianaCtrl::OnEscape() {
  if (viewState_ != ViewState::Help) return DialogBase::OnEscape();
  CloseHelp();
  return false;
}

void IndianaCtrl::SendFlag(int flag) {
  LuckyMsgFlagReqMsg message;
  message.set_flag(flag);
  Net().Send(GameServerCmd::Lucky_MsgFlag_Req, message);
}

// A resume loads again too: what the hall shows may have moved on while the app was away.
void IndianaCtrl::Load() {
  ClearItems();
  DrawGold();
  view_.loading.SetActive(true);
  // Drops a request that is still under way. OnLoaded appends to items_, so two answers would list
  // each item twice.
  load_.Clear();
  Http().GetIndianaOneIndex(load_, [this](const Json& answer) { OnLoaded(answer); });
}

// A next issue's detail on its way goes too: a reload is newer than what it would bring.
void IndianaCtrl::ClearItems() {
  // The clock stops before the lists that its ticks walk are emptied.
  clock_.Stop();
  details_.clear();
  items_.clear();
  preheat_.clear();
  open_.clear();
  wait_.clear();
  rows_.clear();
  for (int section = 1; section <= IndianaView::kSections; ++section) {
    const IndianaSectionView strip = view_.Section(section);
    strip.rows.MakeRows(0);
    // A section's well shows with its first row, so that no empty box stands in the hall.
    strip.page.SetActive(false);
  }
}

void IndianaCtrl::OnLoaded(const Json& answer) {
  if (!IsOpen() || !IsOk(answer)) return;
  red_ = answer["red"].Int();
  for (const Json& record : answer["list"].Items())
    items_.push_back(lottery::ReadLotteryItem(record));
  // The flag is also stored in the shared config, under this hall's key.
  Config().reddottips.Set(kRedDot, red_);
  view_.recordDot.SetActive(red_ == 1);
  // The rows and countdowns must exist before the clock starts to run them.
  BuildRows();
  clock_.Start([this](double elapsed) { Tick(elapsed); });
  view_.loading.SetActive(false);
}

void IndianaCtrl::BuildRows() {
  // The pointers are into items_, which doesn't change while the rows are built.
  std::map<int, std::vector<const LotteryItem*>> bySection;
  for (const LotteryItem& item : items_) {
    // An item whose place is 0 gets no row, and so neither a countdown nor a drawing below.
    if (item.Place()) bySection[item.Section()].push_back(&item);
  }
  for (const auto& [section, items] : bySection) {
    const IndianaSectionView strip = view_.Section(section);
    const std::vector<Node> made = strip.rows.MakeRows(items.size());
    strip.page.SetActive(true);
    for (std::size_t k = 0; k < made.size(); ++k) {
      const LotteryItem& item = *items[k];
      const IndianaRowView row{made[k]};
      row.root.SetName(Format("Row_%s", item.slot));
      row.root.Set("place", item.Place());
      // No line under the last row of a page: with 4 rows to a page in section 2, places 4 and 8
      // go without. Section 1 has one row to a page and shows none.
      row.line.SetActive(section > 1 && item.Place() % PageRows(section) != 0);
      // The click keeps the slot, not the item, because a next issue replaces the item while the
      // row stays.
      const int slot = item.slot;
      AddClick(row.root, [this, slot] { OnRowClick(slot); });
      rows_.push_back({slot, row});
    }
  }
  // In the order of the list: each countdown, then its row.
  for (const LotteryItem& item : items_) {
    const IndianaRowView* row = RowAt(item.slot);
    if (!row) continue;
    if (HasCountdowns(item.Section())) AddCountdown(item);
    DrawRow(*row, item);
  }
}

// Starts the countdown of the item's present state. Without positive seconds none is made, and the
// row stays in that state until a broadcast or a reload changes it.
void IndianaCtrl::AddCountdown(const LotteryItem& item) {
  switch (item.status) {
    case ItemState::Preheat:
      if (item.startSecs > 0) preheat_.push_back({item.slot, lottery::Countdown(item.startSecs)});
      break;
    case ItemState::Open:
      if (item.endSecs > 0) open_.push_back({item.slot, lottery::Countdown(item.endSecs)});
      break;
    case ItemState::Wait:
      if (item.openRewardSecs > 0) {
        wait_.push_back({item.slot, lottery::Countdown(item.openRewardSecs)});
      }
      break;
    default:
      break;
  }
}

// Looks through all three lists, as the clock may have moved the slot on from the state that it
// was loaded with.
void IndianaCtrl::DropCountdowns(int slot) {
  for (std::vector<Entry>* list : {&preheat_, &open_, &wait_}) {
    std::erase_if(*list, [slot](const Entry& entry) { return entry.slot == slot; });
  }
}

// The four panels share one place in the row, so showing one hides the others.
void IndianaCtrl::ShowOnly(const IndianaRowView& row, Node panel) {
  for (const Node& each : {row.preheat, row.open, row.wait, row.show}) {
    each.SetActive(each == panel);
  }
}

void IndianaCtrl::DrawRow(const IndianaRowView& row, const LotteryItem& item) {
  const bool hasItem = item.status != ItemState::None;
  row.root.SetButton(hasItem);
  row.content.SetActive(hasItem);
  row.titleNone.SetActive(!hasItem);
  if (!hasItem) return;
  row.lbTitle.SetLabel(item.title);
  ShowPrize(row, item, opening());
  // An issue number may come as text or as a number; the integer form is the fallback for Text.
  row.lbIssue.SetLabel(Format(_txt("%s 期"), item.num.Text(std::to_string(item.num.Int64()))));
  row.lbSold.SetLabel(numberFormat(item.buyTimes));
  row.lbTotal.SetLabel("/" + numberFormat(item.totalTimes));
  const bool counts = HasCountdowns(item.Section());
  switch (item.status) {
    case ItemState::Preheat:
      ShowOnly(row, row.preheat);
      // Before the sale starts, a row in a counting section can't be clicked. DrawOpen enables it
      // again when the preheat runs out.
      row.root.SetButton(!counts);
      // Without seconds no countdown would ever write this label, so it is hidden.
      row.preheatTime.Shown().SetActive(item.startSecs > 0);
      break;
    case ItemState::Open:
      DrawOpen(row, item);
      break;
    case ItemState::Wait:
      DrawWait(row, item);
      break;
    case ItemState::Show:
      ShowOnly(row, row.show);
      row.lbCode.SetLabel(item.no);
      break;
    case ItemState::None:
      break;
  }
}

// Serves both DrawRow and the end of a preheat. That is why it enables the button itself: during
// the preheat it was off.
void IndianaCtrl::DrawOpen(const IndianaRowView& row, const LotteryItem& item) {
  row.root.SetButton(true);
  ShowOnly(row, row.open);
  row.openTime.Shown().SetActive(item.endSecs > 0);
  row.lbPrice.SetLabel(Format(_txt("%s 兑换"), lottery::TransNumber(item.price)));
}

void IndianaCtrl::DrawWait(const IndianaRowView& row, const LotteryItem& item) {
  ShowOnly(row, row.wait);
  row.waitTime.Shown().SetActive(item.openRewardSecs > 0);
}

// The order follows the life of an issue. An entry that runs out is added to the next list and is
// already run there within the same tick.
void IndianaCtrl::Tick(double elapsed) {
  RunPreheat(elapsed);
  RunOpen(elapsed);
  RunWait(elapsed);
}

// The list is walked from its end, so that an entry can leave during the walk.
void IndianaCtrl::RunList(std::vector<Entry>& list, double elapsed,
                          const std::function<void(int slot)>& ranOut,
                          const std::function<void(const IndianaRowView&, double)>& show) {
  for (std::size_t k = list.size(); k-- > 0;) {
    // The slot is copied because the entry is erased before ranOut gets it.
    const int slot = list[k].slot;
    const bool changed = list[k].countdown.Run(elapsed);
    const double left = list[k].countdown.remaining();
    if (list[k].countdown.IsOver()) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(k));
      // ranOut may add to another list but not to this one, whose positions the walk still uses.
      ranOut(slot);
    } else if (const IndianaRowView* row = RowAt(slot); changed && row) {
      show(*row, left);
    }
  }
}

void IndianaCtrl::RunPreheat(double elapsed) {
  const auto open = [this](int slot) {
    const LotteryItem* item = ItemAt(slot);
    if (!item) return;
    // endSecs counts from the opening, not from the load: an item with startSecs 30 and endSecs
    // 600 shows 30 seconds of preheat, then 600 seconds of sale. The item's status keeps its
    // loaded value; only the row and the lists move on.
    if (item->endSecs > 0) open_.push_back({slot, lottery::Countdown(item->endSecs)});
    if (const IndianaRowView* row = RowAt(slot)) DrawOpen(*row, *item);
  };
  RunList(preheat_, elapsed, open, [](const IndianaRowView& row, double left) {
    row.preheatTime.lbTime.SetLabel(lottery::FormatCountdown(left));
  });
}

void IndianaCtrl::RunOpen(double elapsed) {
  const auto wait = [this](int slot) {
    const LotteryItem* item = ItemAt(slot);
    if (!item) return;
    // The wait for the draw likewise starts counting when the sale has ended.
    if (item->openRewardSecs > 0) {
      wait_.push_back({slot, lottery::Countdown(item->openRewardSecs)});
    }
    if (const IndianaRowView* row = RowAt(slot)) DrawWait(*row, *item);
  };
  RunList(open_, elapsed, wait,
          [](const IndianaRowView& row, double left) { ShowTime(row.openTime, left); });
}

// The row shows the wait until the draw's broadcast or a reload.
void IndianaCtrl::RunWait(double elapsed) {
  RunList(
      wait_, elapsed, [](int) {},
      [](const IndianaRowView& row, double left) { ShowTime(row.waitTime, left); });
}

void IndianaCtrl::ShowTime(const IndianaTimeView& time, double seconds) {
  // A view has either one label for the whole time or three for its parts.
  if (time.lbTime) return time.lbTime.SetLabel(lottery::FormatCountdown(seconds));
  const auto [hours, minutes, rest] = lottery::FormatCountdown2(seconds);
  time.hours.SetLabel(hours);
  time.minutes.SetLabel(minutes);
  time.seconds.SetLabel(rest);
}

// The pointer is good until items_ is cleared or grows, so callers look the item up anew and don't
// keep it.
LotteryItem* IndianaCtrl::ItemAt(int slot) {
  const auto found = std::ranges::find(items_, slot, &LotteryItem::slot);
  return found == items_.end() ? nullptr : &*found;
}

const IndianaRowView* IndianaCtrl::RowAt(int slot) const {
  const auto found = std::ranges::find(rows_, slot, &Row::slot);
  return found == rows_.end() ? nullptr : &found->view;
}

LotteryItem* IndianaCtrl::Addressed(const Json& change) {
  if (!IsOpen()) return nullptr;
  LotteryItem* addressed = nullptr;
  for (LotteryItem& item : items_) {
    // Broadcasts name an item by its position alone. If several items had the same one, the last
    // would be taken.
    if (lottery::SameKey(item.gpos, change["pos"])) addressed = &item;
  }
  return addressed;
}

// A position is reused by issue after issue, so the goods id and the issue number are compared
// too. This keeps a late broadcast for an old issue off the row of the new one.
bool IndianaCtrl::IsSameIssue(const LotteryItem& item, const Json& change) {
  return lottery::SameKey(item.id, change["gid"]) && lottery::SameKey(item.num, change["bid"]) &&
         lottery::SameKey(item.gpos, change["pos"]);
}

void IndianaCtrl::UpdateRefreshTimes(const Json& change) {
  LotteryItem* item = Addressed(change);
  // Broadcast sales reach only the section without countdowns, and only for the issue that it
  // shows.
  if (!item || HasCountdowns(item->Section()) || !IsSameIssue(*item, change)) return;
  const auto sold = ReadBalance(change["num"]);
  if (!sold) return;
  // Broadcasts may overtake each other: the label never goes back.
  if (const IndianaRowView* row = RowAt(item->slot); row && *sold > item->buyTimes) {
    row->lbSold.SetLabel(numberFormat(*sold));
  }
  item->buyTimes = *sold;
}

void IndianaCtrl::UpdateRefreshResult(const Json& change) {
  LotteryItem* item = Addressed(change);
  if (!item || !IsSameIssue(*item, change)) return;
  const std::string code = FirstCode(change["no"]);
  const IndianaRowView* row = RowAt(item->slot);
  // Without a code the row stays as it is and its countdowns run on.
  if (code.empty() || !row) return;
  ShowOnly(*row, row->show);
  row->lbCode.SetLabel(code);
  // The draw is the last word: a countdown of the sale, closed early by a buy, would put the row
  // back to its wait when it ran out.
  DropCountdowns(item->slot);
}

void IndianaCtrl::UpdateRefreshNext(const Json& change) {
  LotteryItem* item = Addressed(change);
  if (!item) return;
  // The new identity is stored before the detail arrives, so broadcasts for the new issue match at
  // once and a click opens it. The title, prices and times are still those of the old issue until
  // OnNextDetail.
  item->id = change["gid"];
  item->num = change["bid"];
  item->gpos = change["pos"];
  const int slot = item->slot;
  if (!RowAt(slot)) return;
  // One scope for each slot: clearing it drops an earlier detail request of this slot, while those
  // of other slots go on.
  Scope& detail = details_.try_emplace(slot, opening()).first->second;
  detail.Clear();
  Http().GetIndianaGoodsDetail(detail, item->id, item->num, item->gpos,
                               [this, slot](const Json& answer) { OnNextDetail(slot, answer); });
}

// The new issue's detail takes the place of the old one, and its countdowns of the old ones.
void IndianaCtrl::OnNextDetail(int slot, const Json& answer) {
  // Item and row are looked up again, as the answer comes later than the request.
  LotteryItem* item = ItemAt(slot);
  const IndianaRowView* row = RowAt(slot);
  if (!IsOpen() || !IsOk(answer) || !item || !row) return;
  LotteryItem next = lottery::ReadLotteryItem(answer["info"]);
  // The slot and the identity are carried over from the present item, so the row stays linked to
  // it and the broadcast's keys stand whatever the detail says.
  next.slot = slot;
  next.id = item->id;
  next.num = item->num;
  next.gpos = item->gpos;
  *item = std::move(next);
  // The old entries go before the new one is added, or two countdowns would write to the same row.
  DropCountdowns(slot);
  if (HasCountdowns(item->Section())) AddCountdown(*item);
  DrawRow(*row, *item);
}

void IndianaCtrl::UpdateRedDot(int flag) {
  if (IsOpen()) view_.recordDot.SetActive(flag == 1);
}

void IndianaCtrl::Set3ViewWaitState(int slot) {
  // A closed dialog is treated like a missing row, so calls from elsewhere do nothing then.
  const IndianaRowView* row = IsOpen() ? RowAt(slot) : nullptr;
  if (!row) return;
  ShowOnly(*row, row->wait);
  // No countdown runs for this wait, so its time would stand still.
  row->waitTime.Shown().SetActive(false);
}

void IndianaCtrl::OnRowClick(int slot) {
  // Looked up at the click, so the item screen opens with the issue that the slot holds now.
  const LotteryItem* item = ItemAt(slot);
  if (!item) return;
  Navigate().Open(IndianaItemScreen{item->id, item->num, item->gpos, slot});
}

void IndianaCtrl::OpenHelp() {
  viewState_ = ViewState::Help;
  view_.help.ShowWindow(kHelpSeconds);
}

void IndianaCtrl::CloseHelp() {
  // The state changes before the animation ends, so a further Escape during it goes to the dialog
  // itself.
  viewState_ = ViewState::Main;
  const Node help = view_.help;
  // The node is hidden only after the closing animation, and the follow-up is tied to this
  // opening.
  help.CloseWindow(kHelpSeconds).Then(opening(), [help] { help.SetActive(false); });
}

void IndianaCtrl::DrawGold() { view_.lbGold.SetLabel(numberFormat(Player().money)); }

}  // namespace meja
