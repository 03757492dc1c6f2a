// The lucky wheel's dialog and its fund's claim panel.
#pragma once

#include <string>

#include "Host/Scene/Node.h"

namespace meja {

// Finds the wheel's widgets in one pass from the dialog's root, down through the turntable, the
// buttons and the inside of the back. The claim panel gets a table of its own, built along with
// the dialog's. The slots are not stored: Slot builds a new table of nodes at each call.
struct LuckwheelSlotView {
  Node root;
  Node icon = root.Child("Icon");
  Node texture = root.Child("Texture");
  Node name = root.Child("Name");
};

struct LuckwheelClaimView {
  Node root;
  Node input = root.Child("InputTelephone");
  Node btnReward = root.Child("BtnReward");
  Node lbReward = btnReward.Child("Label");
  Node btnGold = root.Child("BtnGold");
  Node lbGold = btnGold.Child("LabelGold");
  Node btnClose = root.Child("BtnClose");
};

struct LuckwheelView {
  static constexpr auto kPrefab = "LuckwheelView";
  // Slots are numbered from 1, so a loop over them runs from 1 up to and including kSlots.
  static constexpr int kSlots = 10;

  Node root;
  Node turntable = root.Child("Turntable");
  Node light = root.Child("Light");
  Node btnTurn = root.Child("BtnTurn");
  Node lbTurn = btnTurn.Child("Label");
  Node lbTime = root.Child("LbTime");
  Node lbFund = root.Child("LbFund");
  Node fundBar = root.Child("LotteryProgress");
  Node lbFundBar = fundBar.Child("Label");
  Node btnCard = root.Child("BtnCard");
  Node cardLight = btnCard.Child("SpriteLight");
  Node backInside = root.Child("BackInside");
  Node btnThanks = backInside.Child("BtnThanks");
  // Three levels deep, at BackInside/BtnThanks/Mask, so both parents must be declared before it.
  Node thanksMask = btnThanks.Child("Mask");
  Node lbPlay = backInside.Child("LabelPlay");
  Node lbProgress = backInside.Child("LabelProgress");
  Node hint = backInside.Child("Hint");
  Node lbDay = hint.Child("LabelDay");
  Node lbFly = backInside.Child("LabelFly");
  Node btnStore = backInside.Child("BtnStore");
  Node effectFly = root.Child("EffectFly");
  Node particle = effectFly.Child("Particle");
  LuckwheelClaimView claim{root.Child("GetReward")};

  // Slot k, from 1.
  LuckwheelSlotView Slot(int k) const {
    // Slot(10) is Turntable/Award_10; its icon, texture and name are then looked up below that
    // node.
    return LuckwheelSlotView{turntable.Child("Award_" + std::to_string(k))};
  }
};

}  // namespace meja
