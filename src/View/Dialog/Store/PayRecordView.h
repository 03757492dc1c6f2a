// The widgets of the purchase record.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct PayRecordView {
  static constexpr auto kPrefab = "PayRecordView";

  Node root;
  Node btnDelete = root.Child("BtnDelete");
  Node loading = root.Child("Loading");
  Node noRecord = root.Child("NoRecord");
  Node list = root.Child("RecordList");
};

}  // namespace meja
