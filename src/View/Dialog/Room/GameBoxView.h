// The widgets of the player's box, the dealer's box and the photo viewer.
#pragma once

#include <string>

#include "Host/Scene/Node.h"
#include "View/Dialog/PhotoAlbumView.h"

namespace meja {

// Splits one prefab into a player's box and a dealer's box, each built from its own child of the
// dialog's root. Both boxes hold a PropRowView, so code written for one row of props works on
// either. In every struct root is initialized first, since the lookups after it read it.
struct PropRowView {
  // The count becomes part of the child's name: CountTab(10) looks up Count_10.
  Node CountTab(int count) const { return root.Child("Count_" + std::to_string(count)); }

  Node root;
  Node lbPrice = root.Child("LbPropPrice");
  Node list = root.Child("PropList");
};

struct PlayerCardView {
  Node root;
  Node photo = root.Child("Photo");
  Node lbName = root.Child("LbName");
  Node sex = root.Child("Sex");
  Node lbUid = root.Child("LbUid");
  Node lbMoney = root.Child("LbMoney");
  Node lbRank = root.Child("LbRank");
  Node lbLevel = root.Child("LbLevel");
  Node lbExp = root.Child("LbExp");
  Node expBar = root.Child("ExpBar");
  Node lbTotal = root.Child("LbTotal");
  Node lbWins = root.Child("LbWins");
  Node lbRate = root.Child("LbRate");
};

struct OwnOfferView {
  Node root;
  Node lbGold = root.Child("LbOfferGold");
  Node btnBuy = root.Child("BtnBuy");
};

struct UserBoxView {
  Node root;
  Node mask = root.Child("Mask");
  Node btnClose = root.Child("BtnClose");
  Node btnFriend = root.Child("BtnFriend");
  Node btnShielding = root.Child("BtnShielding");
  PlayerCardView card{root.Child("PlayerCard")};
  PropRowView props{root.Child("Props")};
  OwnOfferView offer{root.Child("OwnOffer")};
};

struct DealerBoxView {
  Node root;
  Node mask = root.Child("Mask");
  PropRowView props{root.Child("Props")};
};

struct GameBoxView {
  static constexpr auto kPrefab = "GameBoxView";
  Node root;
  UserBoxView user{root.Child("UserBox")};
  DealerBoxView dealer{root.Child("DealerBox")};
  // Takes the dialog's root, not UserBox, so the album's nodes are found outside both boxes.
  PhotoAlbumView album{root};
};

}  // namespace meja
