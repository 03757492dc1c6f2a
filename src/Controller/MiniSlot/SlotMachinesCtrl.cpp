#include "Controller/MiniSlot/SlotMachinesCtrl.h"

#include "Common/PlayerCache.h"
#include "Common/SoundName.h"
#include "Controller/GameLoadingCtrl.h"
#include "Host/Scene/SoundManager.h"
#include "Host/Scene/ViewManager.h"
#include "Http/Data/GameConfig.h"

namespace meja {
namespace {

constexpr auto kGuidedKey = "IsGuidedBar";
constexpr double kPanelSlide = 516;
constexpr double kPanelSlideSeconds = 0.2;
// The panel waits beyond the stage's left edge, and hidden, so that no wide window shows it; shown,
// it lies against the edge below the table's menu button, narrow and short enough to leave the own
// seat of every table clear.
constexpr double kPanelWidth = 430;
constexpr double kPanelHeight = 496;
constexpr double kPanelTop = 72;
constexpr Vec2 kPanelRest = {-640 - kPanelSlide + kPanelWidth / 2,
                             360 - kPanelTop - kPanelHeight / 2};

}  // namespace

void SlotMachinesCtrl::New(Node holder) {
  if (IsOpen()) Close();
  if (Config().slotMinMoney <= 0 || !Open()) return;
  isShown_ = false;
  isGuide_ = Cache().GetValue(kGuidedKey) != "1";

  const SlotMachinesBarView bar{viewMgr().CreatePrefab(SlotMachinesBarView::kPrefab, holder)};
  bar_ = bar.root;
  bar_.SetLocalPosition({0, 0});
  bar_.SetScale(1);
  bar.arrow.SetActive(isGuide_);
  AddClick(bar_, [this] { Show(); });
  if (isGuide_) AddClick(bar.arrow, [this] { Show(); });
  panel_.InitBtnBar(bar);
  building_.Run(BuildPanelLater());
}

// The panel hides until the bar is tapped, so it is built a frame after the table is drawn, or at
// the tap if that comes first.
Task SlotMachinesCtrl::BuildPanelLater() {
  while (GameLoading().IsOpen()) co_await NextFrame();
  co_await NextFrame();
  BuildPanel();
}

void SlotMachinesCtrl::BuildPanel() {
  if (view_) return;
  view_ = viewMgr().CreateBox(SlotMachinesView::kPrefab, Layer::Table);
  rest_ = kPanelRest;
  view_.SetLocalPosition(rest_);
  view_.SetActive(false);
  const SlotMachinesView panel{view_};
  AddClick(panel.btnClose, [this] { OnCloseClick(); });
  AddClick(panel.btnHelp, [this] { OnHelpClick(); });
  panel_.Init(panel);
}

void SlotMachinesCtrl::Show() {
  if (!IsOpen()) return;
  building_.Clear();
  BuildPanel();
  isShown_ = true;
  slide_.Clear();
  view_.KillTweens();
  panel_.SetBtnBarActive(true, [this] {
    view_.Move(kPanelSlideSeconds, {rest_.x + kPanelSlide, rest_.y});
  });
  if (!isGuide_) return;
  isGuide_ = false;
  Cache().SetValue(kGuidedKey, "1");
  SlotMachinesBarView{bar_}.arrow.SetActive(false);
}

void SlotMachinesCtrl::OnCloseClick() {
  if (!view_) return;
  isShown_ = false;
  slide_.Clear();
  view_.KillTweens();
  view_.Move(kPanelSlideSeconds, rest_).Then(slide_, [this] {
    view_.SetActive(false);
    panel_.SetBtnBarActive(false);
  });
}

void SlotMachinesCtrl::OnHelpClick() { Module<SlotMachinesHelpCtrl>().New(); }

bool SlotMachinesCtrl::OnEscape() {
  if (!isShown_) return true;
  soundMgr().PlayEffect(SoundName::Touch);
  OnCloseClick();
  return false;
}

void SlotMachinesCtrl::OnClose() {
  panel_.Close();
  Module<SlotMachinesHelpCtrl>().Close();
  if (view_) viewMgr().CloseView(view_, true);
  view_ = {};
  bar_ = {};
  rest_ = {};
  isShown_ = false;
}

}  // namespace meja
