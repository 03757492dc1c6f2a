// A player's photo and album thumbnails, and the viewer that pages through them at full size. On
// the player's own profile it also offers empty slots for new pictures and deletes old ones.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Http/Data/GamePlayer.h"
#include "View/Dialog/PhotoAlbumView.h"

namespace meja {

class PhotoAlbum {
 public:
  static constexpr int kImages = PhotoAlbumView::kImages;

  // What players may do with their own album. An image is 0 for the photo, 1 to 4 for a slot.
  struct Editing {
    std::function<void(int image)> pick;    // An empty slot was tapped.
    std::function<void(int image)> remove;  // Asked for in the viewer.
  };

  explicit PhotoAlbum(Scope& owner) : bound_(owner) {}

  void Bind(const PhotoAlbumView& view);
  // Without `editing` the album can only be looked at.
  void Load(int64_t playerId, const PlayerPublicInfo& info,
            std::optional<Editing> editing = std::nullopt);
  // Takes the viewer away, and ignores the downloads that are still running.
  void Forget();

  bool IsViewing() const { return view_.viewer.IsActive(); }
  void CloseViewer();

  // The image waits under its mark while its picture goes up.
  void StartUpload(int image);
  // After a failure the slot looks as it did. After a success the picture is fetched anew, and
  // `shown` runs once it has arrived.
  void EndUpload(int image, bool uploaded, std::function<void()> shown);
  // An album picture that the server has deleted.
  void Remove(int image);

 private:
  std::string Address(int image, ImageSize size) const;
  void OpenViewer(int tapped);
  void TurnPage();
  void ShowDeleteButton();

  PhotoAlbumView view_;
  int64_t playerId_ = 0;
  std::string socialId_;
  std::array<std::string, kImages> addresses_;  // The photo first; empty where there is no image.
  std::optional<Editing> editing_;
  int sex_ = kFemale;
  int pendingDownloads_ = 0;
  std::vector<int> pageImages_;
  int page_ = 0;
  Scope bound_;
  Scope downloads_{bound_};
};

}  // namespace meja
