// The widgets of the activity centre: the column of activities and system tabs on the left, and on
// the right the picture of the chosen activity, or the panel of the notices, of the mail or of the
// partner app.
#pragma once

#include <string>

#include "Host/Scene/Node.h"

namespace meja {

struct ActivityView {
  static constexpr auto kPrefab = "ActivityView";

  Node root;
  Node column = root.Child("Column");
  // Rows "Row_1", "Row_2", ..., each with "Label", "Mark" and "RedDot".
  Node listMenu = root.Child("ListMenu");
  Node listMsg = root.Child("ListMsg");
  Node listBack = root.Child("ListBack");
  Node adImage = root.Child("AdImage");
  Node picture = adImage.Child("Picture");
  Node notice = root.Child("Notice");
  Node message = root.Child("Message");
  Node mutualApp = root.Child("MutualApp");
  Node btnDelete = root.Child("BtnDelete");
  Node loading = root.Child("Loading");
  Node comeSoon = root.Child("ComeSoon");

  // 1 the notices, 2 the mail.
  Node SystemTab(int tab) const { return listMsg.Child("BtnMsg" + std::to_string(tab)); }
};

}  // namespace meja
