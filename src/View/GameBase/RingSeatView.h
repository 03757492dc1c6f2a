// The widgets that a ring seat adds to the face.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct RingSeatView {
  Node root;
  Node progress = root.Child("Progress");
  Node carryLabel = root.Child("ChipsCarry/LbChips");
  Node chipsBeting = root.Child("ChipsBeting");
  Node betLabel = root.Child("ChipsBeting/LbChips");
  Node winEffect = root.Child("WinEffect");
  Node allInEffect = root.Child("AllInEffect");
  Node lbOut = root.Child("LbOut");
  Node hosting = root.Child("Hosting");
  Node sitdownAnim = root.Child("SitdownAnim");
};

}  // namespace meja
