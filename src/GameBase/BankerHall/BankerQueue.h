// The banker queue of a banker hall: who banks, who waits, and the player's choice to apply, to
// step down or to leave the queue. The server decides everything; the dialog shows and sends.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "Common/Amount.h"
#include "Controller/Dialog.h"
#include "Http/Data/PlayerPublicInfo.h"
#include "View/GameBase/BankerHall/BankerQueueView.h"

namespace meja {

// The player's banker state, as the server gives it.
inline constexpr int kNoBankerAction = 0;
inline constexpr int kMayApply = 1;
inline constexpr int kIsBanker = 2;
inline constexpr int kInQueue = 3;
enum BankerFlag { kApply = 1, kStepDown = 2 };

// The submit button's caption for a state; empty for one that has none.
std::string_view BankerStateCaption(int state);

struct BankerEntry {
  int64_t uid = 0;
  int bankTimes = 0;
  PlayerPublicInfo player;
  int64_t money = 0;
};

// The banker first, then the queue in order.
struct BankerList {
  std::vector<BankerEntry> entries;
  int64_t minMoney = 0;
  int maxBanks = 0;
  int state = kNoBankerAction;

  // From either hall's answer, whose fields are named alike.
  template <class Answer>
  static BankerList From(const Answer& answer);
};

// What the dialog sends and hears, through the hall.
struct BankerLine {
  std::function<void(Scope& scope, std::function<void(const BankerList&)> answer)> listenList;
  // Hears the places ahead of the player once the queue has taken the application.
  std::function<void(Scope& scope, std::function<void(int waitCount)> answer)> listenQueued;
  std::function<void()> askList;
  std::function<void(BankerFlag flag)> send;
  // The menu bar's banker button follows the state.
  std::function<void(int state)> setState;
};

struct BankerRequest {
  int state = kNoBankerAction;
  BankerLine line;
  std::string_view prefab = "Banker99HView";
};

class BankerControl : public Dialog<BankerQueueView, BankerRequest> {
 public:
  // The list that never answers gives the banker button back.
  static constexpr double kListPatience = 5;

  BankerControl() : Dialog({.openSeconds = 0}) {}

  int bankerState() const { return state_; }

 private:
  std::string Prefab() const override { return std::string(request_.prefab); }
  void OnCreate() override;
  void OnSubmitClick();
  void ShowList(const BankerList& list);
  void ShowRow(Node row, int place, const BankerEntry& entry) const;
  void OnQueued(int waitCount);
  void SetState(int state);

  int state_ = kNoBankerAction;
  Scope patience_{opening()};
};

template <class Answer>
BankerList BankerList::From(const Answer& answer) {
  BankerList list{.minMoney = Amount(answer.min_money()),
                  .maxBanks = answer.max_banks(),
                  .state = answer.bank_show_flag()};
  for (const auto& entry : answer.bank_info()) {
    list.entries.push_back({.uid = entry.uid(),
                            .bankTimes = entry.bank_tms(),
                            .player = PlayerPublicInfo::Parse(entry.user_info()),
                            .money = Balance(entry.user_money())});
  }
  return list;
}

}  // namespace meja
