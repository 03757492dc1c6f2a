// The lobby's wealth strip, in the products that have one: the richest players, and two offers.
#pragma once

#include <optional>

#include "Controller/Lobby/GiftCarousel.h"
#include "Controller/Lobby/Slide.h"
#include "View/Lobby/LobbyRankView.h"

namespace meja {

class LobbyRankCtrl {
 public:
  // Without a holder in the lobby's layout, the strip is a view of its own.
  void New(Node holder);
  // An embedded strip moves with the lobby, and ignores these.
  void Show() { slide_.In(); }
  void Hide() { slide_.Out(); }

 private:
  void Load();
  void ShowRanks(const Json& list);

  LobbyRankView view_;
  Slide slide_;
  std::optional<GiftCarousel> gifts_;
  Scope loading_;
  Scope life_;
};

}  // namespace meja
