// The mystery chest: the player pays for one of three chests. The server decides what each holds;
// the tapped one is only where the win is shown.
#pragma once

#include <cstddef>
#include <optional>

#include "Controller/Dialog.h"
#include "Controller/Dialog/Store/PayOffer.h"
#include "View/Dialog/Offers/MysteriousChestView.h"

namespace meja {

struct ChestDelivery {
  static ChestDelivery Read(const Json& record);

  int64_t won = 0;
  std::array<int64_t, 2> missed = {};
  std::optional<int64_t> money;  // The player's gold, with the win.
};

struct ChestOffer {
  std::string price;
  int64_t shownGold = 0;
  PayOffer purchase;
};

class MysteriousChestCtrl : public Dialog<MysteriousChestView, ChestOffer> {
 public:
  // When its goods are missing it shows nothing, and the action queue goes on.
  void New(PaymentScene scene);
  // Applies a purchase, whether or not the dialog is open.
  void OpenChest(const ChestDelivery& delivery);

 private:
  void OnCreate() override;
  void OnShown() override;
  void OnCloseClick() override;
  void OnClose() override { tapped_.reset(); }

  Task Shake();
  void OnChestClick(std::size_t index);
  void Reveal(std::size_t winner, const ChestDelivery& delivery);
  void RefreshChest();

  std::optional<std::size_t> tapped_;  // The chest that waits for a result.
  Scope shaking_{opening()};
};

}  // namespace meja
