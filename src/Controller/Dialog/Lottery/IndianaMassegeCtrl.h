// The page of one issue of a lottery item: its detail with the countdown and the buying of lucky
// codes, the buyers of the issue with the player's own codes, and the winners of the item. The
// hall opens it with the item's slot, the records without one.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/Destinations/Rewards.h"
#include "Controller/Dialog.h"
#include "Controller/Dialog/Lottery/LotteryCountdown.h"
#include "Controller/Dialog/Lottery/LotteryItem.h"
#include "Controller/Dialog/Lottery/LotteryQuantity.h"
#include "Controller/Pager.h"
#include "Controller/TabShell.h"
#include "View/Dialog/Lottery/IndianaMassegeView.h"

namespace meja {

class IndianaMassegeCtrl : public Dialog<IndianaMassegeView, IndianaItemScreen> {
 public:
  enum TabId { GiftCase = 1, ExchangeRecord = 2, WinRecord = 3 };

  static constexpr double kBuyTouchSeconds = 0.5;
  static constexpr double kBuyIndicatorSeconds = 5;
  // A winners page draws this many rows at most once the winners are more than that.
  static constexpr std::size_t kMaxWinnerRows = 100;
  static constexpr std::size_t kMaxBuyerRows = 50;

  IndianaMassegeCtrl();

  // A sold-count broadcast; it counts only for the issue on the page.
  void UpdateRefreshTimes(const Json& c);

 private:
  // One of the two paged lists.
  struct PagedList {
    explicit PagedList(Scope& opening) : pager(opening) {}
    Pager pager;
    std::vector<Json> rows;
    int serial = 0;
  };

  void OnCreate() override;
  void OnClose() override;

  void SetUpTabs();
  void LoadDetail();
  void ShowDetail(const Json& answer);
  void ShowState(lottery::ItemState state, const Json& info);
  void ShowOwnCount() const;
  void ShowBuyButton(std::string_view label, bool enabled) const;
  void StartCountdown(double seconds);
  void StopCountdown();
  bool IsShare() const;

  // The quantity rule on the page's price, counts and the player's gold; gives the count shown.
  lottery::Quantity QuantityOf(int64_t count) const;
  void ShowPrice(const lottery::Quantity& quantity) const;
  int64_t ApplyQuantity(int64_t count);
  int64_t TypedCount() const { return lottery::ReadCount(view_.input.Input()); }

  void OnBuy();
  void OnBought(const Json& answer, int64_t count, int opening, std::optional<int> slot);
  bool IsStillOpen(int opening) const { return IsOpen() && opening == openings_; }

  void OpenList(PagedList& list, Node listView, bool isWinners);
  void AskPage(const PageAsk& ask, bool isWinners);
  void OnWinners(const Json& answer);
  void OnBuyers(const Json& answer);
  void ShowOwnCodes(const Json& user);

  TabShell tabs_;
  PagedList winners_;
  PagedList buyers_;
  std::vector<std::string> codes_;
  lottery::CountdownClock clock_;
  lottery::Countdown countdown_;
  Scope buyWait_;

  int openings_ = 0;
  bool isSaleOpen_ = false;  // The price goes on the buy button only while the sale is open.
  // Across openings, so that a buy is never sent twice while the first is on its way.
  bool isBuying_ = false;
  int64_t price_ = 0;
  int64_t total_ = 0;
  int64_t sold_ = 0;
  int64_t ownCount_ = 0;
  bool hasOwnCodes_ = false;  // The own codes are drawn once an opening.
};

}  // namespace meja
