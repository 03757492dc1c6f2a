/*
 * Shows the two paged record lists of the scratch cards and draws their rows. Opening a dialog
 * resets the shared paging object, which sends each page request through the loading overlay to
 * the fetch function that the dialog's constructor gave it. An accepted answer is appended to the
 * rows held so far and the list is set again; drawing the last of those rows asks for the next
 * page. The dialogs share all of this and differ in the fetch function and the row drawer.
 */
#include "Controller/Dialog/Scraping/ScrapingRecordCtrls.h"

#include <string>

#include "Common/Functions.h"
#include "Controller/LoadingCtrl.h"
#include "Host/Scene/Markup.h"
#include "Http/Answer.h"
#include "Http/Http.h"

namespace meja {
namespace {

constexpr double kIconScale = 0.27;
// Matches the row's children LbReward_1 to LbReward_5, so a higher number needs more nodes in the
// row.
constexpr int kCountLabels = 5;

// The colours of a row's texts, by its kind: a scratched prize or a sent piece, or else an
// exchange or a received piece.
struct RowColours {
  // Colours are six hex digits, ready for label markup; `sprite` is the name of the row's own
  // sprite, not a colour.
  std::string_view date;
  std::string_view time;
  std::string_view text;
  std::string_view sprite;
};
constexpr RowColours kFirstKind{"966640", "966640", "712828", "item_yellow"};
constexpr RowColours kSecondKind{"3B8948", "398846", "125ADE", "item_green"};

// Wraps text in label markup: "712828" and "abc" give "[712828]abc[-]". The text itself goes in
// unescaped, so names typed by players must pass through EscapeMarkup first, as DrawPieceRow does.
std::string Coloured(std::string_view colour, std::string_view text) {
  return Format("[%s]%s[-]", colour, text);
}

void ShowIcon(Node icon, const std::string& name) {
  // A recycled row's old name may not be in the other atlas.
  icon.Set("sprite", "");
  // The prefix of the name alone picks the atlas, so an icon added to "scraping_gold" must have a
  // name that starts with "gold".
  icon.Set("atlas", name.starts_with("gold") ? "scraping_gold" : "scraping");
  icon.SetSpriteOr(name);
  icon.SetScale(kIconScale);
}

// Draws what prize rows and piece rows have in common, and returns the colours chosen so that the
// caller paints its own labels to match.
const RowColours& DrawCommon(Node row, const Json& entry, bool isFirstKind) {
  const RowColours& colours = isFirstKind ? kFirstKind : kSecondKind;
  row.SetSprite(colours.sprite);
  row.Child("LbDate").SetLabel(Coloured(colours.date, entry["cdate"].Text()));
  row.Child("LbTime").SetLabel(Coloured(colours.time, entry["ctime"].Text()));
  return colours;
}

void DrawPrizeRow(Node row, const Json& entry) {
  // Every value but 1 is drawn as an exchange. Piece rows test another field against another
  // number: there a "diff" of 2 takes the first kind's colours.
  const bool isScratched = entry["get_type"].Int() == 1;
  const RowColours& colours = DrawCommon(row, entry, isScratched);
  row.Child("LbRewardName").SetLabel(Coloured(colours.text, entry["name"].Text()));
  row.Child("LbGetType")
      .SetLabel(Coloured(colours.text, isScratched ? _txt("刮奖获得") : _txt("兑换获得")));
  ShowIcon(row.Child("IconReward"), entry["icon"].Text());
}

void DrawPieceRow(Node row, const Json& entry) {
  const RowColours& colours = DrawCommon(row, entry, entry["diff"].Int() == 2);
  row.Child("LbFromName").SetLabel(Coloured(colours.text, EscapeMarkup(entry["from_name"].Text())));
  const std::vector<Json>& pieces = entry["puzzle"].Items();
  const Node toName = row.Child("LbToName");
  const Node rewards = row.Child("Rewards");
  const std::string to = Coloured(colours.text, EscapeMarkup(entry["to_name"].Text()));
  // Two or more pieces need the space of the receiver's name, so this branch shows the reward
  // labels in its place.
  if (pieces.size() > 1) {
    // Runs over the labels, not the pieces, because a recycled row may still show labels of its
    // last entry. With three pieces, labels 1 to 3 are filled and 4 and 5 are hidden; pieces after
    // the fifth are not drawn.
    for (int number = 1; number <= kCountLabels; ++number) {
      const Node label = rewards.Child("LbReward_" + std::to_string(number));
      label.SetActive(number <= static_cast<int>(pieces.size()));
      if (number > static_cast<int>(pieces.size())) continue;
      const Json& piece = pieces[number - 1];
      label.SetLabel(Format("[%s]x%s[-]", colours.text, piece["num"].Int64()));
      ShowIcon(label.Child("Icon"), piece["icon"].Text());
    }
    toName.SetActive(false);
    rewards.SetActive(true);
    return;
  }
  // One piece shows beside the receiver's name; none shows the name alone.
  toName.SetLabel(to);
  // Both nodes are switched on each path, since the row may last have been drawn the other way
  // round.
  toName.SetActive(true);
  rewards.SetActive(false);
  const Node icon = toName.Child("Icon");
  icon.SetActive(!pieces.empty());
  if (!pieces.empty()) ShowIcon(icon, pieces.front()["icon"].Text());
}

}  // namespace

void ScratchRecordPages::Open(const ScrapingRecordView& view) {
  view_ = view;
  rows_.clear();
  hasFirstPage_ = false;
  view_.noRecord.SetActive(false);
  view_.list.ClearRows();
  // The number goes up with each opening and travels with every request. If the list is opened a
  // second time, its requests carry 2, and a late answer that carries 1 fails the comparison
  // below.
  pager_.Reset({.requestNumber = ++requestNumber_,
                .ask =
                    [fetch = fetch_](const PageAsk& ask) {
                      Loading().DoCall(
                          [&ask, fetch] {
                            fetch(
                                {ask.scope, ask.page, ask.requestNumber,
                                 [done = ask.done, number = ask.requestNumber](const Json& answer) {
                                   // Comes before the check, so that a failed or outdated answer
                                   // ends the wait as well.
                                   Loading().DoStop();
                                   // A failed page, or one meant for another opening, stays
                                   // counted as on its way: the list asks for no further page
                                   // until it is opened again.
                                   if (IsOk(answer) && ReadInteger(answer["attach"]) == number) {
                                     done(answer);
                                   }
                                 }});
                          },
                          LoadingCtrl::kUsualDelay, {}, true);
                    },
                .onPage = [this](const Json& answer, int) { OnPage(answer); }});
  pager_.Show({.list = view_.list});
}

void ScratchRecordPages::OnPage(const Json& answer) {
  for (const Json& row : answer["list"].Items()) rows_.push_back(row);
  // `std::exchange` returns the old flag while setting it, so this is true just once after each
  // `Open`.
  const bool isFirst = !std::exchange(hasFirstPage_, true);
  // The count covers all pages so far, not the new one alone: after two pages of 10 it is 20.
  view_.list.SetRows(opening_, rows_.size(), [this](Node row, int index) { FillRow(row, index); });
  if (!isFirst) return;
  // Only the first page moves the scroll or decides on the "no record" note; a later page must not
  // throw the player back to the top.
  if (!rows_.empty()) view_.list.ResetScroll();
  view_.noRecord.SetActive(rows_.empty());
}

void ScratchRecordPages::FillRow(Node row, int index) {
  // The list may ask for an index that has no record; such a row is hidden.
  if (index < 0 || index >= static_cast<int>(rows_.size())) return row.SetActive(false);
  row.SetActive(true);
  draw_(row, rows_[index]);
  // With 20 records loaded, drawing index 19 is what asks for more.
  if (index == static_cast<int>(rows_.size()) - 1) pager_.AskNextPage();
}

// The lambda captures nothing, which lets it convert to the plain function pointer `Fetch`;
// whatever it needs has to come in through `PageAsk`.
ScrapingRewardRecordCtrl::ScrapingRewardRecordCtrl()
    : pages_(
          opening(),
          [](const PageAsk& ask) {
            Http().ScratchGetRewardRecord(ask.scope, ask.page, ask.requestNumber, ask.done);
          },
          &DrawPrizeRow) {}

// A page may still be awaited when the dialog closes, so the overlay is ended here and not left to
// the answer.
void ScrapingRewardRecordCtrl::OnClose() { Loading().DoStop(); }

ScrapingSendRecordCtrl::ScrapingSendRecordCtrl()
    : pages_(
          opening(),
          [](const PageAsk& ask) {
            Http().ScratchGetReceiveRecord(ask.scope, ask.page, ask.requestNumber, ask.done);
          },
          &DrawPieceRow) {}

void ScrapingSendRecordCtrl::OnClose() { Loading().DoStop(); }

}  // namespace meja
