/*
 * Runs the match list and the two views that slide in over it, the match detail and the bet
 * records. OnIndex gives the tabs their callbacks for fetching and filling rows; a tap on a row
 * makes its match current_, and LoadDetail brings in its options. A bet passes from OnBetTap
 * through the bet box and returns in UpdateBetItem, which writes to that same match. state_ tells
 * the way back which view to slide out. Clearing a Scope drops what still waits on it, so each is
 * cleared before new work starts there.
 */
#include "Controller/Dialog/Quiz/QuizCtrl.h"

#include "Common/Amount.h"
#include "Common/Destinations/Store.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Common/PaymentScene.h"
#include "Common/PlayerCache.h"
#include "Common/SoundName.h"
#include "Controller/Dialog/Quiz/MatchSummary.h"
#include "Controller/Dialog/Quiz/QuizBetCtrl.h"
#include "Controller/Dialog/Quiz/QuizHelpCtrl.h"
#include "Host/Scene/Markup.h"
#include "Host/Scene/ShakePosition.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Answer.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Http.h"

namespace meja {
namespace {

using quiz::SummaryView;

constexpr double kOpenSeconds = 0.2;
constexpr double kSlideSeconds = 0.3;
constexpr double kSlideDistance = 1200;
constexpr double kTipSeconds = 0.2;
constexpr double kMainTipSeconds = 5;
constexpr double kBetMarkDelay = 0.2;
constexpr double kBetGuideSeconds = 7;
constexpr double kShakeSeconds = 0.4;
constexpr Vec2 kShake{5, 5};
constexpr int kBetTypes = 3;  // Team 1, team 2 and the draw.
constexpr int kDraw = 2;
constexpr auto kMainGuideKey = "QuizGuideMain";
constexpr auto kBetGuideKey = "QuizGuideBet";
constexpr auto kDotGroup = "sportguess";

void Touch() { soundMgr().PlayEffect(SoundName::Touch); }

// The fresh support, participants and pool of a match, from the detail or a bet's answer.
void TakeCounts(Json& match, const Json& answer) {
  for (const char* key : {"team1_rate", "team2_rate", "attend_cnt", "reward_pool"}) {
    match.Set(key, answer[key]);
  }
}

void WriteOdds(const QuizBetButtonView& button, const Json& rate, const Json& stake) {
  button.lbRate.SetLabel(Format(_txt("[000000]当前赔率：[-][FFD02D]%s[-]"), quiz::AsSent(rate)));
  button.lbStake.SetLabel(
      Format(_txt("[1E1F2A]您已投注：[-]%s"), numberFormat(ReadBalance(stake, 0))));
}

void PopIn(Node tip) {
  // Shrunk before it is shown, so that the tip does not appear at full size before it grows.
  tip.SetScale(0);
  tip.SetActive(true);
  tip.Scale(kTipSeconds, 1);
}

}  // namespace

QuizCtrl::QuizCtrl()
    : Dialog({.openSeconds = kOpenSeconds}), tabs_(opening()), records_(opening(), life()) {}

void QuizCtrl::OnCreate() {
  AddClick(view_.btnBack, [this] { OnBackClick(); });
  AddClick(view_.btnHelp, [] { Module<QuizHelpCtrl>().New(); });
  AddClick(view_.btnGold, [] { Navigate().Open(StoreScreen{PaymentScene::Store_QuizPlus}); });
  view_.btnRecord.AddClick(opening(), [this] { OnRecordClick(); });
  view_.detailBackground.AddClick(opening(), [this] { ShakeBets(); });
  Bus().Listen(opening(), EventMessage::Update_Player, [this] { DrawGold(); });
  Bus().Listen(opening(), EventMessage::Update_Reddot, [this] { DrawDots(); });

  state_ = ViewStay::Main;
  ++openings_;
  minRemain_ = 0;
  // The resting place of the views, read before anything slides. Slides are measured from it and
  // not from where a view happens to be, so an interrupted one cannot shift the next.
  home_ = view_.main.LocalPosition();
  for (const Node& hidden : {view_.detail, view_.recordHolder, view_.recordTitle, view_.noMatch,
                             view_.tabStrip, view_.list, view_.betGuide}) {
    hidden.SetActive(false);
  }
  view_.mainTitle.SetActive(true);
  view_.titleIcon.SetActive(false);
  view_.titleTexture.SetActive(false);
  DrawGold();
  DrawDots();

  view_.loading.SetActive(true);
  Http().GetSportGuessIndex(opening(), [this](const Json& answer) {
    if (IsOk(answer)) OnIndex(answer);
  });
}

void QuizCtrl::OnClose() {
  // Stopped while mainGuideRow_ still names the row whose tips have to be hidden. A guide cut
  // short by closing counts as shown.
  StopMainGuide();
  StopBetGuide();
  state_ = ViewStay::None;
  slides_.Clear();
  detailLoad_.Clear();
  tabs_.Forget();
  records_.Drop();
  // Points to a match this class does not own, so it must not outlast the tabs' data.
  // OnBetBtnClick and UpdateBetItem both check it for null.
  current_ = nullptr;
  currentRow_ = {};
  mainGuideRow_ = {};
}

bool QuizCtrl::OnEscape() {
  Touch();
  OnBackClick();
  return false;
}

void QuizCtrl::OnBackClick() {
  if (state_ == ViewStay::Main) return Dismiss();
  BackToList();
}

// The match list.

void QuizCtrl::OnIndex(const Json& answer) {
  // Kept for the whole opening: OnBetTap compares the player's gold with it, and the bet box
  // receives it as minRemainGold.
  minRemain_ = ReadBalance(answer["min"], 0);
  // The selected callback runs again on later tab changes, so it holds its own copy of the titles.
  const Json titles = answer["title"];
  tabs_.Build(
      {.strip = view_.tabStrip,
       .tabs = view_.tabs,
       .list = view_.list,
       .loading = view_.loading,
       .emptyMark = view_.noMatch},
      answer["tab"], answer["default"], openings_,
      {.fetch = [](Scope& scope, const Json& tab, int page, int number,
                   auto done) { Http().GetSportGuessMatches(scope, tab, page, number, done); },
       .fill = [this](Node row, Json& match,
                      const std::string& tabId) { FillRow(row, match, tabId); },
       .selected =
           [this, titles](const std::string& tabId) {
             quiz::ShowPicture(view_.titleIcon, view_.titleTexture, titles[tabId].Text(),
                               std::nullopt);
             OnTabSelected(tabId);
           },
       .firstRow = [this](Node row) { StartMainGuide(row); }});
}

void QuizCtrl::OnTabSelected(const std::string& /*tabId*/) {
  // A tab's tips belong to its own rows; those of the tab left behind are put away.
  if (mainGuideRow_) {
    for (const char* tip : {"Tip1", "Tip2"}) mainGuideRow_.Child(tip).SetActive(false);
  }
}

void QuizCtrl::FillRow(Node row, Json& match, const std::string& tabId) {
  quiz::FillSummary(SummaryView{row}, match, tabId);
  for (const char* tip : {"Tip1", "Tip2"}) {
    // Refilling the guided row must not put away the tip it is showing; any other row may carry
    // one over from earlier use.
    if (row != mainGuideRow_) row.Child(tip).SetActive(false);
  }
  // The row is held by value but the match by reference, so that a bet's new figures reach the
  // list's own entry. That entry has to stay in place for as long as the row can be tapped.
  AddClick(row.Child("BtnQuiz"), [this, row, &match, tabId] { OpenMatch(row, match, tabId); });
}

void QuizCtrl::OpenMatch(Node row, Json& match, const std::string& tabId) {
  current_ = &match;
  currentRow_ = row;
  currentTab_ = tabId;
  state_ = ViewStay::QuizDetail;
  SlideIn(view_.detail);
  // Opening a match ends the list's guide, and marks it as shown if a row was being guided.
  StopMainGuide();
  LoadDetail();
}

// The match detail.

void QuizCtrl::LoadDetail() {
  view_.detailLoading.SetActive(true);
  view_.header.SetActive(false);
  view_.bets.SetActive(false);
  // Drops the request for a match opened earlier: its answer would be written into the match that
  // is current now.
  detailLoad_.Clear();
  Http().GetSportGuessMatch(detailLoad_, (*current_)["id"], [this](const Json& answer) {
    view_.detailLoading.SetActive(false);
    if (IsOk(answer)) ShowDetail(answer);
  });
}

void QuizCtrl::ShowDetail(const Json& answer) {
  Json& match = *current_;
  // The fresh figures go in first, because FillSummary reads them back from the match.
  TakeCounts(match, answer);
  quiz::FillSummary(SummaryView{view_.header}, match, currentTab_);
  bool hasDraw = false;
  std::array<bool, kBetTypes> isOffered{};
  for (const Json& option : answer["bet"].Items()) {
    const int type = option["type"].Int(-1);
    const Node button = view_.BetButton(type);
    if (!button) continue;
    // The index is checked apart from the button, since the type comes from the server and would
    // otherwise write outside the array.
    if (type >= 0 && type < kBetTypes) isOffered[type] = true;
    hasDraw = hasDraw || type == kDraw;
    FillBetButton(QuizBetButtonView{button}, option, answer["delta_name"]);
  }
  // Runs over all the types, so a button left from another match goes away. With only types 0 and
  // 1 offered, the draw button is hidden and vsMark appears.
  for (int type = 0; type < kBetTypes; ++type) {
    view_.BetButton(type).SetActive(isOffered[type]);
  }
  view_.vsMark.SetActive(!hasDraw);
  view_.header.SetActive(true);
  view_.bets.SetActive(true);
  // Started last, when the bet buttons it accompanies are visible.
  StartBetGuide();
}

void QuizCtrl::FillBetButton(const QuizBetButtonView& button, const Json& option,
                             const Json& ruleName) {
  button.lbName.SetLabel(EscapeMarkup(option["name"].Text()));
  const bool hasRule = option["delta"].HasValue();
  button.lbRule.SetActive(hasRule);
  // A copy whose handicap is replaced by its display text, 0.5 becoming +0.5. The tap passes it on
  // to the bet box, which reads delta as text and so names the option just as the button does.
  Json shown = option;
  if (hasRule) {
    const std::string handicap = quiz::OptionHandicap(option["delta"]);
    shown.Set("delta", handicap);
    button.lbRule.SetLabel(Format("%s %s", EscapeMarkup(ruleName.Text()), handicap));
  }
  WriteOdds(button, option["bet_rate"], option["money"]);
  AddClick(button.root, [this, shown] { OnBetTap(shown); });
}

void QuizCtrl::OnBetTap(const Json& option) {
  StopBetGuide();
  // The comparison is strict because the bet box can stake only what exceeds the minimum: with
  // 1000 to remain, 1000 gold leaves nothing and leads to quick pay, while 1001 leaves a stake of
  // 1.
  if (Player().money > minRemain_) return OnBetBtnClick(option);
  Config().QuickPay(PaymentScene::Fastpay_Quiz);
}

void QuizCtrl::OnBetBtnClick(Json option) {
  if (!current_) return;
  // The box's own record: the option as the detail names it, with the match and the minimum.
  Json record{{"id", (*current_)["id"]},
              {"type", option["type"]},
              {"name", option["name"]},
              {"minRemainGold", minRemain_}};
  // Left out when there is no handicap, since the box prints whatever text it finds here.
  if (option["delta"].HasValue()) record.Set("delta", option["delta"]);
  Module<QuizBetCtrl>().New(std::move(record));
}

void QuizCtrl::ShakeBets() {
  for (int type = 0; type < kBetTypes; ++type) {
    if (const Node button = view_.BetButton(type)) {
      ShakePosition(opening(), button, kShakeSeconds, kShake);
    }
  }
}

void QuizCtrl::UpdateBetItem(const Json& answer) {
  Touch();
  if (!IsActive() || !current_) return;
  Json& match = *current_;
  TakeCounts(match, answer);
  for (const Json& bet : answer["bet"].Items()) {
    // Only the options named in the answer are rewritten; the others keep their odds and stakes.
    const Node button = view_.BetButton(bet["bet_type"].Int(-1));
    if (button) WriteOdds(QuizBetButtonView{button}, bet["bet_rate"], bet["money"]);
  }
  if (currentRow_) {
    quiz::FillCounts(SummaryView{currentRow_}, match);
    quiz::FillCounts(SummaryView{view_.header}, match);
  }
  // The records loaded so far lack the new bet; OnRecordClick calls Init on them again.
  records_.Drop();
}

// The records.

void QuizCtrl::OnRecordClick() {
  Touch();
  state_ = ViewStay::Record;
  view_.mainTitle.SetActive(false);
  view_.recordTitle.SetActive(true);
  SlideIn(view_.recordHolder);
  records_.Init(view_.recordHolder, openings_);
  DrawDots();
}

// Moving between the list and the other two views.

void QuizCtrl::SlideIn(Node incoming) {
  for (const Node& part : {view_.gold, view_.btnHelp, view_.btnRecord}) part.SetActive(false);
  // Going back queues a step that hides the view left behind. If that view is opened again within
  // the 0.3 seconds of the slide, the step would hide it while it comes in.
  slides_.Clear();
  const Node list = view_.main;
  // An earlier move still running would pull the list towards another place.
  list.KillTweens();
  list.Move(kSlideSeconds, home_ - Vec2{kSlideDistance, 0}).Then(slides_, [list] {
    list.SetActive(false);
  });
  incoming.KillTweens();
  incoming.SetLocalPosition(home_ + Vec2{kSlideDistance, 0});
  incoming.Move(kSlideSeconds, home_);
}

void QuizCtrl::BackToList() {
  for (const Node& part : {view_.gold, view_.btnHelp, view_.btnRecord}) part.SetActive(true);
  view_.recordTitle.SetActive(false);
  view_.mainTitle.SetActive(true);
  // Here it is the list that SlideIn may be about to hide, just as it returns.
  slides_.Clear();
  // A detail still on its way would fill the view left behind, and spend the bet guide there.
  detailLoad_.Clear();
  // Reads state_ to learn which view is leaving, so the change to Main has to wait until the end.
  const Node leaving = state_ == ViewStay::Record ? view_.recordHolder : view_.detail;
  leaving.KillTweens();
  leaving.Move(kSlideSeconds, home_ + Vec2{kSlideDistance, 0}).Then(slides_, [leaving] {
    leaving.SetActive(false);
  });
  view_.main.KillTweens();
  view_.main.SetLocalPosition(home_ - Vec2{kSlideDistance, 0});
  view_.main.Move(kSlideSeconds, home_);
  state_ = ViewStay::Main;
}

// The guides, each shown once to a player.

void QuizCtrl::StartMainGuide(Node row) {
  if (Cache().GetValue(kMainGuideKey) == "1") return;
  mainGuide_.Clear();
  // Hides the tips of the row guided until now, before mainGuideRow_ moves on to the new one.
  OnTabSelected({});
  mainGuideRow_ = row;
  const Node first = row.Child("Tip1");
  const Node second = row.Child("Tip2");
  PopIn(first);
  // The first tip stands for 5 seconds, then the second for another 5, and the guide ends after
  // 10. Both timers hang on mainGuide_, so one Clear stops the guide at either stage.
  mainGuide_.After(kMainTipSeconds, [this, first, second] {
    first.SetActive(false);
    PopIn(second);
    mainGuide_.After(kMainTipSeconds, [this] { StopMainGuide(); });
  });
}

void QuizCtrl::StopMainGuide() {
  if (Cache().GetValue(kMainGuideKey) == "1") return;
  mainGuide_.Clear();
  // With no guided row no tip has been shown, so the guide is not marked and stays due.
  if (!mainGuideRow_) return;
  for (const char* tip : {"Tip1", "Tip2"}) mainGuideRow_.Child(tip).SetActive(false);
  mainGuideRow_ = {};
  Cache().SetValue(kMainGuideKey, "1");
}

void QuizCtrl::StartBetGuide() {
  if (Cache().GetValue(kBetGuideKey) == "1") return;
  betGuide_.Clear();
  view_.betGuideMark.SetActive(false);
  PopIn(view_.betGuide);
  // The mark waits 0.2 seconds, as long as PopIn takes to bring the guide to full size. The second
  // timer, counted from the same start, ends the guide after 7.
  betGuide_.After(kBetMarkDelay, [this] { view_.betGuideMark.SetActive(true); });
  betGuide_.After(kBetGuideSeconds, [this] { StopBetGuide(); });
}

void QuizCtrl::StopBetGuide() {
  if (Cache().GetValue(kBetGuideKey) == "1") return;
  betGuide_.Clear();
  // OnClose and OnBetTap call this whether or not the guide is up; only a visible one is marked as
  // shown.
  if (!view_.betGuide || !view_.betGuide.IsActive()) return;
  view_.betGuide.SetActive(false);
  Cache().SetValue(kBetGuideKey, "1");
}

void QuizCtrl::DrawGold() { view_.lbGold.SetLabel(numberFormat(Player().money)); }

void QuizCtrl::DrawDots() {
  // The dot on the record button stands for the whole group and is lit while any flag in it is on.
  view_.recordDot.SetActive(Config().reddottips.IsAnyInGroupOn(kDotGroup));
  records_.DrawDots();
}

}  // namespace meja
