/*
 * Runs the page of one lottery issue from opening to closing. Opening resets the state and sets up
 * the tabs; the first tab asks for the detail, whose answer fills the price, the counts and the
 * state that the countdown and the quantity rule then work from. Purchases and sold-count
 * broadcasts update those same fields afterwards. The two record tabs each drive a pager whose
 * answers are appended to rows kept here, and the lists draw from those rows. Answers that may
 * arrive late carry the opening they were asked in, so that they don't touch the widgets of a
 * later one.
 */
#include "Controller/Dialog/Lottery/IndianaMassegeCtrl.h"

#include <algorithm>

#include "Common/Amount.h"
#include "Common/Destinations/Store.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Controller/Dialog/Lottery/LotteryItem.h"
#include "Controller/Dialog/Lottery/LotteryText.h"
#include "Controller/MessageBox.h"
#include "Host/Scene/Markup.h"
#include "Http/Answer.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Http.h"

namespace meja {
namespace {

using lottery::ItemState;

// Both colours are also written out in the two issue formats of DrawWinner, so a change here has
// to be made there too.
constexpr auto kHighlightColour = "853a01";
constexpr auto kRowColour = "6a5142";

std::string Issue(const Json& number) {
  return Format(_txt("%s 期"), lottery::DealWithNum(number.Int64()));
}

// The text is escaped before the colour tags go round it; in the other order the tags themselves
// would be escaped. Server text such as a nick goes through here.
std::string Coloured(std::string_view colour, const std::string& text) {
  return Format("[%s]%s[-]", colour, EscapeMarkup(text));
}

void DrawWinner(Node row, const Json& winner) {
  const bool isHighlighted = winner["color"].Int() == 1;
  const std::string_view colour = isHighlighted ? kHighlightColour : kRowColour;
  // Set in both directions, because a recycled row may still carry the highlight of the winner it
  // drew before.
  row.Child("Highlight").SetActive(isHighlighted);
  row.Child("LbIssue").SetLabel(
      Format(isHighlighted ? _txt("[853a01]%s期[-]") : _txt("[6a5142]%s期[-]"),
             EscapeMarkup(winner["num"].Text())));
  row.Child("LbNick").SetLabel(Coloured(colour, winner["nick"].Text()));
  row.Child("LbCode").SetLabel(Coloured(colour, winner["no"].Text()));
  row.Child("LbPrize").SetLabel(Coloured(colour, winner["title"].Text()));
}

void DrawBuyer(Node row, const Json& buyer) {
  row.Child("LbTime").SetLabel(EscapeMarkup(buyer["d1"].Text()));
  row.Child("LbNick").SetLabel(EscapeMarkup(buyer["nick"].Text()));
  row.Child("LbCount").SetLabel(EscapeMarkup(buyer["d2"].Text()));
}

// Fills a recycled list from rows kept by the page.
template <class Row, class Draw>
void FillList(Scope& scope, Node list, const std::vector<Row>& rows, Draw draw) {
  // The callback holds the rows by reference, not a copy, so the vector must outlive the list's
  // use of it; the callers pass members of the page. If the rows have been cleared since, the
  // index check hides the row instead of reading past the end.
  list.SetRows(scope, rows.size(), [&rows, draw](Node row, int index) {
    if (index < 0 || index >= static_cast<int>(rows.size())) return row.SetActive(false);
    row.SetActive(true);
    draw(row, rows[index]);
  });
}

}  // namespace

IndianaMassegeCtrl::IndianaMassegeCtrl() : winners_(opening()), buyers_(opening()) {}

void IndianaMassegeCtrl::OnCreate() {
  // A new number makes IsStillOpen false for each answer that was asked in an earlier opening.
  // isBuying_ is deliberately not among the fields reset below, since a purchase may still be on
  // its way.
  ++openings_;
  isSaleOpen_ = false;
  price_ = total_ = sold_ = ownCount_ = 0;
  hasOwnCodes_ = false;
  codes_.clear();
  winners_.rows.clear();
  buyers_.rows.clear();
  // Serial 0 marks a list as not yet asked for in this opening; OpenList then starts it instead of
  // just showing it.
  winners_.serial = buyers_.serial = 0;
  winners_.pager.Reset({});
  buyers_.pager.Reset({});
  countdown_ = {};

  view_.countTime.SetActive(false);
  view_.lbWinningCode.SetActive(false);
  view_.buyLoading.SetActive(false);
  view_.pageLoading.SetActive(false);
  view_.endPrompt.SetActive(false);
  view_.lbCodeNumber.SetActive(false);
  for (const Node& note : {view_.noBuyer, view_.noCode, view_.noWinner}) note.SetActive(false);

  AddClick(view_.btnBuy, [this] { OnBuy(); });
  // Plus and minus count from what the field holds now, typed text included, and leave the limits
  // to the quantity rule.
  AddClick(view_.btnPlus, [this] { ApplyQuantity(TypedCount() + 1); });
  AddClick(view_.btnMinus, [this] { ApplyQuantity(TypedCount() - 1); });
  view_.input.On("accepted", opening(), [this] { ApplyQuantity(TypedCount()); });
  // While a count is typed, the button already shows what a buy of it would charge; the field is
  // left to the player until it is submitted.
  view_.input.On("edited", opening(), [this] { ShowPrice(QuantityOf(TypedCount())); });
  // Comes last, because selecting the first tab starts the loading, which needs the state and
  // widgets already reset.
  SetUpTabs();
}

void IndianaMassegeCtrl::OnClose() {
  StopCountdown();
  buyWait_.Clear();
  tabs_.Forget();
  winners_.pager.Reset({});
  buyers_.pager.Reset({});
  winners_.rows.clear();
  buyers_.rows.clear();
  codes_.clear();
}

void IndianaMassegeCtrl::SetUpTabs() {
  // The first tab asks for the detail whenever it is shown, while OpenList loads a list once per
  // opening and afterwards only shows it again. Putting a record tab away hides its pager, as both
  // lists share one loading sign and one end prompt.
  tabs_.SetPages(view_.tabBar,
                 {{.id = GiftCase,
                   .panel = view_.giftCase,
                   .show = [this](Node) { LoadDetail(); },
                   .putAway = [] {},
                   .hasDot = [] { return false; }},
                  {.id = ExchangeRecord,
                   .panel = view_.exchangeRecord,
                   .show = [this](Node) { OpenList(buyers_, view_.buyerList, false); },
                   .putAway = [this] { buyers_.pager.Hide(); },
                   .hasDot = [] { return false; }},
                  {.id = WinRecord,
                   .panel = view_.winRecord,
                   .show = [this](Node) { OpenList(winners_, view_.winnerList, true); },
                   .putAway = [this] { winners_.pager.Hide(); },
                   .hasDot = [] { return false; }}});
  for (const Node& panel : {view_.giftCase, view_.exchangeRecord, view_.winRecord}) {
    panel.SetActive(false);
  }
  tabs_.BindKeys([this](Node key, std::function<void()> tapped) { AddClick(key, tapped); });
  tabs_.Select(GiftCase);
}

bool IndianaMassegeCtrl::IsShare() const {
  // Without a slot there is no item of the hall to look up, so the page counts as not shared.
  return request_.slot && lottery::GetTabType(*request_.slot) == 3;
}

// The detail.

void IndianaMassegeCtrl::LoadDetail() {
  Http().GetIndianaGoodsDetail(opening(), request_.gid, request_.bid, request_.gpos,
                               [this](const Json& answer) {
                                 if (IsOk(answer)) ShowDetail(answer);
                               });
}

// The order matters: the price and the counts come first because the quantity rule reads them, and
// the state comes before the quantity because ShowPrice writes to the button only once isSaleOpen_
// is set.
void IndianaMassegeCtrl::ShowDetail(const Json& answer) {
  const Json& info = answer["info"];
  const lottery::LotteryItem item = lottery::ReadLotteryItem(info);
  price_ = item.price;
  total_ = item.totalTimes;
  sold_ = item.buyTimes;
  ownCount_ = ReadBalance(answer["num"], 0);

  view_.lbTitle.SetLabel(item.title);
  view_.lbIssue.SetLabel(Issue(info["num"]));
  const lottery::PrizeIcon icon = lottery::PrizeIconOf(item);
  view_.icon.SetActive(icon.kind != lottery::PrizeIcon::Kind::Picture);
  view_.picture.SetActive(icon.kind == lottery::PrizeIcon::Kind::Picture);
  if (icon.kind == lottery::PrizeIcon::Kind::Sprite) view_.icon.SetSpriteOr(icon.name);
  if (icon.kind == lottery::PrizeIcon::Kind::Picture) view_.picture.LoadPicture(icon.name);
  view_.lbSold.SetLabel(numberFormat(sold_));
  view_.lbTotal.SetLabel(numberFormat(total_));
  // With 30 of 120 sold the bar stands at 0.25. A total of 0 gives an empty bar instead of a
  // division by zero, and more sold than the total still gives 1.
  view_.soldBar.SetValue(total_ > 0 ? std::clamp(double(sold_) / double(total_), 0.0, 1.0) : 0);
  ShowOwnCount();
  // Must precede ShowState, which may start a countdown that writes its first time at once.
  for (const Node& box : {view_.lbHours, view_.lbMinutes, view_.lbSeconds}) box.SetLabel("00");
  ShowState(item.status, info);
  ApplyQuantity(1);
}

void IndianaMassegeCtrl::ShowState(ItemState state, const Json& info) {
  // Stopping first hides the time, so a state without a positive number of seconds is shown
  // without a clock; StartCountdown brings it back where there is one.
  StopCountdown();
  isSaleOpen_ = state == ItemState::Open;
  view_.lbWinningCode.SetActive(false);
  const double endSecs = info["end_secs"].Number();
  const double drawSecs = info["open_reward_secs"].Number();
  const double startSecs = info["start_secs"].Number();
  switch (state) {
    case ItemState::Open:
      if (endSecs > 0) StartCountdown(endSecs);
      view_.lbCountCaption.SetLabel(_txt("剩余时长"));
      ShowBuyButton(lottery::TransNumber(price_), true);
      break;
    case ItemState::Wait:
      if (drawSecs > 0) StartCountdown(drawSecs);
      view_.lbCountCaption.SetLabel(_txt("等待开奖"));
      ShowBuyButton(Format(_txt("%s兑换"), lottery::TransNumber(price_)), false);
      break;
    case ItemState::Show: {
      view_.lbCountCaption.SetLabel(_txt("剩余时长"));
      ShowBuyButton(_txt("已开奖"), false);
      const std::string code = info["no"].Text();
      view_.lbWinningCode.SetLabel(Format(_txt("中奖号码：%s"), EscapeMarkup(code)));
      view_.lbWinningCode.SetActive(!code.empty());
      break;
    }
    case ItemState::Preheat:
      // The sale opens later: the time until then, and no buying.
      if (startSecs > 0) StartCountdown(startSecs);
      view_.lbCountCaption.SetLabel(_txt("距离开售"));
      ShowBuyButton(_txt("即将开售"), false);
      break;
    case ItemState::None:
      ShowBuyButton(_txt("暂未开放"), false);
      break;
  }
}

void IndianaMassegeCtrl::ShowOwnCount() const {
  view_.lbHave.SetLabel(Format(_txt("已有 %s 个"), numberFormat(ownCount_)));
}

void IndianaMassegeCtrl::ShowBuyButton(std::string_view label, bool enabled) const {
  view_.lbBuy.SetLabel(label);
  view_.btnBuy.SetButton(enabled);
}

// Callers pass only positive seconds. The time is drawn once by hand before the clock starts, so
// the boxes don't wait for the first tick. Running out hides the time but leaves the state, the
// button and isSaleOpen_ as they are.
void IndianaMassegeCtrl::StartCountdown(double seconds) {
  countdown_ = lottery::Countdown(seconds);
  view_.countTime.SetActive(true);
  const auto tick = [this](double elapsed) {
    const bool isNewSecond = countdown_.Run(elapsed);
    if (countdown_.remaining() < 0) return StopCountdown();
    if (!isNewSecond) return;
    const auto parts = lottery::FormatCountdown2(countdown_.remaining());
    view_.lbHours.SetLabel(parts[0]);
    view_.lbMinutes.SetLabel(parts[1]);
    view_.lbSeconds.SetLabel(parts[2]);
  };
  tick(0);
  clock_.Start(tick);
}

void IndianaMassegeCtrl::StopCountdown() {
  clock_.Stop();
  view_.countTime.SetActive(false);
}

// Buying.

lottery::Quantity IndianaMassegeCtrl::QuantityOf(int64_t count) const {
  // The player's gold is read at each call and not kept, so a count worked out after a purchase
  // already uses the new balance.
  return lottery::SetInputValue({.count = count,
                                 .price = price_,
                                 .money = Player().money,
                                 .sold = sold_,
                                 .total = total_,
                                 .isShare = IsShare()});
}

void IndianaMassegeCtrl::ShowPrice(const lottery::Quantity& quantity) const {
  // A page that waits for its draw or shows it keeps its own label on the button.
  if (isSaleOpen_) view_.lbBuy.SetLabel(lottery::TransNumber(quantity.cost));
}

// Puts the count through the quantity rule and writes the result back to the field. The returned
// count is the one now displayed, which is why OnBuy sends this and not the typed one.
int64_t IndianaMassegeCtrl::ApplyQuantity(int64_t count) {
  const lottery::Quantity quantity = QuantityOf(count);
  view_.btnPlus.SetSprite(quantity.canAdd ? "add_btn" : "add_btn_gray");
  view_.btnPlus.SetButton(quantity.canAdd);
  view_.btnMinus.SetSprite(quantity.canSubtract ? "sub_btn" : "sub_btn_gray");
  view_.btnMinus.SetButton(quantity.canSubtract);
  view_.input.SetInput(std::to_string(quantity.count));
  ShowPrice(quantity);
  return quantity.count;
}

void IndianaMassegeCtrl::OnBuy() {
  if (isBuying_ || IsTouchDelay(kBuyTouchSeconds)) return;
  // What the field holds may have been typed and never submitted.
  const int64_t count = ApplyQuantity(TypedCount());
  isBuying_ = true;
  view_.buyLoading.SetActive(true);
  buyWait_.Clear();
  // Only the loading sign goes away after this time. isBuying_ stays set until the answer, so the
  // button still starts no second purchase.
  buyWait_.After(kBuyIndicatorSeconds, [this] { view_.buyLoading.SetActive(false); });
  // Bound to life() and not to opening(), so that the answer is still handled when the page has
  // been closed meanwhile. The opening and the slot are captured now because the page may show
  // another item by then.
  Http().GetIndianaOneBuy(life(), request_.gid, request_.bid, count, request_.gpos,
                          [this, count, opening = openings_, slot = request_.slot](
                              const Json& answer) { OnBought(answer, count, opening, slot); });
}

void IndianaMassegeCtrl::OnBought(const Json& answer, int64_t count, int opening,
                                  std::optional<int> slot) {
  // Cleared before any return, so that a failed answer lets the player buy again too.
  isBuying_ = false;
  const bool isHere = IsStillOpen(opening);
  if (isHere) {
    buyWait_.Clear();
    view_.buyLoading.SetActive(false);
  }
  if (!IsOk(answer)) return;
  // Handled before the status, so the sale closes here and in the hall even when this purchase
  // itself did not succeed.
  if (answer["reward"].Int() == 1) {
    if (isHere) {
      // Must be off before ApplyQuantity runs below, or the price would replace the waiting label
      // on the button.
      isSaleOpen_ = false;
      ShowBuyButton(_txt("等待开奖"), false);
    }
    if (slot) Navigate().Open(IndianaSaleClosedStep{*slot});
  }
  if (answer["sts"].Int() != 200) {
    Boxes().CreateCustomConfirm(
        {.title = _txt("兑换失败"),
         .message = _txt("很抱歉，当前剩余金币数量不足，您可选择重新购买"),
         .strLeft = _txt("确定"),
         .strRight = _txt("购买金币")},
        {}, {life(), [] { Navigate().Open(StoreScreen{PaymentScene::Store_Indiana}); }});
    return;
  }
  // The gold and the codes are the player's from the answer on, however the alert goes; the gold
  // first, since the quantity rule reads it.
  Player().UpdateMoney(answer["total"]);
  Bus().Publish(EventMessage::Update_Player);
  if (isHere) {
    // The own count is raised here without asking for the detail again: 3 codes and a purchase of
    // 5 show 8. The sold count is left to the broadcast.
    ownCount_ += count;
    ShowOwnCount();
    ApplyQuantity(1);
  }
  Boxes().CreateCustomMessage({.title = _txt("兑换成功"), .message = _txt("兑换成功")});
}

void IndianaMassegeCtrl::UpdateRefreshTimes(const Json& c) {
  if (!IsOpen()) return;
  // Item, issue and position must all match; a broadcast for another issue of the same item is
  // ignored.
  if (!lottery::SameKey(c["gid"], request_.gid) || !lottery::SameKey(c["bid"], request_.bid) ||
      !lottery::SameKey(c["pos"], request_.gpos)) {
    return;
  }
  const std::optional<int64_t> sold = ReadInteger(c["num"]);
  if (!sold) return;
  if (*sold > sold_) {
    view_.lbSold.SetLabel(numberFormat(*sold));
    view_.soldBar.SetValue(total_ > 0 ? std::clamp(double(*sold) / double(total_), 0.0, 1.0) : 0);
  }
  // The next quantity is worked out from this number; the count already in the field stays until
  // it is next applied.
  sold_ = *sold;
}

// The buyers and the winners.

void IndianaMassegeCtrl::OpenList(PagedList& list, Node listView, bool isWinners) {
  const PagerWidgets widgets{
      .list = listView, .loading = view_.pageLoading, .endPrompt = view_.endPrompt};
  // Already started in this opening: the pager goes on with the rows it has, and nothing is reset.
  if (list.serial > 0) return list.pager.Show(widgets);
  list.pager.Reset(
      {.requestNumber = ++list.serial,
       .ask = [this, isWinners](const PageAsk& ask) { AskPage(ask, isWinners); },
       .onPage = [this, isWinners](const Json& answer,
                                   int) { isWinners ? OnWinners(answer) : OnBuyers(answer); }});
  list.pager.Show(widgets);
}

void IndianaMassegeCtrl::AskPage(const PageAsk& ask, bool isWinners) {
  // After a failed page, or one for another request, the list asks for nothing more until the
  // page is opened again. A page for an earlier opening is only dropped.
  auto done = [done = ask.done, number = ask.requestNumber, opening = openings_, isWinners,
               this](const Json& answer) {
    // The serial starts again from 1 in each opening, so the request number alone could not tell
    // an old answer from a current one.
    if (!IsStillOpen(opening)) return;
    // The server's echo of the request number has to match; an answer without a readable one
    // counts as a mismatch.
    if (!IsOk(answer) || ReadInteger(answer["attach"]) != number) {
      return (isWinners ? winners_ : buyers_).pager.GiveUp();
    }
    done(answer);
  };
  // The winners are asked for without the issue, as they cover the item; the buyers belong to the
  // issue in the request.
  if (isWinners) {
    Http().GetIndianaRewardLog(ask.scope, request_.gid, request_.gpos, ask.page, ask.requestNumber,
                               done);
  } else {
    Http().GetIndianaBuyLog(ask.scope, request_.gid, request_.bid, ask.page, request_.gpos,
                            ask.requestNumber, done);
  }
}

void IndianaMassegeCtrl::OnWinners(const Json& answer) {
  const std::vector<Json>& page = answer["list"].Items();
  // The limit is per page and depends on the overall total: with a total of 250, a page of 120
  // adds 100 rows, while with a total of 100 or fewer the whole page is added.
  const std::size_t shown = answer["total"].Int64() > int64_t(kMaxWinnerRows)
                                ? std::min(page.size(), kMaxWinnerRows)
                                : page.size();
  winners_.rows.insert(winners_.rows.end(), page.begin(), page.begin() + shown);
  // The note says that there is nobody at all; a later empty page leaves the rows shown alone.
  view_.noWinner.SetActive(winners_.rows.empty());
  if (shown > 0) FillList(opening(), view_.winnerList, winners_.rows, &DrawWinner);
}

void IndianaMassegeCtrl::OnBuyers(const Json& answer) {
  view_.lbBuyersHeader.SetLabel(
      Format("%s    %s", EscapeMarkup(answer["d1"].Text()), Issue(answer["num"])));
  const std::vector<Json>& page = answer["list"].Items();
  const std::size_t shown = std::min(page.size(), kMaxBuyerRows);
  buyers_.rows.insert(buyers_.rows.end(), page.begin(), page.begin() + shown);
  view_.noBuyer.SetActive(buyers_.rows.empty());
  if (shown > 0) FillList(opening(), view_.buyerList, buyers_.rows, &DrawBuyer);
  ShowOwnCodes(answer["user"]);
}

void IndianaMassegeCtrl::ShowOwnCodes(const Json& user) {
  const int64_t total = ReadBalance(user["total"], 0);
  view_.lbCodeNumber.SetLabel(Format(_txt("( %s ) 个"), numberFormat(total)));
  view_.lbCodeNumber.SetActive(total > 0);
  view_.noCode.SetActive(total <= 0 && codes_.empty());
  // The order of the tests matters: a page without own codes returns before the flag is set, so a
  // later one can still fill the list. Once filled, further pages refresh only the number above
  // it.
  if (total <= 0 || std::exchange(hasOwnCodes_, true)) return;
  const std::vector<Json>& list = user["list"].Items();
  // The smaller of the two decides: a total of 5 with 2 codes listed draws 2, and a total of 3
  // with 10 listed draws 3.
  const auto drawn = static_cast<std::size_t>(std::min<int64_t>(total, int64_t(list.size())));
  for (std::size_t index = 0; index < drawn; ++index) codes_.push_back(list[index].Text());
  FillList(opening(), view_.codeList, codes_, [](Node row, const std::string& code) {
    row.Child("LbCode").SetLabel(EscapeMarkup(code));
  });
}

}  // namespace meja
