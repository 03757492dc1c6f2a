/*
 * Runs the store dialog: tabs, pay modes and the shelf of goods where the two meet. Opening it
 * wires the buttons and loads the goods list if needed, then builds both selectors and shows the
 * shelf. A click on a tab or mode changes tab_ or mode_ and then refreshes the marks and the
 * shelf, so these two fields drive all that is shown. Buying goes to Checkout with the scene the
 * store was opened from.
 */
#include "Controller/Dialog/Store/StoreCtrl.h"

#include <algorithm>

#include "Common/BranchConfig.h"
#include "Common/Destinations/Social.h"
#include "Common/Destinations/Vip.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Common/Paymode.h"
#include "Controller/Dialog/Store/Checkout.h"
#include "Controller/Dialog/Store/GoodsRows.h"
#include "Controller/Dialog/Store/PayOffer.h"
#include "Controller/Dialog/Store/PayRecordCtrl.h"
#include "Host/Scene/Markup.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Data/GoodsCatalog.h"

namespace meja {
namespace {

constexpr int kGoldTab = 1;
constexpr double kPriceWaitSeconds = 5;

// A requested id is taken as it is, without a look at the list. With no request, {1, 2} gives 1
// and an empty list gives 0.
int RequestedOrFirst(std::optional<int> requested, const std::vector<int>& ids) {
  return requested.value_or(ids.empty() ? 0 : ids.front());
}

}  // namespace

void StoreCtrl::OnCreate() {
  // Paired with the HoldPayWay(false) in OnClose; the hold lasts as long as the dialog is open.
  Goods().HoldPayWay(true);
  WireButtons();
  OnPlayerUpdate();
  Bus().Listen(opening(), EventMessage::Update_Player, [this] { OnPlayerUpdate(); });
  if (Goods().IsLoaded()) return ShowGoodsList();
  view_.loading.SetActive(true);
  // The callback is tied to this opening. A code other than 0 only ends the loading state and
  // leaves the shelf unbuilt.
  Goods().LoadGoodsList({opening(), [this](int code) {
                           view_.loading.SetActive(false);
                           if (code == 0) ShowGoodsList();
                         }});
}

void StoreCtrl::OnClose() {
  view_.goldList.ClearRows();
  view_.propList.ClearRows();
  view_.cardInput.SetInput("");
  Goods().HoldPayWay(false);
}

void StoreCtrl::WireButtons() {
  AddClick(view_.btnRecord, [] { Module<PayRecordCtrl>().New(); });
  view_.btnFeedback.SetButton(Navigate().Has<FeedbackScreen>());
  AddClick(view_.btnFeedback,
           [] { Navigate().Open(FeedbackScreen{FeedbackScreen::Topic::PayRoot}); });
  view_.btnHelp.SetActive(BranchConfig::HasStoreHelp());
  view_.btnHelp.SetButton(Navigate().Has<StoreHelpScreen>());
  AddClick(view_.btnHelp, [] { Navigate().Open(StoreHelpScreen{}); });
  view_.btnVip.SetButton(Navigate().Has<VipCenterScreen>());
  AddClick(view_.btnVip, [this] {
    Close();
    Navigate().Open(VipCenterScreen{});
  });
  AddClick(view_.btnSend, [this] {
    // The input and mode_ are read at the click, so the card goes with the mode selected at that
    // moment.
    Module<Checkout>().DoCardHandler(view_.cardInput.Input(), mode_, request_.scene);
  });
}

void StoreCtrl::OnPlayerUpdate() {
  view_.money.SetLabel(numberFormat(Player().money));
  view_.vipHint.SetActive(Player().vipLv <= 0);
  // Shown to players whose vipLv is 0 or less. A vipMaxLv of 0 as well gets the text on becoming
  // VIP; a vipMaxLv of 3 gets the one on restoring it.
  view_.vipText.SetLabel(Player().vipMaxLv <= 0
                             ? _txt("累计消费[58F9FF]0.99$或12K IDR[-], 即可尊享VIP身份")
                             : _txt("充值[58F9FF]任意金额[-]，即可恢复VIP身份"));
}

void StoreCtrl::ShowGoodsList() {
  const std::vector<int> tabs = Goods().GetTabs();
  const std::vector<int> modes = Goods().GetModes();
  // Both choices must be set before MarkChoice and SetGoodsView, which read them.
  tab_ = RequestedOrFirst(request_.tabId, tabs);
  mode_ = RequestedOrFirst(request_.payMode, modes);
  view_.modeColumn.SetActive(Goods().HasSimplePay());
  // Depends on the modes on offer and not on the selected one, so switching modes does not hide
  // the card entry.
  view_.cardEntry.SetActive(std::ranges::any_of(modes, IsCardWay));
  MakeTabs(tabs);
  MakeModes(modes);
  MarkChoice();
  SetGoodsView();
  ReportPayView(request_.scene);
}

void StoreCtrl::MakeTabs(const std::vector<int>& tabs) {
  tabs_.clear();
  for (const Node& button : view_.tabs.MakeRows(tabs.size())) {
    // The size of tabs_ serves as the index of the current button, so the push_back below must
    // happen once for each button, after this read.
    const int id = tabs[tabs_.size()];
    tabs_.push_back({id, button});
    button.SetName(Format("tab_%s", id));
    button.SetLabel(id == kGoldTab ? _txt("Gold") : _txt("Items"));
    AddClick(button, [this, id] {
      // Stores the new tab and compares the old one in a single step; a click on the selected tab
      // changes nothing and spares the rebuild.
      if (std::exchange(tab_, id) == id) return;
      // The modes' bonuses are on the first tab's goods only.
      view_.root.Set("showsBonuses", id == tabs_.front().id);
      MarkChoice();
      SetGoodsView();
    });
  }
}

void StoreCtrl::MakeModes(const std::vector<int>& modes) {
  modes_.clear();
  view_.root.Set("showsBonuses", true);
  for (const Node& cell : view_.modes.MakeRows(modes.size())) {
    const int id = modes[modes_.size()];
    modes_.push_back({id, cell});
    cell.SetName(Format("Paymode_%s", id));
    const std::optional<int> percent = Goods().GetModePercent(id);
    // A percent of 20 reads "20%". A mode without one gets an empty label, which also wipes what a
    // reused cell showed.
    cell.Child("MultpleLabel").SetLabel(percent ? Format("%s%%", *percent) : "");
    cell.Child("HotIcon").SetActive(Goods().IsHot(id));
    AddClick(cell, [this, id] {
      if (std::exchange(mode_, id) == id) return;
      MarkChoice();
      SetGoodsView();
    });
  }
  view_.modeColumn.ResetScroll();
}

// Goes over every tab and mode, so the old selection is unmarked in the same pass. It needs tabs_
// and modes_ filled by MakeTabs and MakeModes.
void StoreCtrl::MarkChoice() {
  for (const auto& [id, button] : tabs_) button.Set("selected", id == tab_);
  for (const auto& [id, cell] : modes_) {
    cell.Child("Selected").SetActive(id == mode_);
    cell.Child("Sprite").SetSpriteOr(PaymodeSprite(id, id == mode_), "paymode_other");
  }
}

void StoreCtrl::SetGoodsView() {
  // Drops the listener left by an earlier wait, so repeated switches between modes do not stack up
  // refreshes.
  priceWait_.Clear();
  // Only native pay modes wait for the app store's prices; other shelves show at once. While
  // waiting, both lists and the empty-shelf notice stay hidden.
  const bool awaitsPrices = IsNativePay(mode_) && !Goods().HasPrices();
  const std::vector<StoreGoods> shelf = Goods().GetShelf(tab_, mode_);
  view_.loading.SetActive(awaitsPrices);
  view_.goldList.SetActive(!awaitsPrices && tab_ == kGoldTab);
  view_.propList.SetActive(!awaitsPrices && tab_ != kGoldTab);
  view_.comeSoon.SetActive(!awaitsPrices && shelf.empty());
  if (awaitsPrices) {
    // Once the query is over this method runs again from the top, with whatever tab and mode are
    // selected by then.
    Bus().Listen(priceWait_, EventMessage::QUERYGL_COMPLETED, [this] { SetGoodsView(); });
    // Bounds the wait: after five seconds the catalog is told that the query has completed.
    DoLater(kPriceWaitSeconds, [] { Goods().OnQueryCompleted(); });
    return;
  }
  const Node list = tab_ == kGoldTab ? view_.goldList : view_.propList;
  (tab_ == kGoldTab ? view_.propList : view_.goldList).ClearRows();
  // The filler keeps its own copy of the shelf, as the local vector ends with this call. The other
  // list was emptied above, so just one holds rows.
  list.SetRows(opening(), shelf.size(),
               [this, shelf](Node row, int index) { FillRow(row, shelf[index]); });
  list.ResetScroll();
}

// Takes the goods by value because mode_id is overwritten below, and the shelf's copy must stay as
// it is.
void StoreCtrl::FillRow(Node row, StoreGoods goods) {
  // The price is that of the shelf that it stands on.
  goods.mode_id = mode_;
  const bool isGold = tab_ == kGoldTab;
  if (isGold) {
    FillGoldRow(row, goods);
  } else {
    FillPropRow(row, goods);
  }
  // Gold is named by its amount, other goods by their escaped catalog name. The click handler owns
  // a copy of the request.
  const PurchaseRequest purchase{request_.scene, goods.id,
                                 isGold ? GoldName(goods.num_real) : EscapeMarkup(goods.name)};
  AddClick(row.Child("BtnBuy"), [purchase] { Module<Checkout>().QuickBuy(purchase); });
}

}  // namespace meja
