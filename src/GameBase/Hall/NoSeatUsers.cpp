/*
 * Runs the no-seat button and its sliding list, with paging_ deciding which requests go out and
 * which answers count. Show takes a panel from the pool and sends the first request; SetView adds
 * each accepted page to rows_, redraws, and sets a timer if the rows do not fill the view. Once
 * they overflow it, further pages are asked for when scrolling stops at the bottom. Hide slides
 * the panel out and leaves the cleanup to Release, while Close releases it directly. Callbacks
 * tied to the panel live in opening_, and the request timer in due_.
 */
#include "GameBase/Hall/NoSeatUsers.h"

#include "Common/Functions.h"
#include "GameBase/Hall/RisingLabels.h"
#include "Host/Runtime/Scheduler.h"
#include "Host/Scene/GameManager.h"

namespace meja {
namespace {

constexpr double kSlideSeconds = 0.3;
constexpr double kLoadingSeconds = 2;
constexpr int kPanelDepth = 100;

constexpr Vec2 kGainStart{0, -10};
constexpr Vec2 kGainRise{0, 50};
constexpr Vec2 kHitPotRise{0, 30};

constexpr Color kRowName = {0.478, 0.196, 0.071};

std::string CountText(int count) { return Format(_txt("当前无座玩家共[2eff29]%s[-]人"), count); }

}  // namespace

NoSeatUsers::NoSeatUsers(TableControl& owner, Node button, Node panelLayer,
                         const HallSeatRules& rules)
    : owner_(owner),
      rules_(rules),
      button_{button},
      panelLayer_(panelLayer),
      goldRest_(button_.goldAnimat.LocalPosition()),
      hitRest_(button_.hitBigwin.LocalPosition()) {
  gameMgr().CreatePool(NoSeatUsersView::kPrefab, 0, 1, NoSeatUsersView::kPrefab);
  owner_.AddClick(button_.root, [this] { Show(); });
  button_.goldAnimat.SetAlpha(0);
  button_.hitBigwin.SetActive(false);
  UpdateNoSeatNum(0);
}

void NoSeatUsers::UpdateNoSeatNum(int count) {
  count_ = std::max(count, 0);
  button_.num.SetLabel(std::to_string(count_));
}

void NoSeatUsers::Show() {
  // paging_ stays open until Release, so a tap during the slide-out is ignored too.
  if (paging_.isOpen()) return;
  paging_.Open();
  rows_.clear();
  // Release cancels the callbacks that would lower this flag, so a notice cut off by closing must
  // not block those of the next opening.
  isNoticeShowing_ = false;
  view_ = {owner_.GetPool(NoSeatUsersView::kPrefab, panelLayer_)};
  view_.root.SetDepth(kPanelDepth);
  view_.list.ClearRows();
  view_.list.ResetScroll();
  view_.list.AddStoppedMovingEvent(opening_, [this] { OnStoppedMoving(); });
  view_.loading.SetActive(true);
  view_.endPrompt.SetActive(false);
  view_.prompt.SetLabel(CountText(count_));
  owner_.AddClick(view_.btnClose, [this] { Hide(); });
  SendNoSeatUsersReq(paging_.AskFirst());
  // In from the right edge of the stage.
  const double shown = panelLayer_.ToLocal({kStageSize.x / 2 - NoSeatUsersView::kWidth / 2, 0}).x;
  view_.root.SetLocalPosition({shown + NoSeatUsersView::kWidth, 0});
  view_.root.Move(kSlideSeconds, {shown, 0});
}

void NoSeatUsers::Hide() {
  // The panel is tested first, so isClosing_ is not raised when there is nothing to close. A
  // second Hide during the slide changes nothing.
  if (!view_.root || std::exchange(isClosing_, true)) return;
  due_.Clear();
  // Measured from the present position, so a list still sliding in turns back from where it is.
  const Vec2 away = view_.root.LocalPosition() + Vec2{NoSeatUsersView::kWidth, 0};
  view_.root.KillTweens();
  view_.root.Move(kSlideSeconds, away).Then(opening_, [this] { Release(); });
}

void NoSeatUsers::Release() {
  opening_.Clear();
  // Hide cleared this already, but a page accepted during the slide-out can set the timer again.
  due_.Clear();
  paging_.Close();
  isClosing_ = false;
  rows_.clear();
  view_.list.ClearRows();
  // Emptying view_ leaves a null root, which is how Hide and Close see that no panel is held.
  owner_.ReleasePool(std::exchange(view_, {}).root);
}

void NoSeatUsers::Close() {
  if (view_.root) Release();
  // Release has closed the paging if there was a panel, and closing it again adds no stale
  // answers.
  paging_.Close();
  gain_.Clear();
  hitPot_.Clear();
}

void NoSeatUsers::SendNoSeatUsersReq(std::optional<int> hasRecv) {
  // The server echoes the number, but nothing tells one opening's answers from another's.
  if (hasRecv && rules_.askNoSeatPage) rules_.askNoSeatPage(*hasRecv, 0);
}

void NoSeatUsers::SetView(const NoSeatPage& page) {
  // The number is checked first, so a page with another number does not use up a stale answer in
  // Arrives.
  if (page.reqSeq != 0 || !paging_.Arrives()) return;
  paging_.Take(static_cast<int>(page.rows.size()), page.isEnd);
  rows_.insert(rows_.end(), page.rows.begin(), page.rows.end());
  view_.loading.SetActive(false);
  // Until the last page the prompt shows the button's count from when the list opened; now it
  // gives the rows actually received.
  if (page.isEnd) view_.prompt.SetLabel(CountText(paging_.received()));
  ShowRows();
  AskWhenDue();
}

void NoSeatUsers::ShowRows() {
  view_.list.SetRows(opening_, rows_.size(), [this](Node row, int index) {
    ShowSpectatorRow(opening_, row, rows_[index], kRowName);
  });
}

void NoSeatUsers::AskWhenDue() {
  const auto due = paging_.NextAskAt(GameTime());
  if (!due) return;
  due_.Clear();
  // WhenDue decides again at that moment, so the timer sends nothing if the conditions have
  // changed.
  due_.After(*due - GameTime(), [this] { SendNoSeatUsersReq(paging_.WhenDue(GameTime())); });
}

void NoSeatUsers::OnStoppedMoving() {
  // Rows that all fit cannot be scrolled, and AskWhenDue loads the next page for them.
  if (paging_.fitsInView() || !view_.list.IsScrollViewBottomBound()) return;
  SendNoSeatUsersReq(paging_.AtEnd(GameTime()));
  // The notice shows even when the spacing held the request back, so the player still gets a
  // response.
  LoadingOrEnd();
}

void NoSeatUsers::LoadingOrEnd() {
  // One notice runs at a time; stopping at the bottom again meanwhile does not restart it.
  if (std::exchange(isNoticeShowing_, true)) return;
  if (paging_.hasMore()) {
    view_.loading.SetActive(true);
    opening_.After(kLoadingSeconds, [this] {
      view_.loading.SetActive(false);
      isNoticeShowing_ = false;
    });
    return;
  }
  view_.endPrompt.PlayTween().Then(opening_, [this] {
    view_.endPrompt.SetActive(false);
    isNoticeShowing_ = false;
  });
}

void NoSeatUsers::PlayGoldAnimat(int64_t amount) {
  if (isGainShowing_) return;
  isGainShowing_ = true;
  button_.goldAnimat.SetLabel("+" + numberFormat(amount));
  // Another may rise while this one fades.
  RiseAndFade(button_.goldAnimat, goldRest_ + kGainStart, goldRest_ + kGainRise)
      .Then(gain_, [this] { isGainShowing_ = false; });
}

void NoSeatUsers::UpdateHitPotPlayer(int64_t amount) {
  button_.hitLable.SetLabel("+" + numberFormat(amount));
  // There is no flag here as for gains: a new payout restarts the bubble with its own amount.
  RiseBubble(hitPot_, button_.hitBigwin, hitRest_, hitRest_ + kHitPotRise);
}

}  // namespace meja
