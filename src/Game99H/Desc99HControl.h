// The banker QiuQiu hall's rules: how hands compare, how wins are paid, how to play, and the hit
// pool's page. The hall menu opens it at the first tab, or at the hit pool's.
#pragma once

#include <optional>

#include "Controller/Dialog.h"
#include "GameBase/BankerHall/HitPoolHelp.h"
#include "View/Game99H/PokerDesc99HView.h"

namespace meja::game99h {

struct Desc99HRequest {
  std::optional<int> tab;  // Any but the hit pool's opens the first.
  PoolLine pool;
};

class Desc99HControl : public Dialog<PokerDesc99HView, Desc99HRequest> {
 public:
  int currentTab() const { return current_.value_or(0); }
  const HitPoolHelpControl* hitPool() const { return hitPool_ ? &*hitPool_ : nullptr; }

  void OnTabsClick(int tab);

 private:
  void OnCreate() override;
  void OnClose() override;
  void SetOperateView();
  void OnStartDrag();
  void OnFnishDrag();

  std::optional<int> current_;
  bool isOperateWired_ = false;
  double dragStart_ = 0;
  std::optional<HitPoolHelpControl> hitPool_;
};

}  // namespace meja::game99h
