// A game's rules as one sheet, which a tap or the back key closes. A sheet of several pages has a
// tab for each, "Tabs/Tab1" onwards over the pages "PokerDesc_1" onwards, and opens on the first.
#pragma once

#include <functional>
#include <vector>

#include "Controller/Dialog.h"
#include "View/GameBase/RulesSheet.h"

namespace meja {

struct RulesRequest {
  std::string_view prefab;  // A RulesSheet.
};

class RulesBox : public Dialog<RulesSheet, RulesRequest> {
 public:
  // The page shown, from 1; 0 for a sheet without tabs.
  int currentTab() const { return current_; }
  // What a game writes into its sheet at every opening, such as a list of payouts.
  static void SetFiller(std::string_view prefab, std::function<void(Node root)> fill);

 private:
  struct Page {
    Node tab;
    Node page;
  };

  std::string Prefab() const override { return std::string(request_.prefab); }
  void OnCreate() override;
  void ShowTab(int tab);

  std::vector<Page> pages_;
  int current_ = 0;
};

}  // namespace meja
