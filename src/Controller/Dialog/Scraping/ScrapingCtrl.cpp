/*
 * Runs the scratch dialog from the server's answers. OnCreate resets the state and asks for the
 * card, ShowIndex draws it, and from then on scratching, claiming and watching a video each send a
 * request of their own. The index request is tied to opening() and only feeds the panel, while
 * scratch and claim requests are tied to life() and carry the opening's number. Their answers are
 * therefore booked first, and drawn only if IsStillOpen finds the same opening. counts_ decides
 * isComplete_, while pieces_ holds what the slots show, so the two can differ while a won piece is
 * still flying.
 */
#include "Controller/Dialog/Scraping/ScrapingCtrl.h"

#include "Common/Amount.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Common/PlayerCache.h"
#include "Common/SoundName.h"
#include "Controller/Dialog/Rewards/RoomActivityCtrl.h"
#include "Controller/Dialog/Scraping/ScrapingFriendCtrls.h"
#include "Controller/Dialog/Scraping/ScrapingRecordCtrls.h"
#include "Controller/LoadingCtrl.h"
#include "Controller/RewardEffectBigCtrl.h"
#include "Controller/RewardEffectCtrl.h"
#include "Host/Scene/ScratchSurface.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Http.h"

namespace meja {
namespace {

constexpr int kScratchVideo = 4;
constexpr auto kGuidedKey = "IsGuidedScraping";
constexpr auto kActivityDot = "scratch";
constexpr auto kPresentDot = "scratchPresent";
constexpr double kAdPromptMargin = 26;

// An unreadable field counts as 0. If all four are unreadable, SetCardState compares 0 >= 0 and
// shows the card as over.
int64_t Number(const Json& play, std::string_view key) {
  return ReadInteger(play[key]).value_or(0);
}

// Whoever sends through this must call DoStop in the answer, before looking at IsOk, so that a
// failed answer ends the loading too.
void Busy(const std::function<void()>& send) {
  Loading().DoCall(send, LoadingCtrl::kUsualDelay, {}, true);
}

}  // namespace

ScrapingCtrl::ScrapingCtrl()
    : video_({.send = [](Scope& scope, const std::string& source,
                         auto done) { Http().AdCallBack(scope, kScratchVideo, source, {}, done); },
              .leavesScreenUsable = true}) {}

void ScrapingCtrl::OnCreate() {
  // Marks answers that are still on their way as belonging to an earlier opening. A claim sent in
  // opening 3 and answered in opening 4 still updates the money, but 3 != 4 keeps it from drawing.
  ++openings_;
  counts_.Clear();
  pieces_ = {};
  isComplete_ = false;
  canScratch_ = false;
  isScratched_ = false;
  isEscapeLocked_ = false;

  AddClick(view_.btnRewardRecord, [] { Module<ScrapingRewardRecordCtrl>().New(); });
  AddClick(view_.btnSendRecord, [] {
    Module<ScrapingSendRecordCtrl>().New();
    // Opening the record counts as having seen the presents. The publish reaches the listener
    // below, which redraws the dot.
    Config().reddottips.Set(kPresentDot, 0);
    Bus().Publish(EventMessage::Update_Reddot, false);
  });
  AddClick(view_.btnReceive, [this] { OnClaim(); });
  AddClick(view_.btnAd, [this] { OnWatchVideo(); });
  AddScrapingCallBack(view_.cover, opening(), [this](bool isDown) { OnPress(isDown); });
  // The cover stays dead until SetCardState has read from the answer whether a scratch is due.
  view_.cover.SetButton(false);
  for (const Node& hidden : {view_.adRelevant, view_.rewardDebris, view_.guide, view_.lbPromptOver,
                             view_.lbPromptProgress, view_.lbPromptReceive, view_.btnReceiveEff}) {
    hidden.SetActive(false);
  }
  view_.lbTime.SetLabel("");
  // isComplete_ is false here, so the claim button is disabled while the index is loading.
  DrawClaim();
  Bus().Listen(opening(), EventMessage::Update_Reddot, [this] { DrawRecordDot(); });
  DrawRecordDot();

  Busy([this] {
    Http().GetScratchIndex(opening(), [this](const Json& answer) {
      Loading().DoStop();
      if (IsOk(answer)) ShowIndex(answer);
    });
  });
}

void ScrapingCtrl::OnClose() {
  // The index answer is tied to the opening and may not arrive after a close, so the loading has
  // to be stopped here as well.
  Loading().DoStop();
  isEscapeLocked_ = false;
}

// Escape is refused only between pressing the cover and letting go, so a scratch can't be cut off
// halfway.
bool ScrapingCtrl::OnEscape() {
  if (!isEscapeLocked_) return Dialog::OnEscape();
  log("ScrapingCtrl.OnEscape Lock Escape!");
  return false;
}

void ScrapingCtrl::ShowIndex(const Json& answer) {
  Module<RoomActivityCtrl>().UpdateRoomActivityProgress(answer["play"]);
  view_.lbTime.SetLabel(Format(_txt("活动时间：%s"), answer["act_time"].Text()));
  SetCardState(answer["play"]);
  view_.lbCollectMoney.SetLabel(numberString(ReadBalance(answer["collect_all_reward"], 0)));
  ShowReward(answer["reward"]);
  // TakePieces must come before both draws, which read pieces_ and isComplete_.
  TakePieces(answer["puzzles"]);
  DrawSlots();
  DrawClaim();
}

// The limit is checked first. With times 3 of maxtimes 3 the card is over, however many hands were
// won. With times 1 of 3, num 4 and cnt 5 show the progress 4/5, and num 5 opens the scratch.
void ScrapingCtrl::SetCardState(const Json& play) {
  const int64_t times = Number(play, "times");
  const int64_t most = Number(play, "maxtimes");
  const int64_t won = Number(play, "num");
  const int64_t needed = Number(play, "cnt");
  if (times >= most) {
    view_.lbPromptOver.SetActive(true);
  } else if (won < needed) {
    view_.lbPromptProgress.SetLabel(
        Format(_txt("[000000]赢牌%s局即可刮奖\n[FF2A14]%s[-]/%s[-]"), needed, won, needed));
    view_.lbPromptProgress.SetActive(true);
  } else {
    canScratch_ = true;
    view_.lbPromptReceive.SetActive(true);
    if (Cache().GetValue(kGuidedKey) != "1") {
      view_.guide.SetActive(true);
      // Stored as soon as the guide is shown, so it does not come back even if the player leaves
      // without scratching.
      Cache().SetValue(kGuidedKey, "1");
    }
  }
  view_.cover.SetButton(canScratch_);
}

void ScrapingCtrl::ShowReward(const Json& prize) const {
  const int code = prize["type"].Int(-1);
  const std::string icon = prize["icon"].Text();
  const std::string name = prize["name"].Text();
  view_.rewardGold.SetActive(code == scratch::kGold);
  view_.rewardOther.SetActive(code != scratch::kGold && code != scratch::kNothing);
  view_.lbReward.SetActive(code != scratch::kNothing);
  view_.lbNoReward.SetActive(code == scratch::kNothing);
  if (code == scratch::kNothing) return view_.lbNoReward.SetLabel(name);
  (code == scratch::kGold ? view_.rewardGold : view_.rewardOther).SetSpriteOr(icon);
  view_.lbReward.SetLabel(name);
}

// Only colours that come with an object replace their record; the others keep the one they had.
// Completeness is read from counts_, not from the records.
void ScrapingCtrl::TakePieces(const Json& puzzles) {
  counts_.Record(puzzles);
  const Json& pieces = scratch::PiecesObject(puzzles);
  for (std::size_t i = 0; i < scratch::kColours.size(); ++i) {
    const Json& record = pieces[scratch::kColours[i].key];
    if (record.IsObject()) pieces_[i] = record;
  }
  isComplete_ = counts_.IsComplete();
}

void ScrapingCtrl::DrawSlots() {
  for (const scratch::PieceColour& colour : scratch::kColours) DrawSlot(colour);
}

void ScrapingCtrl::DrawSlot(const scratch::PieceColour& colour) {
  // The index comes from the address, so colour must refer to an element of kColours itself; a
  // copy would give a wrong index.
  const Json& record = pieces_[&colour - scratch::kColours.data()];
  const DebrisSlotView slot = view_.Slot(colour.slot);
  const int64_t count = ReadBalance(record["amount"], 0);
  const bool holds = count > 0;
  if (record.Has("icon")) slot.icon.SetSpriteOr(record["icon"].Text());
  if (holds) {
    slot.icon.PlayTween();
  } else {
    slot.icon.StopTween();
  }
  slot.lbCount.SetLabel(Format("x%s", count));
  slot.lbCount.SetActive(holds);
  slot.btnSend.SetActive(holds);
  slot.eff.SetActive(holds);
  slot.btnAdd.SetActive(!holds);
  // Both handlers hold a copy of the record, so a slot must be drawn again whenever its record
  // changes, or its buttons would open with the old one.
  AddClick(slot.btnSend, [record] { Module<ScrapingSendFriendCtrl>().New(record); });
  AddClick(slot.btnAdd, [record] { Module<ScrapingCallFriendCtrl>().New(record); });
}

void ScrapingCtrl::DrawClaim() const {
  view_.btnReceive.SetButton(isComplete_);
  view_.btnReceiveEff.SetActive(isComplete_);
  view_.lbReceivePrompt.SetLabel(isComplete_ ? _txt("点击兑换大奖") : _txt("集齐碎片领取大奖"));
}

void ScrapingCtrl::DrawRecordDot() const {
  view_.sendRecordDot.SetActive(Config().reddottips.IsOn(kPresentDot));
}

void ScrapingCtrl::UpdateActivityDot() const {
  const bool isWaiting = isComplete_ || canScratch_;
  const bool isOn = Config().reddottips.IsOn(kActivityDot);
  // Without this return, every call would publish Update_Reddot and make its listeners redraw for
  // nothing.
  if (isOn == isWaiting) return;
  Config().reddottips.Set(kActivityDot, isWaiting ? 1 : 0);
  Bus().Publish(EventMessage::Update_Reddot, false);
}

void ScrapingCtrl::UpdateDebris(const Json& puzzles) {
  // A closed panel can ignore the pieces, because the next OnCreate clears them and fetches the
  // card again.
  if (!IsOpen()) return;
  TakePieces(puzzles);
  DrawSlots();
  DrawClaim();
}

// Scratching.

void ScrapingCtrl::OnPress(bool isDown) {
  // canScratch_ stays true until a good answer arrives, so isScratched_ is what stops a second
  // scratch in the meantime.
  if (!canScratch_ || isScratched_) return;
  if (isDown) {
    isEscapeLocked_ = true;
    view_.guide.SetActive(false);
    view_.lbPromptReceive.SetActive(false);
    return;
  }
  isEscapeLocked_ = false;
  isScratched_ = true;
  view_.cover.SetButton(false);
  view_.cover.Alpha(kCoverFadeSeconds, 0);
  Http().ScratchScratchReward(
      life(), [this, opening = openings_](const Json& answer) { OnScratched(answer, opening); });
}

void ScrapingCtrl::OnScratched(const Json& answer, int opening) {
  Loading().DoStop();
  if (!IsOk(answer)) return;
  const scratch::AppliedPrize applied = scratch::ApplyPrize(answer, counts_);
  isComplete_ = counts_.IsComplete();
  canScratch_ = false;
  UpdateActivityDot();
  Module<RoomActivityCtrl>().UpdateRoomActivityProgress(answer["scratch"]);
  // The counts, the dot and the activity progress are updated before this check, and everything
  // after it touches the view.
  if (!IsStillOpen(opening)) return;
  ShowPrize(answer, applied);
  view_.adRelevant.SetActive(true);
  const Vec2 promptSize = view_.bgAdPrompt.Size();
  // The background follows the height of its text and keeps its width: a label 40 high gives 66.
  view_.bgAdPrompt.SetSize({promptSize.x, view_.lbAdPrompt.LabelSize().y + kAdPromptMargin});
}

void ScrapingCtrl::ShowPrize(const Json& prize, const scratch::AppliedPrize& applied) {
  ShowReward(prize);
  if (applied.show == scratch::AppliedPrize::Show::Popup) {
    Module<RewardEffectCtrl>().New(applied.popup);
  } else if (applied.show == scratch::AppliedPrize::Show::Flight) {
    // The colour is read without a check, so a prize marked Flight must carry one.
    FlyPiece(prize, *applied.colour);
  }
}

void ScrapingCtrl::FlyPiece(const Json& prize, const scratch::PieceColour& colour) {
  const Node sprite = view_.rewardDebris;
  const Node target = view_.Slot(colour.slot).icon;
  // Ends a flight that is still under way, as when the video's piece follows the scratched one
  // within a second.
  sprite.KillTweens();
  sprite.SetSpriteOr(prize["icon"].Text());
  sprite.SetScale(1);
  sprite.SetLocalPosition({0, 0});
  sprite.Scale(kFlightSeconds, kFlightScale);
  sprite.Move(kFlightSeconds, view_.reward.ToLocal(target.Position()))
      .Then(opening(), [this, sprite, prize, &colour] {
        sprite.SetActive(false);
        sprite.SetScale(1);
        // The slot keeps its old record until the piece lands. The claim button waits as well,
        // although isComplete_ was set when the answer came.
        pieces_[&colour - scratch::kColours.data()] = prize;
        DrawSlot(colour);
        DrawClaim();
      });
}

// The big prize.

void ScrapingCtrl::OnClaim() {
  if (claimTaps_.IsTouchDelay(kClaimTouchSeconds)) return;
  Busy([this] {
    Http().ScratchCollectAllReward(
        life(), [this, opening = openings_](const Json& answer) { OnClaimed(answer, opening); });
  });
}

void ScrapingCtrl::OnClaimed(const Json& answer, int opening) {
  Loading().DoStop();
  if (!IsOk(answer)) return;
  // The amount replaces the balance rather than adding to it, and an answer without one leaves the
  // money alone. What was won is in num, which the effect shows.
  if (const auto money = ReadBalance(answer["amount"])) Player().money = *money;
  Bus().Publish(EventMessage::Update_Player);
  TakePieces(answer["puzzles"]);
  UpdateActivityDot();
  if (!IsStillOpen(opening)) return;
  DrawSlots();
  DrawClaim();
  Module<RewardEffectBigCtrl>().New({.money = ReadBalance(answer["num"], 0), .isShowShare = true});
}

// The video for a second prize.

void ScrapingCtrl::OnWatchVideo() {
  video_.Start([this, opening = openings_](const Json& answer) { OnVideoPrize(answer, opening); });
}

void ScrapingCtrl::OnVideoPrize(const Json& answer, int opening) {
  if (!IsOk(answer)) return;
  const scratch::AppliedPrize applied = scratch::ApplyPrize(answer, counts_);
  isComplete_ = counts_.IsComplete();
  if (!IsStillOpen(opening)) return;
  ShowPrize(answer, applied);
  // The offer is shown again only by OnScratched, so one scratch brings at most one video prize.
  view_.adRelevant.SetActive(false);
}

}  // namespace meja
