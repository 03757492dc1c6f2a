/*
 * Runs the mall as two tabs, each with a shelf of categories that load their gifts page by page.
 * SwitchTab shows what its shelf already holds and requests the categories on the first visit;
 * each category then owns a pager that asks for pages and appends the gifts. shown_ points at the
 * category in the grid, so answers for hidden tabs or categories are stored without being drawn.
 * Closing empties the shelves, and the next opening loads them afresh.
 */
#include "Controller/Dialog/Gifts/GiftSystemCtrl.h"

#include "Common/Functions.h"
#include "Controller/Dialog/Gifts/GiftDetailCtrl.h"
#include "Host/Scene/Markup.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Http.h"

namespace meja {
namespace {

using enum GiftMallTab;

constexpr std::size_t kColumns = 3;

std::string PromptOf(const MallGift& gift) {
  if (gift.IsOwned()) return Format(_txt("剩余 [fff43d]%s[-]"), gift.Validity());
  // The price has a value here, as IsOwned means that it is absent.
  return Format("%s/%s", numberExact(*gift.price), gift.Validity());
}

}  // namespace

void GiftSystemCtrl::OnCreate() {
  ++requestNumber_;
  for (const GiftMallTab tab : {GiftStore, MyGift}) {
    AddClick(tab == GiftStore ? view_.tabStore : view_.tabMine, [this, tab] {
      if (tab != tab_) SwitchTab(tab);
    });
  }
  SwitchTab(request_.defaultTab);
}

void GiftSystemCtrl::OnClose() {
  // shown_ points into shelves_, so it is reset before the categories go.
  shown_ = nullptr;
  shelves_.clear();
}

void GiftSystemCtrl::SwitchTab(GiftMallTab tab) {
  tab_ = tab;
  view_.tabStore.Set("selected", tab == GiftStore);
  view_.tabMine.Set("selected", tab == MyGift);
  ShowShelf();
  // The exchange marks the tab as requested and tells whether it was before, so going back and
  // forth between the tabs asks once.
  if (!std::exchange(shelves_[tab].isRequested, true)) RequestCategories(tab);
}

void GiftSystemCtrl::RequestCategories(GiftMallTab tab) {
  const auto onAnswer = [this, tab](const Json& answer) {
    if (!IsOk(answer)) return;
    // Set before the shelf is drawn, since the cells compare their gifts with the worn id.
    if (tab == MyGift) SetWornGift(ReadInteger(answer["gift_id"]), answer["gift_icon"]);
    for (const Json& entry : answer["list"].Items()) AddCategory(tab, entry);
    shelves_[tab].isLoaded = true;
    if (tab == tab_) ShowShelf();
  };
  if (tab == GiftStore) return Http().GetGiftMallIndex(opening(), onAnswer);
  Http().GetGiftMallUIndex(opening(), onAnswer);
}

void GiftSystemCtrl::AddCategory(GiftMallTab tab, const Json& entry) {
  // The page callback and shown_ keep the address of this category. A deque doesn't move its
  // elements when one is added at the end; a vector could.
  Category& category = shelves_[tab].categories.emplace_back(opening());
  category.name = entry["name"].Text();
  const auto ask = [tab, id = entry["id"]](const PageAsk& page) {
    const auto call =
        tab == GiftStore ? &HttpRequest::GetGiftMallGifts : &HttpRequest::GetGiftMallUGifts;
    (Http().*call)(page.scope, id, page.page, page.requestNumber, page.done);
  };
  const auto onPage = [this, &category](const Json& answer, int) {
    for (const Json& gift : answer["list"].Items()) category.gifts.push_back(MallGift::Read(gift));
    // A page may arrive after the player has picked another category; it is kept for when this one
    // is shown again.
    if (shown_ == &category) DrawGrid();
  };
  category.pager.Reset({requestNumber_, ask, onPage});
}

void GiftSystemCtrl::ShowShelf() {
  const Shelf& shelf = shelves_[tab_];
  // Empty is claimed only after the answer; until then the loading indicator shows.
  const bool isEmpty = shelf.isLoaded && shelf.categories.empty();
  view_.loading.SetActive(!shelf.isLoaded);
  view_.emptyStore.SetActive(isEmpty && tab_ == GiftStore);
  view_.emptyGifts.SetActive(isEmpty && tab_ == MyGift);
  view_.shelf.SetActive(!shelf.categories.empty());

  const std::vector<Node> buttons = view_.categories.MakeRows(shelf.categories.size());
  for (std::size_t index = 0; index < buttons.size(); ++index) {
    buttons[index].SetLabel(EscapeMarkup(shelf.categories[index].name));
    AddClick(buttons[index], [this, index] { SelectCategory(index); });
  }
  view_.categoryColumn.ResetScroll();
  // Each tab remembers its own selected category, so returning to it restores the choice.
  shelf.categories.empty() ? ShowCategory(nullptr) : SelectCategory(shelf.selected);
}

void GiftSystemCtrl::SelectCategory(std::size_t index) {
  Shelf& shelf = shelves_[tab_];
  shelf.selected = index;
  const std::vector<Node> buttons = view_.categories.Children();
  for (const Node& button : buttons) button.Set("selected", button == buttons[index]);
  ShowCategory(&shelf.categories[index]);
}

void GiftSystemCtrl::ShowCategory(Category* category) {
  // The pager of the category that leaves is hidden before another one takes over the shared grid.
  if (shown_) shown_->pager.Hide();
  shown_ = category;
  view_.grid.ClearRows();
  if (!shown_) return;
  DrawGrid();
  view_.grid.ResetScroll();
  shown_->pager.Show({.list = view_.grid, .loading = view_.gridLoading});
}

void GiftSystemCtrl::DrawGrid() {
  const std::vector<MallGift>& gifts = shown_->gifts;
  // Rounds up: 7 gifts in 3 columns give (7 + 2) / 3 = 3 rows.
  const std::size_t rows = (gifts.size() + kColumns - 1) / kColumns;
  view_.grid.SetRows(opening(), rows, [this, &gifts](Node row, int rowIndex) {
    std::size_t index = rowIndex * kColumns;
    for (const Node& cell : row.Children()) {
      cell.SetActive(index < gifts.size());
      // The index stops at the end of the list, so the last cells of an unfilled row are hidden:
      // with 7 gifts the third row starts at 6, fills one cell and hides two.
      if (index < gifts.size()) FillCell(cell, gifts[index++]);
    }
  });
}

void GiftSystemCtrl::FillCell(Node cell, const MallGift& gift) {
  cell.SetName(std::to_string(gift.id));
  cell.Child("LbName").SetLabel(EscapeMarkup(gift.name));
  cell.Child("Icon").SetSpriteOr(gift.icon.Text(), kDefaultGiftSprite);
  cell.Child("LbPrompt").SetLabel(PromptOf(gift));
  cell.Child("Coin").SetActive(!gift.IsOwned());
  cell.Child("NowWear").SetActive(tab_ == MyGift && gift.IsWorn());
  const Node tag = cell.Child("Tag");
  tag.SetActive(gift.tab && tag.TrySetSprite("tag_" + *gift.tab));
  // The click holds its own copy of the gift, so it doesn't depend on the list that filled the
  // cell.
  AddClick(cell, [this, gift] { OnGiftClick(gift); });
}

void GiftSystemCtrl::OnGiftClick(const MallGift& gift) {
  // A request that names no player means the signed-in one.
  const GiftReceiver receiver{request_.playerId.value_or(Player().playerId), request_.seatId};
  Module<GiftDetailCtrl>().New({gift, receiver});
}

void GiftSystemCtrl::UpdateNowWearGift() {
  if (shown_) DrawGrid();
}

}  // namespace meja
