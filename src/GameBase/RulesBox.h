// A game's rules as one sheet, which a tap or the back key closes. A sheet of several pages has a
// tab for each, "Tabs/Tab1" onwards over the pages "PokerDesc_1" onwards, and opens on the first.
// A page may hold a "DescList" of rule items, "Item_1" onwards, each a heading over a text
// ("DescLabel") on its background ("DescBack"): they open folded, a tap unfolds one, and the items
// below it make room.
#pragma once

#include <functional>
#include <vector>

#include "Common/Destinations/Games.h"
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
  // Whether the rule item, from 0, is unfolded.
  bool IsItemOpen(std::size_t index) const { return index < items_.size() && items_[index].isOpen; }
  // What a game writes into its sheet at every opening, such as a list of payouts.
  static void SetFiller(std::string_view prefab, std::function<void(Node root)> fill);

 private:
  struct Page {
    Node tab;
    Node page;
  };
  struct Item {
    Node item;
    Node label;
    Node back;
    double height = 0;  // The text's, unfolded.
    bool isOpen = false;
    Vec2 position;
  };

  std::string Prefab() const override { return std::string(request_.prefab); }
  void OnCreate() override;
  void OnShown() override;
  void ShowTab(int tab);
  void Toggle(std::size_t index);

  std::vector<Page> pages_;
  std::vector<Item> items_;
  int current_ = 0;
};

// The game's rules screen opens its sheet.
template <GameType Game>
void RegisterRulesScreen(std::string_view prefab) {
  Navigate().Register<RulesScreen<Game>>(
      [prefab](const auto&) { Module<RulesBox>().New({prefab}); });
}

}  // namespace meja
