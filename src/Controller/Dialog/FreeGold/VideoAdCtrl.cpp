/*
 * Runs one video offer behind two views, the lobby's dialog and the centre's tab. Whichever opens
 * last puts its nodes into shown_, and all drawing goes there. Load fetches the day's numbers,
 * Draw turns them into the hint and the button, and OnWatch starts a video whose result reaches
 * OnWatched. That step credits the reward, takes over the server's remaining count and starts the
 * cooldown. The cooldown is a time stamp in the player cache, so it does not depend on either view
 * staying open.
 */
#include "Controller/Dialog/FreeGold/VideoAdCtrl.h"

#include "Common/Destinations/Rewards.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Common/PlayerCache.h"
#include "Controller/LoadingCtrl.h"
#include "Controller/Lobby/PlayerCtrl.h"
#include "Controller/PromptBox.h"
#include "Controller/RewardEffectCtrl.h"
#include "Host/Runtime/Clock.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Http.h"

namespace meja {
namespace {

constexpr int kVideoOfferAd = 3;
constexpr auto kStampKey = "AdWatchTime";
constexpr double kToastSeconds = 2;

int64_t Now() { return Module<Clock>().UnixSeconds(); }

std::string RewardText(const Json& entries) {
  static constexpr std::string_view kCount = "{cnt}";
  std::string text;
  for (const Json& entry : entries.Items()) {
    std::string name = entry["name"].Text();
    const std::string amount = "[FF7B06]" + numberFormat(entry["cnt"].Int64()) + "[-]";
    // The search goes on behind the inserted amount, so the inserted text is never searched again.
    // A name of "{cnt} coins" becomes the coloured amount followed by " coins".
    for (std::size_t at = name.find(kCount); at != std::string::npos;
         at = name.find(kCount, at + amount.size())) {
      name.replace(at, kCount.size(), amount);
    }
    text += name;
  }
  return text;
}

}  // namespace

VideoAdCtrl::VideoAdCtrl()
    : video_({.send = [](Scope& scope, const std::string& source, auto done) {
        Http().AdCallBack(scope, kVideoOfferAd, source, {}, done);
      }}) {}

void VideoAdCtrl::OnCreate() {
  scene_ = Lobby;
  shown_ = view_;
  AddClick(shown_.btnWatch, [this] { OnWatch(); });
  Load(opening());
}

void VideoAdCtrl::OnClose() {
  ticker_.Clear();
  // If the tab has taken over shown_, the closing dialog must not empty it. CloseTab makes the
  // same test the other way round.
  if (scene_ == Lobby) shown_ = {};
}

void VideoAdCtrl::ShowTab(FreeGoldCentre& centre, Node panel) {
  scene_ = FreeGold;
  shown_ = VideoAdView{panel};
  panel.SetActive(true);
  // The click and the load belong to the first showing in an opening; later ones only make the
  // panel visible until CloseTab clears isInit_.
  if (isInit_) return;
  isInit_ = true;
  isLoaded_ = false;
  centre.AddTabClick(shown_.btnWatch, [this] { OnWatch(); });
  Load(centre.opening());
}

void VideoAdCtrl::HideTab() { shown_.root.SetActive(false); }

void VideoAdCtrl::CloseTab() {
  ticker_.Clear();
  isInit_ = false;
  if (scene_ != FreeGold) return;
  shown_.root.SetActive(false);
  shown_ = {};
}

void VideoAdCtrl::Load(Scope& scope) {
  Loading().DoCall([this, &scope] {
    Http().GetFreeMoneyInfoVideo(scope, [this](const Json& answer) {
      Loading().DoStop();
      if (!IsOk(answer)) return;
      isLoaded_ = true;
      total_ = std::max(0, answer["total"].Int());
      // What was played counts only within the day's total, whatever the server says.
      left_ = total_ - std::clamp(answer["played"].Int(), 0, total_);
      rewardText_ = RewardText(answer["reward"]);
      // Only set where the current view has this label.
      if (shown_.backLabel) {
        shown_.backLabel.SetLabel(Format(_txt("每天登陆游戏可领取%s次观看视频奖励"), total_));
      }
      Draw();
    });
  });
}

void VideoAdCtrl::Draw() {
  DrawHint();
  DrawButton();
}

// Videos left come first, so the bankruptcy offer is announced only when the daily ones are used
// up.
void VideoAdCtrl::DrawHint() const {
  std::string hint;
  if (left_ > 0) {
    hint =
        Format(_txt("[6B331A]观看1段视频，赢取%s，剩余[3ABC29]%s[-]次。[-]"), rewardText_, left_);
  } else if (HasBankruptVideo()) {
    hint = Format(_txt("[6B331A]您已破产，观看视频广告即可获得%s金币[-]"),
                  numberFormat(Config().status.bankrupt_money));
  } else {
    hint = Format(_txt("[6B331A]您已领完[3ABC29]%s[-]次奖励，明日再来。[-]"), total_);
  }
  shown_.lbHint.SetLabel(hint);
}

void VideoAdCtrl::DrawButton() {
  // Every redraw ends the running countdown first; otherwise two would write to the same label.
  ticker_.Clear();
  shown_.btnWatch.SetActive(true);
  const int cooldown = CooldownLeft();
  const bool waits = left_ > 0 && cooldown > 0;
  SetWatchable((left_ > 0 && cooldown <= 0) || HasBankruptVideo());
  shown_.watchLabel.SetLabel(_txt("观看广告"));
  if (!waits) return;
  // Shared, because the ticking handler and its copy of show must see the same number go down.
  auto seconds = std::make_shared<int>(cooldown);
  const auto show = [this, seconds] {
    shown_.watchLabel.SetLabel(Format("%02d:%02d", *seconds / 60, *seconds % 60));
  };
  show();
  ticker_.Every(1, [this, seconds, show](double) {
    // The label counts 00:45, 00:44 and so on to 00:01; the next tick ends the countdown and frees
    // the button.
    if (--*seconds > 0) return show();
    ticker_.Clear();
    SetWatchable(true);
    shown_.watchLabel.SetLabel(_txt("观看广告"));
  });
}

void VideoAdCtrl::SetWatchable(bool isWatchable) const {
  shown_.btnWatch.SetButton(isWatchable);
  shown_.btnWatch.SetSprite(isWatchable ? "btn_green_mid" : "btn_grey");
  shown_.watchIcon.SetSprite(isWatchable ? "btn_play" : "btn_ad_grey");
}

// Without a stamp there is no wait. A stamp 30 seconds old leaves 15. If the clock was set back
// and the stamp lies in the future, the clamp limits the wait to 45 seconds.
int VideoAdCtrl::CooldownLeft() const {
  const std::string stamp = Cache().GetValue(kStampKey);
  if (stamp.empty()) return 0;
  const int64_t since = Now() - Cache().GetNumber(kStampKey);
  return static_cast<int>(std::clamp<int64_t>(kCooldownSeconds - since, 0, kCooldownSeconds));
}

bool VideoAdCtrl::HasBankruptVideo() const {
  const GameConfig& config = Config();
  return config.switches.IsOn("bankruptad") && config.status.bankruptad > 0 && config.IsBust();
}

void VideoAdCtrl::OnWatch() {
  // A bust player without daily videos is sent to the bankruptcy step. If that doesn't open, the
  // normal path goes on.
  if (Config().IsBust() && Config().reddottips.Get("videoreward") == 0 &&
      Navigate().Open(BankruptVideoStep{})) {
    return;
  }
  // left_ is 0 before the first answer too, so the limit is reported only once the numbers are
  // loaded.
  if (isLoaded_ && left_ <= 0) {
    Toasts().CreateDropDown(_txt("领取次数已达到上限，今日不可再领！"), kToastSeconds);
    return;
  }
  video_.Start([this](const Json& answer) { OnWatched(answer); });
}

void VideoAdCtrl::OnWatched(const Json& answer) {
  if (!IsOk(answer)) return;
  Module<RewardEffectCtrl>().New(Player().UpdatePlayer(answer));
  // The server's count replaces the local one rather than being counted down here, and the red dot
  // is given the same number.
  left_ = std::max(0, answer["avail"].Int());
  Config().reddottips.Set("videoreward", left_);
  Bus().Publish(EventMessage::Update_Reddot, false);
  if (left_ == 0) {
    // The lobby's video button goes, and the lobby's feature buttons close up.
    Config().switches.Set("videoreward", 0);
    Module<PlayerCtrl>().SetMenuBtnView();
  }
  // Must come before Draw, which reads the cooldown from this stamp. It is also written when no
  // view is open, so the next one to open still shows the wait.
  Cache().SetValue(kStampKey, Now());
  if (shown_.root) Draw();
}

void VideoAdTab::Show(FreeGoldCentre& centre, Node panel) {
  Module<VideoAdCtrl>().ShowTab(centre, panel);
}
void VideoAdTab::Hide() { Module<VideoAdCtrl>().HideTab(); }
void VideoAdTab::Close() { Module<VideoAdCtrl>().CloseTab(); }

}  // namespace meja
