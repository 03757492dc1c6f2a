/*
 * Loads a player's album thumbnails and pages through the large images in a viewer. Bind connects
 * the nodes once; before each Load for another player Forget must run, so that old downloads
 * cannot touch the new album. OpenViewer builds the pages from addresses_, and TurnPage settles
 * the scroll on one of them. page_ counts pages and not images, since a missing image gets no
 * page.
 */
#include "Controller/Dialog/Room/PhotoAlbum.h"

#include <algorithm>

#include "Common/SoundName.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Data/GamePlayer.h"

namespace meja {
namespace {

constexpr double kPageWidth = 1000;
constexpr double kLeastDrag = 1;
constexpr double kTurnSeconds = 0.25;
constexpr double kGrowSeconds = 0.3;

void GrowFrom(Node picture, Node thumbnail) {
  picture.SetPosition(thumbnail.Position());
  // The picture starts at the thumbnail's width: 100 against 500 gives a scale of 0.2, which then
  // grows to 1.
  picture.SetScale(thumbnail.Size().x / picture.Size().x);
  picture.Move(kGrowSeconds, {});
  picture.Scale(kGrowSeconds, 1);
}

}  // namespace

void PhotoAlbum::Bind(const PhotoAlbumView& view) {
  view_ = view;
  for (int image = 0; image < kImages; ++image) {
    view_.thumbnails[image].AddClick(bound_, [this, image] { OpenViewer(image); });
  }
  view_.btnClose.AddClick(bound_, [this] { CloseViewer(); });
  // A page turn that is still running would pull against the finger.
  view_.scroll.AddDragStartedEvent(bound_, [this] { view_.scroll.KillTweens(); });
  view_.scroll.AddStoppedMovingEvent(bound_, [this] { TurnPage(); });
}

void PhotoAlbum::Load(int64_t playerId, const PlayerPublicInfo& info) {
  sex_ = info.sex;
  // Assigning the whole array also empties the other addresses, so none of the previous player's
  // images remain.
  addresses_ = {Player().GetAvatarUrl(playerId, info.fb_id, ImageSize::Large)};
  pendingDownloads_ = kImages - 1;
  for (int image = 1; image < kImages; ++image) {
    const auto address = [playerId, image](ImageSize size) {
      return Player().GetImageUrl(playerId, static_cast<PlayerImage>(image), size);
    };
    const Node thumbnail = view_.thumbnails[image];
    thumbnail.SetActive(false);
    const auto ended = [this, thumbnail, image, address](bool arrived) {
      // Failures count as well as arrivals, or one missing image would keep the viewer from ever
      // offering the others.
      --pendingDownloads_;
      thumbnail.SetActive(arrived);
      if (arrived) addresses_[image] = address(ImageSize::Large);
    };
    thumbnail.LoadPicture(address(ImageSize::Small), {downloads_, ended});
  }
}

void PhotoAlbum::Forget() {
  downloads_.Clear();
  view_.viewer.SetActive(false);
}

void PhotoAlbum::OpenViewer(int tapped) {
  soundMgr().PlayEffect(SoundName::Touch);
  std::vector<int> images;
  for (int image = 0; image < kImages; ++image) {
    // Taken before the push, the size is the tapped image's index among the pages: if image 1 is
    // missing, image 2 opens as page 1. While downloads are running, the tapped image is the sole
    // page.
    if (image == tapped) page_ = static_cast<int>(images.size());
    const bool isPaged = pendingDownloads_ == 0 && !addresses_[image].empty();
    if (image == tapped || isPaged) images.push_back(image);
  }
  pageCount_ = static_cast<int>(images.size());

  view_.viewer.SetActive(true);
  const std::vector<Node> pages = view_.pages.MakeRows(images.size());
  view_.scroll.KillTweens();
  view_.scroll.SetScrollOffset({page_ * kPageWidth, 0});
  for (int page = 0; page < pageCount_; ++page) {
    pages[page].Child("Picture").SetUserPhoto(sex_, addresses_[images[page]]);
  }
  GrowFrom(pages[page_].Child("Picture"), view_.thumbnails[tapped]);
}

void PhotoAlbum::TurnPage() {
  // Page 1 rests at 1000. Let go at 1300, it has been dragged by 300 and gives way to page 2, if
  // there is one. A longer drag still turns a single page, and the first and last pages hold at
  // their ends.
  const double dragged = view_.scroll.ScrollOffset().x - page_ * kPageWidth;
  if (dragged > kLeastDrag) page_ = std::min(page_ + 1, pageCount_ - 1);
  if (dragged < -kLeastDrag) page_ = std::max(page_ - 1, 0);
  view_.scroll.ScrollTo(kTurnSeconds, {page_ * kPageWidth, 0});
}

void PhotoAlbum::CloseViewer() {
  soundMgr().PlayEffect(SoundName::Touch);
  view_.viewer.SetActive(false);
}

}  // namespace meja
