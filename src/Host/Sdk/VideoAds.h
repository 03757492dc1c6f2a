// Rewarded videos. Provided by the shell or by a test.
#pragma once

#include <string>

#include "Host/Runtime/Scope.h"

namespace meja {

enum class VideoAdEvent { Unavailable = 2, Ready = 3, Skipped = 4, Watched = 5 };

class VideoAds {
 public:
  // Also gets the name of the network that serves the video.
  using Listener = Callback<VideoAdEvent, const std::string&>;

  virtual ~VideoAds() = default;

  // Loads a video; with an empty listener it only warms the service up.
  virtual void InitVideoAds(Listener listener) = 0;
  virtual void PlayVideoAds() = 0;
  // The listener hears nothing more.
  virtual void StopVideoAds() = 0;
};

}  // namespace meja
