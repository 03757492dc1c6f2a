// The noble gift pack: its offer, the welcome after a purchase, and the claim of its daily gold.
#pragma once

#include "Common/Destinations/Store.h"
#include "Controller/Dialog.h"
#include "Controller/Dialog/Promotions/HelpSheet.h"
#include "Controller/Dialog/Promotions/NobleGoods.h"
#include "View/Dialog/Promotions/NobleGiftView.h"

namespace meja {

class NobleGiftCtrl : public Dialog<NobleGiftView, NobleGiftScreen> {
 public:
  // The server has confirmed a purchase, whether the dialog is open or not.
  void OnBuyCompleted(const Json& data);

 private:
  void OnCreate() override;
  bool OnEscape() override;

  void Load();
  void ShowBuyPanel();
  void ShowRewardPanel();
  void Buy() const;
  void Claim();
  void OnClaimed(const Json& answer);
  Task Welcome();

  std::vector<NobleGoods> entries_;  // One for each pay mode; the first is the one shown.
  HelpSheet help_{opening()};
};

}  // namespace meja
