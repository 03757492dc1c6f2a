// The banker Samgong hall's rules: the order of the points, the special hands, and the hit pool's
// page, which is asked for once in an opening.
#pragma once

#include <optional>

#include "Controller/Dialog.h"
#include "View/GameSakongH/PokerDescSakongHView.h"

namespace meja::sakongh {

struct DescSakongHRequest {
  std::optional<int> tab;  // None opens the first.
  PoolLine pool;
};

class DescSakongHControl : public Dialog<PokerDescSakongHView, DescSakongHRequest> {
 public:
  DescSakongHControl() : Dialog({.openSeconds = 0, .closeSeconds = 0}) {}

  int currentTab() const { return current_.value_or(0); }
  void OnTabsClick(int tab);
  void SetBigPotInfo(const PoolPage& page) const { view_.ShowPage(page); }

 private:
  void OnCreate() override;
  void OnCloseClick() override;
  bool OnEscape() override;
  void OnClose() override;

  std::optional<int> current_;
  bool hasAsked_ = false;
  bool isClosing_ = false;
};

}  // namespace meja::sakongh
