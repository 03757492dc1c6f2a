/*
 * Shows a photo and its album slots as thumbnails, and pages through the large pictures in a
 * viewer. Load starts the slots' downloads, each arrival records an address in addresses_, and
 * OpenViewer collects the images to page through in pageImages_. An image number names a slot,
 * while page_ is an index into pageImages_, so the two must not be mixed. Picking and deleting go
 * out through the Editing callbacks, and the owner reports the results back through StartUpload,
 * EndUpload and Remove.
 */
#include "Controller/Dialog/PhotoAlbum.h"

#include <algorithm>

#include "Common/SoundName.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Data/GamePlayer.h"

namespace meja {
namespace {

// Page 2 rests at offset 2000, so this has to equal the width of a page in the view.
constexpr double kPageWidth = 1000;
constexpr double kLeastDrag = 1;
constexpr double kTurnSeconds = 0.25;
constexpr double kGrowSeconds = 0.3;

void GrowFrom(Node picture, Node thumbnail) {
  picture.SetPosition(thumbnail.Position());
  // A thumbnail 150 wide and a picture 600 wide give a starting scale of 0.25, from which the
  // picture grows to 1.
  picture.SetScale(thumbnail.Size().x / picture.Size().x);
  picture.Move(kGrowSeconds, {});
  picture.Scale(kGrowSeconds, 1);
}

}  // namespace

void PhotoAlbum::Bind(const PhotoAlbumView& view) {
  view_ = view;
  for (int image = 0; image < kImages; ++image) {
    view_.thumbnails[image].AddClick(bound_, [this, image] { OpenViewer(image); });
    view_.adds[image].AddClick(bound_, [this, image] {
      soundMgr().PlayEffect(SoundName::Touch);
      if (editing_) editing_->pick(image);
    });
  }
  view_.btnClose.AddClick(bound_, [this] { CloseViewer(); });
  view_.btnDelete.AddClick(bound_, [this] {
    soundMgr().PlayEffect(SoundName::Touch);
    // The bounds check also covers a closed viewer, whose page list is empty.
    if (editing_ && page_ < std::ssize(pageImages_)) editing_->remove(pageImages_[page_]);
  });
  view_.scroll.AddDragStartedEvent(bound_, [this] { view_.scroll.KillTweens(); });
  view_.scroll.AddStoppedMovingEvent(bound_, [this] { TurnPage(); });
}

std::string PhotoAlbum::Address(int image, ImageSize size) const {
  if (image == 0) return Player().GetAvatarUrl(playerId_, socialId_, size);
  // The slot number is cast straight to PlayerImage, so that enum's values have to follow the
  // slots.
  return Player().GetImageUrl(playerId_, static_cast<PlayerImage>(image), size);
}

void PhotoAlbum::Load(int64_t playerId, const PlayerPublicInfo& info,
                      std::optional<Editing> editing) {
  // Comes first, so that a late download for the previous player cannot change this one's slots or
  // count.
  downloads_.Clear();
  playerId_ = playerId;
  socialId_ = info.fb_id;
  sex_ = info.sex;
  editing_ = std::move(editing);
  // The assignment also empties the slots' entries. The photo has its address from the start,
  // while a slot gets one when its thumbnail arrives.
  addresses_ = {Address(0, ImageSize::Large)};
  pendingDownloads_ = kImages - 1;
  view_.loadings[0].SetActive(false);
  for (int image = 1; image < kImages; ++image) {
    const Node thumbnail = view_.thumbnails[image];
    thumbnail.SetActive(false);
    view_.adds[image].SetActive(false);
    view_.loadings[image].SetActive(true);
    const auto ended = [this, image](bool arrived) {
      // Counts failures as well as arrivals, so that it reaches zero once all the slots are
      // settled.
      --pendingDownloads_;
      view_.thumbnails[image].SetActive(arrived);
      view_.adds[image].SetActive(!arrived && editing_);
      view_.loadings[image].SetActive(false);
      if (arrived) addresses_[image] = Address(image, ImageSize::Large);
    };
    thumbnail.LoadPicture(Address(image, ImageSize::Small), {downloads_, ended});
  }
}

void PhotoAlbum::Forget() {
  downloads_.Clear();
  view_.viewer.SetActive(false);
  pageImages_.clear();
}

void PhotoAlbum::OpenViewer(int tapped) {
  soundMgr().PlayEffect(SoundName::Touch);
  pageImages_.clear();
  for (int image = 0; image < kImages; ++image) {
    if (image == tapped) page_ = static_cast<int>(pageImages_.size());
    // While downloads are pending, the viewer holds just the tapped image. Later, with images 0, 1
    // and 3 present and 3 tapped, the pages are {0, 1, 3} and page_ is 2.
    const bool isPaged = pendingDownloads_ == 0 && !addresses_[image].empty();
    if (image == tapped || isPaged) pageImages_.push_back(image);
  }

  view_.viewer.SetActive(true);
  const std::vector<Node> pages = view_.pages.MakeRows(pageImages_.size());
  view_.scroll.KillTweens();
  view_.scroll.SetScrollOffset({page_ * kPageWidth, 0});
  for (std::size_t page = 0; page < pages.size(); ++page) {
    pages[page].Child("Picture").SetUserPhoto(sex_, addresses_[pageImages_[page]]);
  }
  GrowFrom(pages[page_].Child("Picture"), view_.thumbnails[tapped]);
  ShowDeleteButton();
}

void PhotoAlbum::TurnPage() {
  const int pageCount = static_cast<int>(pageImages_.size());
  // A fling may come to rest after the viewer has closed.
  if (pageCount == 0) return;
  // A drag turns one page at most, however far it went: from page 1, an offset of 1300 leads to
  // page 2 at 2000. At either end the page stays and the scroll springs back.
  const double dragged = view_.scroll.ScrollOffset().x - page_ * kPageWidth;
  if (dragged > kLeastDrag) page_ = std::min(page_ + 1, pageCount - 1);
  if (dragged < -kLeastDrag) page_ = std::max(page_ - 1, 0);
  view_.scroll.ScrollTo(kTurnSeconds, {page_ * kPageWidth, 0});
  ShowDeleteButton();
}

void PhotoAlbum::ShowDeleteButton() {
  const bool isAlbumPage = page_ < std::ssize(pageImages_) && pageImages_[page_] != 0;
  view_.btnDelete.SetActive(editing_ && isAlbumPage);
}

void PhotoAlbum::CloseViewer() {
  soundMgr().PlayEffect(SoundName::Touch);
  view_.viewer.SetActive(false);
  // The empty list tells TurnPage and the delete button that no page is open.
  pageImages_.clear();
}

void PhotoAlbum::StartUpload(int image) {
  view_.adds[image].SetActive(false);
  view_.loadings[image].SetActive(true);
}

void PhotoAlbum::EndUpload(int image, bool uploaded, std::function<void()> shown) {
  if (!uploaded) {
    view_.loadings[image].SetActive(false);
    view_.adds[image].SetActive(image != 0);
    return;
  }
  // The photo's mark goes at once; a slot keeps its mark until the picture has come.
  if (image == 0) view_.loadings[0].SetActive(false);
  const std::string small = Address(image, ImageSize::Small);
  // The new picture can have the same address as the old one, so the stored copy has to go before
  // the load.
  ForgetPicture(small);
  const auto ended = [this, image, shown = std::move(shown)](bool arrived) {
    if (!arrived) return;
    ForgetPicture(Address(image, ImageSize::Large));
    view_.loadings[image].SetActive(false);
    view_.thumbnails[image].SetActive(true);
    shown();
  };
  view_.thumbnails[image].LoadPicture(small, {downloads_, ended});
  addresses_[image] = Address(image, ImageSize::Large);
}

void PhotoAlbum::Remove(int image) {
  // The photo, image 0, can be replaced but not removed.
  if (image <= 0 || image >= kImages) return;
  CloseViewer();
  view_.thumbnails[image].SetActive(false);
  view_.adds[image].SetActive(true);
  ForgetPicture(Address(image, ImageSize::Small));
  // Needs the address that the next line clears; the empty entry then keeps the slot out of the
  // viewer.
  ForgetPicture(addresses_[image]);
  addresses_[image].clear();
}

}  // namespace meja
