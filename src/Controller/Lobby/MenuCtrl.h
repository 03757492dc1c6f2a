// The lobby's bottom menu, with its "more" panel and its red dots.
#pragma once

#include "Controller/Lobby/Slide.h"
#include "View/Lobby/MenuView.h"

namespace meja {

class MenuCtrl {
 public:
  void New();
  void Show(std::function<void()> shown = {}) { slide_.In(std::move(shown)); }
  void Hide();
  // The store's bonus, on its button.
  void ShowStoreIcon(int percent);

 private:
  void AddBarEntries();
  void AddPanelEntries();
  void AddPanelEntry(Node button, std::function<void()> open);
  void OnMoreClick();
  void SetMoreOpen(bool open);
  void SetReddotTips(bool animate);

  MenuView view_;
  Slide slide_;
  bool isMoreOpen_ = false;
  Scope life_;
};

}  // namespace meja
