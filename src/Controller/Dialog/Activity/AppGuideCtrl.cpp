/*
 * Builds the panel once for each view of the centre, loads it under the loading overlay and draws
 * the seven day cells from the answer. The buttons read today_ and days_ at the tap, so a new load
 * changes what they do without new wiring. isShowing_ tells whether the panel is wanted, even
 * while it is hidden for a load, and a late answer checks it before drawing. Taps hang on panel_
 * and requests on calls_, so a claim can finish after the view has gone.
 */
#include "Controller/Dialog/Activity/AppGuideCtrl.h"

#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Controller/LoadingCtrl.h"
#include "Controller/RewardEffectCtrl.h"
#include "Host/Scene/SoundManager.h"
#include "Host/Scene/ViewManager.h"
#include "Host/Sdk/AppLauncher.h"
#include "Http/Data/GamePlayer.h"
#include "Http/ForThisPlayer.h"
#include "Http/Http.h"

namespace meja {
namespace {

constexpr double kTouchSeconds = 2;
constexpr double kHelpOpenSeconds = 0.3;
constexpr double kHelpCloseSeconds = 0.2;
constexpr int kFirstDayWithGift = 5;

constexpr Color kGrey{0.545, 0.545, 0.545};
constexpr Color kDarkRed{0.412, 0.125, 0.125};
constexpr Color kWhite{1, 1, 1};

}  // namespace

void AppGuideCtrl::Show(Node parent) {
  // A panel that is already there stays under the parent it was built with and is only loaded
  // again.
  if (!view_.root) Build(parent);
  Load();
}

void AppGuideCtrl::Build(Node parent) {
  panel_.Clear();
  view_ = MutualAppView{viewMgr().CreatePrefab(MutualAppView::kPrefab, parent)};
  isHelpOpen_ = false;
  // Scale 0 is the closed state, in step with isHelpOpen_, so the first tap on the help button
  // opens it.
  view_.helpView.SetScale(0);
  view_.btnHelp.AddClick(panel_, [this] {
    soundMgr().PlayEffect(SoundName::Touch);
    SetHelpOpen(!isHelpOpen_);
  });
  view_.helpView.AddClick(panel_, [this] { SetHelpOpen(false); });
  for (int day = 1; day <= kDays; ++day) {
    view_.Day(day).btnGet.AddClick(panel_, [this, day] {
      const int status = days_[std::to_string(day)]["status"].Int(-1);
      if (day != today_) return;
      if (status == ToDo) Go();
      if (status == Done) Claim();
    });
  }
}

void AppGuideCtrl::SetHelpOpen(bool open) {
  isHelpOpen_ = open;
  if (open) {
    view_.helpView.SetScale(0);
    view_.helpView.ShowWindow(kHelpOpenSeconds);
  } else {
    view_.helpView.CloseWindow(kHelpCloseSeconds);
  }
}

void AppGuideCtrl::Hide() {
  view_.root.SetActive(false);
  isShowing_ = false;
}

void AppGuideCtrl::Update() {
  if (isShowing_ && view_.root) Load();
}

void AppGuideCtrl::Forget() {
  panel_.Clear();
  view_ = {};
}

void AppGuideCtrl::Load() {
  view_.root.SetActive(false);
  // Set before the answer comes, so that Hide can call the load off: OnLoaded then finds it false
  // and leaves the panel hidden.
  isShowing_ = true;
  Loading().DoCall([this] {
    Http().AppGuideIndex(calls_, ForThisPlayer([this](const Json& answer) { OnLoaded(answer); }));
  });
}

void AppGuideCtrl::OnLoaded(const Json& answer) {
  // The overlay comes down before any test, so a failed or late answer does not leave it up.
  Loading().DoStop();
  if (!IsOk(answer) || !isShowing_ || !view_.root) return;
  today_ = answer["today"].Int();
  sourcePack_ = answer["source_pack"].Text();
  // A list of another kind, such as an empty array, becomes an empty object, and each day then
  // reads status -1.
  days_ = answer["list"].IsObject() ? answer["list"] : Json::Object();
  view_.lbDesc.SetLabel(Format(_txt("活动时间：%s\n奖励仅保留至当天23：59，请及时领奖!"),
                               answer["activity_time"].Text()));
  for (int day = 1; day <= kDays; ++day) FillDay(day);
  view_.root.SetActive(true);
}

void AppGuideCtrl::FillDay(int day) {
  const MutualAppDay cell = view_.Day(day);
  const Json& record = days_[std::to_string(day)];
  const int status = record["status"].Int(-1);
  cell.border.SetActive(status == Done);
  cell.past.SetActive(status == Claimed);

  const bool hasGift = day >= kFirstDayWithGift;
  // Days 1 to 4 show money alone, in IconSprite and LbName. Days 5 to 7 show money in IconSprite1
  // and LbName1, and the gift in IconSprite2 and LbName2.
  const std::string money = hasGift ? "1" : "";
  cell.root.Child("IconSprite" + money).SetSpriteOr(record["money"]["icon"].Text(), "gold");
  cell.root.Child("LbName" + money).SetLabel(record["money"]["format_num"].Text());
  if (hasGift) {
    cell.root.Child("IconSprite2").SetSpriteOr(record["gift"]["icon"].Text(), "gift");
    cell.root.Child("LbName2").SetLabel(record["gift"]["name"].Text());
  }

  const std::string end = hasGift ? "_down" : "_up";
  const std::string disabled = "btn_disabled" + end;
  const std::string enabled = "btn_enabled" + end;
  const Node back = cell.btnGet.Child("Back");
  cell.btnGet.SetButton(false);
  const bool isToday = day == today_;
  const auto look = [&](const std::string& sprite, std::string_view text, Color color) {
    back.SetSprite(sprite);
    cell.btnLabel.SetLabel(_txt(text));
    cell.btnLabel.SetColor(color);
  };
  switch (status) {
    case Expired:
      look(disabled, "已过期", kGrey);
      break;
    case ToDo:
      look(isToday ? enabled : disabled, "去完成", isToday ? kDarkRed : kGrey);
      cell.btnGet.SetButton(isToday);
      break;
    case Done:
      look(enabled, "领取", kDarkRed);
      cell.btnGet.SetButton(isToday);
      break;
    // Takes Claimed and also a number outside the enum, such as the -1 of a missing record.
    default:
      look(enabled, "已领取", kWhite);
      break;
  }
  cell.lbDay.SetLabel(Format(_txt("第 %s 天"), day));
}

void AppGuideCtrl::Go() {
  if (IsTouchDelay(kTouchSeconds)) return;
  Loading().DoCall([this] {
    Http().AppGuideGoComplete(calls_, ForThisPlayer([this](const Json& answer) {
                                Loading().DoStop();
                                // The server hears of the visit first, and the app opens only once
                                // it has answered with success.
                                if (IsOk(answer))
                                  Module<AppLauncher>().OpenApplication(sourcePack_);
                              }));
  });
}

void AppGuideCtrl::Claim() {
  if (IsTouchDelay(kTouchSeconds)) return;
  // Kept by value, because a reload may change today_ before the answer comes and the claim
  // belongs to the day that was tapped.
  const int day = today_;
  Loading().DoCall([this, day] {
    Http().AppGuideReward(calls_, ForThisPlayer([this, day](const Json& answer) {
                            Loading().DoStop();
                            if (!IsOk(answer)) return;
                            // No cell has day 0, so further taps on the day buttons do nothing
                            // until a load sets today_ again.
                            today_ = 0;
                            if (days_[std::to_string(day)].IsObject()) {
                              // The record is copied, changed and put back, so that FillDay draws
                              // the day as claimed without another load.
                              Json record = days_[std::to_string(day)];
                              record.Set("status", int64_t{Claimed});
                              days_.Set(std::to_string(day), record);
                            }
                            // Only the redraw needs the view; the player's data is updated and the
                            // reward shown even when the panel has gone.
                            if (view_.root) FillDay(day);
                            Module<RewardEffectCtrl>().New(Player().UpdatePlayer(answer));
                          }));
  });
}

}  // namespace meja
