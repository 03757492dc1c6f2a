// The widgets of a betting table's action panel.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

// Groups a betting table's controls into the direct actions, the raise drawer, the actions chosen
// in advance and the hosting notice. The last three are containers, and their widgets are looked
// up inside them, so each container must be declared before its contents.
struct ActionPanel {
  Node root;
  Node btnGiveup = root.Child("BtnGiveup");
  Node btnCheck = root.Child("BtnCheck");
  Node btnCall = root.Child("BtnCall");
  Node btnRaise = root.Child("BtnRaise");
  Node btnAllIn = root.Child("BtnAllIn");
  Node drawer = root.Child("BetSilder");
  Node slider = drawer.Child("SliderControl");
  Node raiseAmount = drawer.Child("RaiseAmount");
  // Only some games' drawers have these two.
  Node btnRaiseAllIn = drawer.Find("BtnRaiseAllIn");
  // Uses Find, like btnRaiseAllIn, where the widgets shared by all drawers use Child.
  Node maxParticle = drawer.Find("maxParticle");
  Node preActions = root.Child("PreActions");
  Node btnPrePass = preActions.Child("BtnPrePass");
  Node btnPreBet = preActions.Child("BtnPreBet");
  Node btnPreOneBet = preActions.Child("BtnPreOneBet");
  Node hosting = root.Child("Hosting");
  Node btnHostingCancel = hosting.Child("BtnHostingCancel");
};

}  // namespace meja
