#include "Controller/Dialog/Rewards/VideoFlow.h"

#include "Common/Functions.h"
#include "Common/LogEvent.h"
#include "Controller/LoadingCtrl.h"
#include "Controller/MessageBox.h"
#include "Host/Runtime/Client.h"
#include "Host/Sdk/Analytics.h"
#include "Http/Answer.h"
#include "Http/ForThisPlayer.h"

namespace meja {
namespace {

void Log(std::string_view key) { Module<Analytics>().LogEvent(LogEvent::Event_VideoAds, key); }

void TellNoVideo() { Boxes().CreateMessage(_txt("获取广告中……请稍后尝试！")); }

}  // namespace

bool VideoFlow::Start(std::function<void(const Json&)> answered) {
  if (isRunning_) return false;
  // A listener of an earlier run, which the time-out left armed, hears nothing more.
  run_.Clear();
  // A late answer counts only for the player who watched.
  answered_ = ForThisPlayer(std::move(answered));
  isRunning_ = true;
  isPlaying_ = false;
  isBusy_ = true;
  Loading().DoCall(
      [this] {
        Log(LogEvent::VideoAds_Request);
        Module<VideoAds>().InitVideoAds(
            {run_,
             [this](VideoAdEvent event, const std::string& source) { OnEvent(event, source); }});
      },
      LoadingCtrl::kUsualDelay, {run_, [this] { OnTimeOut(); }}, offer_.leavesScreenUsable);
  return true;
}

void VideoFlow::OnEvent(VideoAdEvent event, const std::string& source) {
  switch (event) {
    case VideoAdEvent::Unavailable:
      StopBusy();
      isRunning_ = false;
      TellNoVideo();
      Log(LogEvent::VideoAds_Error);
      break;
    case VideoAdEvent::Ready:
      StopBusy();
      isRunning_ = true;
      isPlaying_ = true;
      Module<VideoAds>().PlayVideoAds();
      Log(LogEvent::VideoAds_Play);
      break;
    case VideoAdEvent::Watched:
      // One video, one server call, however often the host reports it.
      run_.Clear();
      isRunning_ = true;
      offer_.send(answers_, source, [this](const Json& answer) {
        if (offer_.answerStopsBusy) StopBusy();
        isRunning_ = false;
        if (answered_) answered_(answer);
      });
      Log(LogEvent::VideoAds_Finish);
      break;
    case VideoAdEvent::Skipped:
      // Closed before its end: the offer may be tapped again.
      if (std::exchange(isPlaying_, false)) isRunning_ = false;
      break;
  }
}

void VideoFlow::OnTimeOut() {
  isBusy_ = false;
  isRunning_ = false;
  Module<VideoAds>().StopVideoAds();
  TellNoVideo();
}

void VideoFlow::StopBusy() {
  if (std::exchange(isBusy_, false)) Loading().DoStop();
}

}  // namespace meja
