// The video offer: a reward for each rewarded video, up to the day's number and with a cooldown
// between two. The lobby's video button opens it as a dialog; the free-gold centre shows it as a
// tab. Both are one offer, with one count and one running video.
#pragma once

#include "Controller/Dialog.h"
#include "Controller/Dialog/FreeGold/FreeGoldTab.h"
#include "Controller/Dialog/Rewards/VideoFlow.h"
#include "View/Dialog/FreeGold/FreeGoldView.h"

namespace meja {

class VideoAdCtrl : public Dialog<VideoAdView> {
 public:
  enum Scene { Lobby = 1, FreeGold = 2 };
  static constexpr int kCooldownSeconds = 45;

  VideoAdCtrl();

  // The centre's tab.
  void ShowTab(FreeGoldCentre& centre, Node panel);
  void HideTab();
  void CloseTab();

 private:
  void OnCreate() override;
  void OnClose() override;

  void Load(Scope& scope);
  void Draw();
  void DrawHint() const;
  void DrawButton();
  void SetWatchable(bool isWatchable) const;
  int CooldownLeft() const;
  bool HasBankruptVideo() const;
  void OnWatch();
  void OnWatched(const Json& answer);

  Scene scene_ = Lobby;
  VideoAdView shown_;  // The dialog or the tab.
  bool isInit_ = false;
  bool isLoaded_ = false;
  int total_ = 0;
  int left_ = 0;
  std::string rewardText_;
  VideoFlow video_;
  Scope ticker_;
};

// The video offer as the centre sees its tabs.
class VideoAdTab final : public FreeGoldTab {
 public:
  void Show(FreeGoldCentre& centre, Node panel) override;
  void Hide() override;
  void Close() override;
};

}  // namespace meja
