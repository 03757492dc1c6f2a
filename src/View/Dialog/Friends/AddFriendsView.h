// The widgets of the friends dialog's panel for new friends.
#pragma once

#include <array>

#include "Host/Scene/Node.h"

namespace meja {

struct AddFriendsView {
  static constexpr auto kPrefab = "AddFriendsView";

  Node root;
  Node btnBack = root.Child("BtnBack");
  Node idInput = root.Child("IdInput");
  Node btnSearch = root.Child("IdInput/BtnSearch");
  Node btnRefresh = root.Child("BtnRefresh");
  Node searchPerson = root.Child("SearchPerson");
  std::array<Node, 4> recommended = {
      root.Child("RecommendPerson_1"), root.Child("RecommendPerson_2"),
      root.Child("RecommendPerson_3"), root.Child("RecommendPerson_4")};
};

}  // namespace meja
