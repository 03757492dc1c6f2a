/*
 * Shows the player's bets by tab and collects the money of won and cancelled ones. Init makes the
 * view and asks for the tab index; OnIndex hands QuizTabs a fetch and a fill callback, and each
 * filled row gets a tap that leads to Claim and OnClaimed. The build number changes whenever the
 * view is built or dropped, so a late claim answer still credits the player but leaves vanished
 * rows alone. Dot values live in the shared configuration, not here.
 */
#include "Controller/Dialog/Quiz/QuizRecords.h"

#include "Common/Amount.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Controller/Dialog/Quiz/MatchSummary.h"
#include "Controller/LoadingCtrl.h"
#include "Controller/RewardEffectCtrl.h"
#include "Host/Scene/Markup.h"
#include "Host/Scene/SoundManager.h"
#include "Host/Scene/ViewManager.h"
#include "Http/Answer.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Http.h"

namespace meja::quiz {
namespace {

constexpr auto kDotGroup = "sportguess";
constexpr double kClaimTouchSeconds = 1;

// The text of a status; a claim button shows the text with its sprite.
struct StatusLook {
  const char* text;
  const char* button;  // Empty for a label.
};

StatusLook LookOf(int status) {
  switch (status) {
    case Waiting:
      return {"[35D629]待开奖[-]", ""};
    case Won:
      return {"[910F0F]领取奖励[-]", "btn_quiz"};
    case Lost:
      return {"未中奖", ""};
    case Collected:
      return {"已领取", ""};
    case Cancelled:
      return {"退款", "btn_refund"};
    case Refunded:
      return {"已退款", ""};
    default:
      return {"", ""};
  }
}

// Shows either the button or the label and sets both each time, since rows are reused. The marks
// outlast the claim: status 1 has the button and the win mark, 3 the label and the same mark. An
// unknown status such as -1 gives an empty label and no mark.
void ShowStatus(Node row, int status) {
  const StatusLook look = LookOf(status);
  const std::string text = *look.text ? _txt(look.text) : "";
  const Node button = row.Child("BtnReceive");
  const Node label = row.Child("LbStatus");
  const bool isClaim = *look.button != '\0';
  button.SetActive(isClaim);
  label.SetActive(!isClaim);
  row.Child("WinMark").SetActive(status == Won || status == Collected);
  row.Child("CancelMark").SetActive(status == Cancelled || status == Refunded);
  if (isClaim) {
    button.SetSprite(look.button);
    button.SetLabel(text);
  } else {
    label.SetLabel(text);
  }
}

}  // namespace

void QuizRecords::Init(Node holder, int requestNumber) {
  if (isBuilt_) return;
  isBuilt_ = true;
  ++builds_;
  requestNumber_ = requestNumber;
  // A view that still exists is reused; Drop empties view_, which makes the next Init create the
  // prefab again.
  if (!view_.root) view_ = QuizRecordView{viewMgr().CreatePrefab(QuizRecordView::kPrefab, holder)};
  view_.loading.SetActive(true);
  view_.noRecord.SetActive(false);
  view_.tabStrip.SetActive(false);
  view_.list.SetActive(false);
  Http().GetSportGuessLogIndex(load_, [this](const Json& answer) {
    if (IsOk(answer)) OnIndex(answer);
  });
}

void QuizRecords::Drop() {
  load_.Clear();
  // The tabs go while their widgets still exist, since Forget hides the pagers and the selected
  // one was given the list.
  tabs_.Forget();
  view_.root.Destroy();
  view_ = {};
  isBuilt_ = false;
  // A new build may claim at once: the old claim's answer carries another build number and leaves
  // this flag alone.
  isClaiming_ = false;
  ++builds_;
}

void QuizRecords::OnIndex(const Json& answer) {
  tabs_.Build({.strip = view_.tabStrip,
               .tabs = view_.tabs,
               .list = view_.list,
               .loading = view_.loading,
               .emptyMark = view_.noRecord},
              answer["tab"], answer["default"], requestNumber_,
              {.fetch = [](Scope& scope, const Json& tab, int page, int number,
                           auto done) { Http().GetSportGuessLogs(scope, tab, page, number, done); },
               .fill = [this](Node row, Json& entry,
                              const std::string& tabId) { FillRow(row, entry, tabId); }});
  // Drawn after Build, which switches each tab's dot off.
  DrawDots();
}

// Lights a dot only for the number 1; a missing value, 0 or a value of another type turns it off.
void QuizRecords::DrawDots() const {
  const Json& tips = Config().reddottips.Group(kDotGroup);
  for (const std::string& id : tabs_.Ids()) {
    const Json& value = tips[id];
    tabs_.ButtonOf(id).Child("RedDot").SetActive(value.IsNumber() && value.Number() == 1);
  }
}

// Runs again whenever the list reuses a row, so each widget is set in both directions. The tap
// keeps a reference to the entry, which holds as long as QuizTabs keeps its tab.
void QuizRecords::FillRow(Node row, Json& entry, const std::string& tabId) {
  FillSummary(SummaryView{row.Child("Match")}, entry, tabId);
  // One score alone is not shown: both must have come.
  const bool hasScore = entry["score1"].HasValue() && entry["score2"].HasValue();
  for (const char* name : {"LbScore1", "LbScore2"}) row.Child(name).SetActive(hasScore);
  if (hasScore) {
    row.Child("LbScore1").SetLabel(AsSent(entry["score1"]));
    row.Child("LbScore2").SetLabel(AsSent(entry["score2"]));
  }
  row.Child("LbBetArea").SetLabel(EscapeMarkup(entry["bet_area"].Text()));
  row.Child("LbBetMoney").SetLabel(numberFormat(ReadBalance(entry["bet_money"], 0)));
  row.Child("LbBetRate").SetLabel(AsSent(entry["bet_rate"]));
  // 0 picks the first team and 1 the second; anything else, a missing type included, shows the
  // draw picture.
  const int betType = entry["bet_type"].Int(-1);
  const std::string picture = betType == 0   ? entry["team1_icon"].Text()
                              : betType == 1 ? entry["team2_icon"].Text()
                                             : "draw";
  ShowPicture(row.Child("BetIcon"), row.Child("BetTexture"), picture, tabId);
  ShowStatus(row, entry["status"].Int(-1));
  // Filling the row again replaces the tap of the bet it showed before.
  row.Child("BtnReceive").AddClick(opening_, [this, &entry, row, tabId] {
    soundMgr().PlayEffect(SoundName::Touch);
    Claim(entry, row, tabId);
  });
}

void QuizRecords::Claim(Json& entry, Node row, const std::string& tabId) {
  // The busy overlay gives up after a while; a claim still out is not sent again.
  if (isClaiming_ || claimTaps_.IsTouchDelay(kClaimTouchSeconds)) return;
  // Read at the tap, not at the fill: OnClaimed rewrites the status, so another tap on a collected
  // win finds 3 and stops here.
  const int status = entry["status"].Int();
  if (status != Won && status != Cancelled) return;
  const Json id = entry["id"];
  const int betType = entry["bet_type"].Int();
  isClaiming_ = true;
  // The entry is captured by reference and may be gone when the answer comes. The build number
  // taken at the tap tells OnClaimed whether it may still be touched.
  Loading().DoCall([this, &entry, row, tabId, id, betType, status, built = builds_] {
    Http().GetSportGuessMoney(life_, id, betType, status,
                              [this, &entry, row, tabId, built](const Json& answer) {
                                OnClaimed(answer, entry, row, tabId, built);
                              });
  });
}

// Applies what belongs to the player, money and dots, for each accepted answer, and what belongs
// to the row only if its build still stands.
void QuizRecords::OnClaimed(const Json& answer, Json& entry, Node row, const std::string& tabId,
                            int built) {
  Loading().DoStop();
  // After a rebuild the flag speaks for the new view's claim, which an old answer must not
  // release.
  if (built == builds_) isClaiming_ = false;
  if (!IsOk(answer)) return;
  Player().UpdateMoney(answer["money"]);
  Bus().Publish(EventMessage::Update_Player);
  const Json& old = Config().reddottips.Group(kDotGroup);
  // Works on a copy, so the other tabs' values survive; a group that is not an object starts as an
  // empty one.
  Json tips = old.IsObject() ? old : Json::Object();
  // An answer without "red" puts the tab's dot out.
  tips.Set(tabId, answer["red"].HasValue() ? answer["red"] : Json(0));
  Config().reddottips.Set(kDotGroup, tips);
  Bus().Publish(EventMessage::Update_Reddot, false);
  // The row and its record are gone once the dialog has closed or a bet has dropped the records.
  if (built != builds_) return;
  const int claimed = entry["status"].Int() == Won ? Collected : Refunded;
  // Written to the entry as well as the row, so that a row filled again after scrolling shows the
  // new status: 1 becomes 3, 4 becomes 5.
  entry.Set("status", claimed);
  Module<RewardEffectCtrl>().New({.money = ReadBalance(answer["add"], 0)});
  ShowStatus(row, claimed);
}

}  // namespace meja::quiz
