// The store screen: its tabs, its pay modes and the goods of the chosen pair.
#pragma once

#include <vector>

#include "Common/Destinations/Store.h"
#include "Controller/Dialog.h"
#include "Http/Data/StoreGoods.h"
#include "View/Dialog/Store/StoreView.h"

namespace meja {

class StoreCtrl : public Dialog<StoreView, StoreScreen> {
 public:
  StoreCtrl() : Dialog({.keepView = true}) {}

 private:
  void OnCreate() override;
  void OnClose() override;

  void WireButtons();
  void OnPlayerUpdate();
  void ShowGoodsList();
  void MakeTabs(const std::vector<int>& tabs);
  void MakeModes(const std::vector<int>& modes);
  void MarkChoice();
  void SetGoodsView();
  void FillRow(Node row, StoreGoods goods);

  struct Cell {
    int id;
    Node node;
  };
  std::vector<Cell> tabs_;
  std::vector<Cell> modes_;
  int tab_ = 0;
  int mode_ = 0;
  Scope priceWait_{opening()};
};

}  // namespace meja
