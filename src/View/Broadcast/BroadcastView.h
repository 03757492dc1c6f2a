// The widgets of the horn dialog.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

// Both structs are aggregates: given a root, the other fields look up their widgets below it by
// name, in declaration order, so root must stay the first field.
struct BroadcastView {
  static constexpr auto kPrefab = "BroadcastView";
  Node root;
  Node list = root.Child("HistoryList");
  Node input = root.Child("InputHorn");
  Node lbHorns = root.Child("LbHorns");
  Node btnSend = root.Child("BtnSend");
  Node btnDelete = root.Child("BtnDelete");
};

struct BroadcastRow {
  Node root;
  Node lbType = root.Child("LbType");
  Node lbName = root.Child("LbSender");
  Node lbContent = root.Child("LbContent");
  Node btnName = root.Child("BtnSender");
};

}  // namespace meja
