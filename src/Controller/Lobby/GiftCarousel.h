// The wealth strip's two offers, which take turns while the first purchase is on offer.
#pragma once

#include "View/Lobby/LobbyRankView.h"

namespace meja {

class GiftCarousel {
 public:
  explicit GiftCarousel(const LobbyRankView& view);
  void Start();

 private:
  enum class Page { Chest, FirstPay };

  void Reset();
  Task Turn();
  void OnDragEnd();
  void ShowPage(Page page, double seconds);

  LobbyRankView view_;
  bool isDragging_ = false;
  Scope turning_;
  Scope life_;
};

}  // namespace meja
