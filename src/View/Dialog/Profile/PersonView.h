// The widgets of a player's profile.
#pragma once

#include <array>
#include <string>

#include "Host/Scene/Node.h"
#include "View/Dialog/PhotoAlbumView.h"

namespace meja {

// Turns one root node into handles for a whole profile dialog, using default member initializers
// that look children up by name. PersonView passes PlayerPanel, ItemPanel and EditWindow to the
// nested structs as their roots, and each of those then finds its own widgets. Initializers run in
// declaration order, so root comes first and a container stands above what is found in it.
struct PersonCardView {
  Node root;
  Node photo = root.Child("Photo");
  Node btnCamera = root.Child("BtnCamera");
  Node sex = root.Child("Sex");
  Node lbName = root.Child("LbName");
  Node btnEdit = root.Child("BtnEdit");
  Node lbUid = root.Child("LbUid");
  Node lbMoney = root.Child("LbMoney");
  Node safeBox = root.Child("SafeBox");
  // Searches inside safeBox, not root, so it must stay below safeBox.
  Node lbBank = safeBox.Child("LbBank");
  Node lbLevel = root.Child("LbLevel");
  Node lbExp = root.Child("LbExp");
  Node expBar = root.Child("ExpBar");
  Node btnRank = root.Child("BtnMatchRank");
  Node lbRank = btnRank.Child("LbRank");
  Node rankBubble = root.Child("RankBubble");
  Node btnFriend = root.Child("BtnFriend");
  Node btnFollow = root.Child("BtnFollow");
};

struct PersonItemsView {
  Node root;
  // Card sorters, horns, Remi notes, Gaple notes.
  std::array<Node, 4> counts{root.Child("Item_1/LbCount"), root.Child("Item_2/LbCount"),
                             root.Child("Item_3/LbCount"), root.Child("Item_4/LbCount")};
  Node btnAdd = root.Child("BtnAddItem");
};

struct PersonEditView {
  Node root;
  Node btnBack = root.Child("BtnEditBack");
  Node inputName = root.Child("InputName");
  Node sexMale = root.Child("SexMale");
  Node sexFemale = root.Child("SexFemale");
  Node btnSave = root.Child("BtnSave");
};

struct PersonView {
  static constexpr auto kPrefab = "PersonView";

  Node root;
  PersonCardView card{root.Child("PlayerPanel")};
  std::array<Node, 2> tabs{root.Child("Tab_1"), root.Child("Tab_2")};
  Node lbGiftTitle = root.Child("LbGiftTitle");
  Node giftPanel = root.Child("GiftPanel");
  Node giftScroll = giftPanel.Child("GiftScroll");
  Node giftGrid = giftPanel.Child("GiftGrid");
  Node noGift = giftPanel.Child("NoGift");
  PersonItemsView items{root.Child("ItemPanel")};
  PersonEditView edit{root.Child("EditWindow")};
  // Starts from the dialog's root, so its first thumbnail is looked up there, while card.photo is
  // looked up from PlayerPanel.
  PhotoAlbumView album{root};
};

}  // namespace meja
