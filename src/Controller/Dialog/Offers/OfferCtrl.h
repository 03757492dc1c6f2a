// The dialog that sells a payment scene's gold offer, in its four forms.
#pragma once

#include "Controller/Dialog.h"
#include "Controller/Dialog/Offers/GoldOffer.h"
#include "Controller/Dialog/Store/PriceText.h"
#include "View/Dialog/Offers/OfferView.h"

namespace meja {

// What differs between the forms, beside the labels that their prefabs have.
struct OfferForm {
  const char* prefab;
  PriceForm price = PriceForm::CurrencyShort;
  const char* needsSwitch = nullptr;
  bool recommends = true;         // The pay-mode selection has its Google Play row,
  bool recommendsAsMuch = false;  // with about the offer's gold and not the smallest pack.
  bool checksBankruptcy = false;  // After its close.
};

class OfferCtrl : public DialogBase {
 public:
  // An offer that is switched off or whose goods are missing shows nothing, and the action queue
  // goes on as after a close.
  void New(PaymentScene scene);

 protected:
  explicit OfferCtrl(OfferForm form) : DialogBase({}), form_(form) {}

 private:
  std::string Prefab() const override { return form_.prefab; }
  void Bind(Node root) override { view_ = OfferView{root}; }
  void OnCreate() override;
  void DoAction() override;

  void SetView();
  void OnSwitchClick();
  void OnBuyClick();

  const OfferForm form_;
  OfferView view_{};
  PaymentScene scene_ = PaymentScene::None;
  GoldOffer offer_;
};

// When the gold does not reach what an action needs.
struct QuickPayCtrl : OfferCtrl {
  QuickPayCtrl()
      : OfferCtrl({.prefab = "QuickPayView", .recommendsAsMuch = true, .checksBankruptcy = true}) {}
};

// Behind the tables' pay buttons.
struct CheapPayCtrl : OfferCtrl {
  CheapPayCtrl() : OfferCtrl({.prefab = "CheapPayView", .recommendsAsMuch = true}) {}
};

// When the gold does not reach the banker's seat.
struct BankerPayCtrl : OfferCtrl {
  BankerPayCtrl() : OfferCtrl({.prefab = "BankerPayView"}) {}
};

// The bonus for a player who has never paid.
struct FirstPayCtrl : OfferCtrl {
  FirstPayCtrl()
      : OfferCtrl({.prefab = "FirstPayView",
                   .price = PriceForm::CurrencySpaceShort,
                   .needsSwitch = "firstpay",
                   .recommends = false}) {}
};

}  // namespace meja
