// A player's photo and album thumbnails, and the viewer that pages through them at full size.
#pragma once

#include <array>
#include <string>

#include "Http/Data/PlayerPublicInfo.h"
#include "View/Dialog/Room/GameBoxView.h"

namespace meja {

class PhotoAlbum {
 public:
  explicit PhotoAlbum(Scope& owner) : bound_(owner) {}

  void Bind(const PhotoAlbumView& view);
  void Load(int64_t playerId, const PlayerPublicInfo& info);
  // Takes the viewer away, and ignores the downloads that are still running.
  void Forget();

  bool IsViewing() const { return view_.viewer.IsActive(); }
  void CloseViewer();

 private:
  static constexpr int kImages = PhotoAlbumView::kImages;

  void OpenViewer(int tapped);
  void TurnPage();

  PhotoAlbumView view_;
  std::array<std::string, kImages> addresses_;  // The photo first; empty where there is no image.
  int sex_ = kFemale;
  int pendingDownloads_ = 0;
  int page_ = 0;
  int pageCount_ = 0;
  Scope bound_;
  Scope downloads_{bound_};
};

}  // namespace meja
