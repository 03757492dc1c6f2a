// The button of the players without seats, and the list of them.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct NoSeatButtonView {
  Node root;
  Node num = root.Child("Num");
  Node goldAnimat = root.Child("GoldAnimat");
  Node hitBigwin = root.Child("hitBigwin");
  Node hitLable = root.Child("hitBigwin/hitLable");
};

struct NoSeatUsersView {
  static constexpr auto kPrefab = "NoSeatUsersPanel";
  // The rows that the list shows at once, as the prefab lays them out.
  static constexpr int kRowsInView = 6;
  static constexpr double kWidth = 465;

  Node root;
  Node btnClose = root.Child("BtnClose");
  Node list = root.Child("PlayerList");
  Node loading = root.Child("Prompt/Loading");
  Node prompt = root.Child("Prompt/Prompt");
  Node endPrompt = root.Child("Prompt/Prompt_2");
};

}  // namespace meja
