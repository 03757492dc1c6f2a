// One gift of the mall, with the buttons that buy it, give it or put it on.
#pragma once

#include <vector>

#include "Controller/Dialog.h"
#include "Controller/Dialog/Gifts/MallGift.h"
#include "View/Dialog/Gifts/GiftDetailView.h"

namespace meja {

struct GiftDetail {
  MallGift gift;
  GiftReceiver receiver;
};

class GiftDetailCtrl : public Dialog<GiftDetailView, GiftDetail> {
 public:
  GiftDetailCtrl() : Dialog({.keepView = true}) {}

 private:
  void OnCreate() override;
  void ShowGift();
  void ShowButtons();

  void OnSendClick();
  void OnSendAllClick();
  // These tell the player what stands in the way, and close both dialogs.
  bool CheckTable(bool needsSeat);
  bool Require(bool condition, const std::string& refusal);

  void Buy(const std::vector<GiftReceiver>& receivers);
  void Use();
};

}  // namespace meja
