/*
 * Opens by asking for the index, which brings the standing and either a notice or two paged match
 * lists. Picking a tab draws its rows and shows its pager, whose pages are appended to that tab's
 * list. Registration, from a row or from pending_, goes through RegistMatch, which opens the
 * matching dialog and folds the panels away. The root is hidden on Login_Game and shown again on
 * Logout_Game, when a pending registration is also taken up.
 */
#include "Controller/Tournament/TournamentCtrl.h"

#include "Common/Destinations/Store.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Controller/Tournament/IntegralRankCtrl.h"
#include "Controller/Tournament/MatchingCtrl.h"
#include "Controller/Tournament/SeasonSummaryCtrl.h"
#include "Controller/Tournament/Tabs.h"
#include "Controller/Tournament/TournamentHelpCtrl.h"
#include "Controller/Tournament/TournamentMsgCenterCtrl.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Http.h"

namespace meja {
namespace {

constexpr int kSitAndGo = 1;
constexpr double kTouchSeconds = 1;
constexpr double kRankRefreshSeconds = 1;

}  // namespace

void TournamentCtrl::RegistNextMatch(GameType gameId, int gameLevel) {
  // A hall on its way out would take the registration with it.
  if (IsFadeOut()) Close();
  // Set after the Close above, because OnClose clears pending_. The price stays unset.
  pending_ = Registration{gameId, gameLevel};
  New();
}

void TournamentCtrl::OnCreate() {
  SetMyInfoView();
  Http().GetMatchIndex(opening(), [this](const Json& answer) { OnIndex(answer); });

  AddClick(view_.btnHelp, [] { Module<TournamentHelpCtrl>().New(); });
  AddClick(view_.btnAddGold,
           [] { Navigate().Open(StoreScreen{PaymentScene::Store_TournamentPlus}); });
  AddClick(view_.btnAchievement, [] {});
  AddClick(view_.btnEmail, [] { Module<TournamentMsgCenterCtrl>().New(); });
  AddClick(view_.btnRanking, [] { Module<IntegralRankCtrl>().New(); });

  Bus().Listen(opening(), EventMessage::Update_Player, [this] { SetMyInfoView(); });
  Bus().Listen(opening(), EventMessage::Login_Game, [this] { view_.root.SetActive(false); });
  Bus().Listen(opening(), EventMessage::Logout_Game, [this] { ActiveSelf(); });
  // A frame later, so that whoever asked for the next match has asked to leave the table by then.
  DoLater(0, [this] { RegistPending(); });
}

void TournamentCtrl::OnIndex(const Json& answer) {
  view_.loading.SetActive(false);
  // After a failure too: the top bar then comes in alone, with the way out.
  if (!Module<MatchingCtrl>().IsActive()) Show();
  if (!IsOk(answer)) return;
  view_.lbTitle.SetLabel(SeasonTitle(answer["season"].Int(1)));
  if (answer.Has("tips")) {
    view_.noTournament.SetLabel(answer["tips"].Text());
    view_.noTournament.SetActive(true);
  } else {
    SetRankReward(Standing::From(answer["top"]));
    InitData();
  }
  if (answer.Has("summary")) Module<SeasonSummaryCtrl>().New(Standing::From(answer["summary"]));
}

void TournamentCtrl::InitData() {
  ++reqNum_;
  for (GameTab& tab : tabs_) {
    // The tab is captured by reference: tabs_ is a fixed array, so a tab keeps its address while
    // requests are out.
    const auto ask = [&tab](const PageAsk& page) {
      Http().GetMatchList(page.scope, GameId(tab.gameId), kSitAndGo, page.page, page.requestNumber,
                          page.done);
    };
    tab.pager.Reset(
        {reqNum_, ask, [this, &tab](const Json& answer, int page) { OnPage(tab, answer, page); }});
  }
  view_.root.Set("hasMatches", true);
  // Selects the first tab at once, which shows its pager, so both pagers must have been reset by
  // now. A tap on the selected tab scrolls its list back to the top.
  AddTabs(
      opening(), view_.leftTabs, [this](int index) { SelectTab(tabs_.at(index)); },
      [this] { view_.matchList.ResetScroll(); });
}

void TournamentCtrl::SelectTab(GameTab& tab) {
  for (GameTab& other : tabs_) other.pager.Hide();
  ShowMatches(tab);
  view_.matchList.ResetScroll();
  tab.pager.Show({.list = view_.matchList, .loading = view_.listLoading});
}

void TournamentCtrl::OnPage(GameTab& tab, const Json& answer, int page) {
  AppendRows(tab.list, answer);
  // Rows for a tab the player has left are stored all the same, and SelectTab draws them on
  // return.
  if (!tab.pager.IsShown()) return;
  // Later pages leave the order alone, so rows already on screen keep their places.
  if (page == 1) PutRecommendedFirst(tab.list, Player().money);
  ShowMatches(tab);
}

void TournamentCtrl::ShowMatches(const GameTab& tab) {
  view_.matchList.SetRows(opening(), tab.list.size(), [this, &tab](Node row, int index) {
    SetMatchItemView({row}, tab, index);
  });
}

void TournamentCtrl::SetMatchItemView(const MatchRowView& row, const GameTab& tab, int index) {
  const MatchRow& match = tab.list[index];
  row.lbReward.SetLabel(match.title);
  row.lbGameName.SetLabel(tab.name);
  row.lbPeopleNum.SetLabel(Format(_txt("%s人赛"), match.player));
  row.lbRegistMoney.SetLabel(numberFormat(match.price));
  row.iconReward.SetSpriteOr(match.icon, "sng_reward_1");
  // Goes by position, so it marks the row that PutRecommendedFirst moved up, or the server's first
  // row if the list was too short for that.
  row.iconHot.SetActive(index == 0);
  // Copied into the click, so that a tap registers for what this row showed, even if the list has
  // changed since.
  const Registration registration{tab.gameId, match.lvl, match.price};
  AddClick(row.btnRegist, [this, registration] { RegistMatch(registration); });
}

void TournamentCtrl::SetMyInfoView() const { view_.lbGold.SetLabel(numberFormat(Player().money)); }

void TournamentCtrl::SetRankReward(const Standing& standing) const {
  Player().matchRank = standing.rank;
  // An empty reward is taken to mean that the player is not in the ranking, whatever the rank text
  // says.
  const bool isRewarded = !standing.reward.empty();
  view_.lbRank.SetLabel(standing.rank);
  view_.lbRewardDesc.SetLabel(_txt(isRewarded ? "赛季结束后可获得奖励：" : "您当前未上榜"));
  view_.lbReward.SetLabel(standing.reward);
  view_.lbReward.SetActive(isRewarded);
}

void TournamentCtrl::Show() { RevealPanels(true); }

void TournamentCtrl::RevealPanels(bool shown) {
  // Stops a reveal that is still running, so that two tweens don't drive the same property.
  reveal_.Kill();
  reveal_ = view_.root.Animate(kWindowSeconds, "reveal", shown ? 1 : 0);
}

void TournamentCtrl::RegistMatch(const Registration& registration) {
  if (IsTouchDelay(kTouchSeconds)) return;
  // An empty price never compares as greater, so a pending registration passes here. A known price
  // of 500 against 300 gold goes to the payment instead.
  if (registration.price > Player().money) return Config().QuickPay(PaymentScene::Fastpay_Matching);
  Module<MatchingCtrl>().New(registration);
  RevealPanels(false);
}

void TournamentCtrl::RegistPending() {
  // Runs from both the creation timer and Logout_Game. The exchange empties pending_ before
  // registering, so one request is used only once.
  if (const auto registration = std::exchange(pending_, {})) RegistMatch(*registration);
}

void TournamentCtrl::ActiveSelf() {
  view_.root.SetActive(true);
  RegistPending();
  // Only the standing is refreshed; the match lists stay as they were.
  DoLater(kRankRefreshSeconds, [this] {
    Http().GetMatchIndex(opening(), [this](const Json& answer) {
      if (IsOk(answer) && answer.Has("top")) SetRankReward(Standing::From(answer["top"]));
    });
  });
}

void TournamentCtrl::OnCloseClick() {
  if (!IsTouchDelay(kTouchSeconds)) Dismiss();
}

bool TournamentCtrl::OnEscape() {
  // Escape takes the same delayed path as the close button, which does any closing itself, hence
  // the false below.
  OnCloseClick();
  return false;
}

void TournamentCtrl::OnClose() {
  // Pages are appended to these lists, so rows left here would stand ahead of those of the next
  // opening.
  for (GameTab& tab : tabs_) tab.list.clear();
  pending_.reset();
}

}  // namespace meja
