// The one way of every rewarded video: load it under the busy overlay, play it, and tell the
// server of a video watched to its end. Each offer owns a flow, configured by what differs.
#pragma once

#include <functional>
#include <string>

#include "Host/Runtime/Json.h"
#include "Host/Runtime/Scope.h"
#include "Host/Sdk/VideoAds.h"

namespace meja {

struct VideoOffer {
  // The offer's server call after a watched video, with the name that the host gave its source.
  std::function<void(Scope& scope, const std::string& source,
                     std::function<void(const Json& answer)> done)>
      send;
  // The overlay takes no taps and lets the back key through, so the screen below stays usable.
  bool leavesScreenUsable = false;
  // The server's answer closes the busy overlay, if it is still up.
  bool answerStopsBusy = true;
};

class VideoFlow {
 public:
  explicit VideoFlow(VideoOffer offer) : offer_(std::move(offer)) {}

  // The tap on the offer. False, and nothing happens, while a run is under way: from the tap to
  // "no video", the time-out, a video closed before its end, or the server's answer. `answered`
  // hears each answer of the server, even after the offer's view has gone.
  bool Start(std::function<void(const Json& answer)> answered);
  bool IsRunning() const { return isRunning_; }

 private:
  void OnEvent(VideoAdEvent event, const std::string& source);
  void OnTimeOut();
  void StopBusy();

  VideoOffer offer_;
  std::function<void(const Json&)> answered_;
  bool isRunning_ = false;
  bool isPlaying_ = false;
  bool isBusy_ = false;
  Scope run_;      // The host's listener of the latest run, and its time-out.
  Scope answers_;  // The server's answers, which count however late they come.
};

}  // namespace meja
