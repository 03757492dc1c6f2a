// The gift mall: the gifts on sale and the player's own, by category and page by page.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "Common/Destinations/Vip.h"
#include "Controller/Dialog.h"
#include "Controller/Dialog/Gifts/MallGift.h"
#include "Controller/Pager.h"
#include "View/Dialog/Gifts/GiftSystemView.h"

namespace meja {

class GiftSystemCtrl : public Dialog<GiftSystemView, GiftMallScreen> {
 public:
  // Moves the marker onto the worn gift. Does nothing while the mall is closed.
  void UpdateNowWearGift();

 private:
  struct Category {
    explicit Category(Scope& opening) : pager(opening) {}

    std::string name;
    std::vector<MallGift> gifts;
    Pager pager;
  };

  struct Shelf {
    bool isRequested = false;
    bool isLoaded = false;
    std::deque<Category> categories;
    std::size_t selected = 0;
  };

  void OnCreate() override;
  void OnClose() override;

  void SwitchTab(GiftMallTab tab);
  void RequestCategories(GiftMallTab tab);
  void AddCategory(GiftMallTab tab, const Json& entry);
  void ShowShelf();
  void ShowCategory(Category* category);
  void SelectCategory(std::size_t index);
  void DrawGrid();
  void FillCell(Node cell, const MallGift& gift);
  void OnGiftClick(const MallGift& gift);

  std::map<GiftMallTab, Shelf> shelves_;
  GiftMallTab tab_ = GiftMallTab::GiftStore;
  Category* shown_ = nullptr;
  int requestNumber_ = 0;  // Counts the openings.
};

}  // namespace meja
