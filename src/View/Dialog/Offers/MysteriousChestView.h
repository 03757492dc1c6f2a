// The widgets of the mystery chest.
#pragma once

#include <array>

#include "Host/Scene/Node.h"

namespace meja {

// Finds the dialog's widgets and its three chests. MysteriousChestView looks up the Chests row
// once and hands it to AllOf, which makes one ChestView for each chest, so chests[0] is Chest1 and
// chests[2] is Chest3.
struct ChestView {
  static std::array<ChestView, 3> AllOf(Node row) {
    return {ChestView{row.Child("Chest1")}, ChestView{row.Child("Chest2")},
            ChestView{row.Child("Chest3")}};
  }

  Node root;
  Node picture = root.Child("Picture");
  Node money = root.Child("MoneyLabel");
  Node effect = root.Child("ParticleEffect");
};

struct MysteriousChestView {
  static constexpr auto kPrefab = "MysteriousChestView";

  Node root;
  Node btnRefresh = root.Child("BtnRefresh");
  Node pricePrompt = root.Child("PromptLabel");
  Node resultPrompt = root.Child("PromptLabel2");
  Node amount = root.Child("NumLabel1");
  std::array<ChestView, 3> chests = ChestView::AllOf(root.Child("Chests"));
};

}  // namespace meja
