// The lottery hall: every lottery item at once, in three sections of paged strips, with its state
// and countdowns. While it is open the server's lottery broadcasts reach it, and it leads to an
// item's page, the player's own lucky codes, the rules and the store.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "Controller/Dialog.h"
#include "Controller/Dialog/Lottery/LotteryCountdown.h"
#include "Controller/Dialog/Lottery/LotteryItem.h"
#include "View/Dialog/Lottery/IndianaView.h"

namespace meja {

class IndianaCtrl : public Dialog<IndianaView> {
 public:
  // The lottery broadcasts, by what they tell: codes sold, the draw, the next issue. Each names
  // the item by its server position in "pos", and does nothing while the hall is closed.
  void UpdateRefreshTimes(const Json& change);
  void UpdateRefreshResult(const Json& change);
  void UpdateRefreshNext(const Json& change);
  // The own lucky codes' dot: 1 shows it.
  void UpdateRedDot(int flag);
  // A buy on the item page closed the sale of the item in this slot.
  void Set3ViewWaitState(int slot);

 private:
  enum class ViewState { Main = 1, Help = 2 };
  // A running countdown of a slot, in the list of the state that it ends.
  struct Entry {
    int slot;
    lottery::Countdown countdown;
  };
  struct Row {
    int slot;
    IndianaRowView view;
  };

  void OnCreate() override;
  void OnClose() override;
  bool OnEscape() override;

  void Load();
  void OnLoaded(const Json& answer);
  void ClearItems();
  void BuildRows();
  void DrawRow(const IndianaRowView& row, const lottery::LotteryItem& item);
  static void ShowOnly(const IndianaRowView& row, Node panel);
  void AddCountdown(const lottery::LotteryItem& item);
  void DropCountdowns(int slot);

  void Tick(double elapsed);
  void RunList(std::vector<Entry>& list, double elapsed,
               const std::function<void(int slot)>& ranOut,
               const std::function<void(const IndianaRowView&, double)>& show);
  void RunPreheat(double elapsed);
  void RunOpen(double elapsed);
  void RunWait(double elapsed);
  static void ShowTime(const IndianaTimeView& time, double seconds);
  void DrawOpen(const IndianaRowView& row, const lottery::LotteryItem& item);
  void DrawWait(const IndianaRowView& row, const lottery::LotteryItem& item);

  // The broadcast's item, by its server position; the last of the list when two share it.
  lottery::LotteryItem* Addressed(const Json& change);
  static bool IsSameIssue(const lottery::LotteryItem& item, const Json& change);
  void OnNextDetail(int slot, const Json& answer);

  lottery::LotteryItem* ItemAt(int slot);
  const IndianaRowView* RowAt(int slot) const;
  void OnRowClick(int slot);
  void OpenHelp();
  void CloseHelp();
  void DrawGold();
  static void SendFlag(int flag);

  std::vector<lottery::LotteryItem> items_;  // In the order of the answer.
  int red_ = 0;
  std::vector<Entry> preheat_;
  std::vector<Entry> open_;
  std::vector<Entry> wait_;
  std::vector<Row> rows_;
  ViewState viewState_ = ViewState::Main;
  lottery::CountdownClock clock_;
  // The hall's load in flight, and each slot's detail of a next issue: a newer one drops the
  // answer of the one before.
  Scope load_{opening()};
  std::map<int, Scope> details_;
};

}  // namespace meja
