// The widgets of a player's photo, album thumbnails and the viewer that pages through them.
#pragma once

#include <array>
#include <string>

#include "Host/Scene/Node.h"

namespace meja {

struct PhotoAlbumView {
  static constexpr int kImages = 5;

  static Node Slot(Node root, std::string_view name, int image) {
    return root.Find(std::string(name) + (image == 0 ? "" : "_" + std::to_string(image)));
  }

  Node root;
  std::array<Node, kImages> thumbnails{root.Child("Photo"), root.Child("Album_1"),
                                       root.Child("Album_2"), root.Child("Album_3"),
                                       root.Child("Album_4")};
  // Only where players edit their own album: the placeholders of empty slots and the marks of
  // an upload under way.
  std::array<Node, kImages> adds{Node(), Slot(root, "AddAlbum", 1), Slot(root, "AddAlbum", 2),
                                 Slot(root, "AddAlbum", 3), Slot(root, "AddAlbum", 4)};
  std::array<Node, kImages> loadings{root.Find("PhotoLoading"), Slot(root, "AlbumLoading", 1),
                                     Slot(root, "AlbumLoading", 2), Slot(root, "AlbumLoading", 3),
                                     Slot(root, "AlbumLoading", 4)};
  Node viewer = root.Child("PhotoViewer");
  Node btnClose = viewer.Child("BtnClosePhoto");
  Node btnDelete = viewer.Child("BtnDeletePhoto");
  Node scroll = viewer.Child("PhotoScroll");
  Node pages = viewer.Child("PhotoPages");
};

}  // namespace meja
