// The bubble that offers the cheapest pack of a tool, or of horns, above the button that ran out.
#pragma once

#include "Controller/Dialog.h"
#include "Controller/Dialog/Store/PayOffer.h"
#include "View/Dialog/Offers/PropPayView.h"

namespace meja {

struct PropOffer {
  Vec2 position;  // Of the arrow's tip.
  std::string_view icon;
  std::string price;
  PayOffer purchase;
};

class PropPayCtrl : public Dialog<PropPayView, PropOffer> {
 public:
  PropPayCtrl() : Dialog({.keepView = true}) {}

  // Opens nothing for a scene that names no tool, or when the goods list has none of it.
  void New(PaymentScene scene, Vec2 position);

 private:
  void OnCreate() override;
};

}  // namespace meja
