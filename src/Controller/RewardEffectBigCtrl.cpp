/*
 * Plays the animation for a big win, then either closes by itself or offers the share and OK
 * buttons. OnCreate fills in the amount and the title sprite for the current language, then runs
 * Show in the opening's scope. Both the label and the shared text take the amount from request_.
 */
#include "Controller/RewardEffectBigCtrl.h"

#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Host/Io/AppConst.h"
#include "Host/Scene/SoundManager.h"
#include "Host/Sdk/Share.h"
#include "Http/Data/GameConfig.h"

namespace meja {
namespace {

constexpr double kFadeSeconds = 0.3;
constexpr double kLightSeconds = 0.2;
constexpr double kSwell = 1.2;
constexpr double kSwellSeconds = 0.15;
constexpr double kStaySeconds = 2.6;

}  // namespace

void RewardEffectBigCtrl::OnCreate() {
  view_.lbMoney.SetLabel(numberString(request_.money));
  view_.title.SetSprite("title_" + Config().languageName);
  opening().Run(Show());
}

Task RewardEffectBigCtrl::Show() {
  soundMgr().PlayEffect(SoundName::Gold);
  view_.rewardInfo.Alpha(kFadeSeconds, 1);
  view_.titleLight.Alpha(kLightSeconds, 1);
  view_.particles.PlayParticle();
  view_.goldFall.PlayParticle();
  // The fades and particles above are started without waiting and run alongside. Only the two
  // scale steps are awaited, 0.15 seconds each, so the light crosses the title after the swell is
  // over.
  co_await view_.rewardInfo.Scale(kSwellSeconds, kSwell);
  co_await view_.rewardInfo.Scale(kSwellSeconds, 1);
  view_.title.PlayAnimation("flowLight");
  co_await Seconds(kStaySeconds);
  // Without sharing the pop-up closes about 2.9 seconds after it began: 0.3 for the swell and 2.6
  // for the stay.
  if (!request_.isShowShare) co_return Close();

  view_.buttons.SetActive(true);
  view_.buttons.Alpha(kFadeSeconds, 1);
  // The clicks are bound only now, when the buttons appear.
  AddClick(view_.btnShare, [this] { ShareWin(); });
  AddClick(view_.btnOk, [this] { Close(); });
}

void RewardEffectBigCtrl::ShareWin() const {
  const std::string& product = Module<AppConst>().productName;
  Module<Share>().OpenShareView(
      product, Format(_txt("[%s]怎么那么多金币！我已经拿到大奖 %s，你还不快来？链接：%s"), product,
                      numberString(request_.money), Config().appUrl));
}

}  // namespace meja
