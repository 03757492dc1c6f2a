/*
 * Lists the ranking page by page and counts down the season's remaining time. OnCreate gives the
 * pager its request, and each good page comes to OnPage, which adds to rows_ and sets the list
 * again. The first page also brings the countdown and the player's own standing. rows_ is emptied
 * on closing, since the next opening starts again from page 1.
 */
#include "Controller/Tournament/IntegralRankCtrl.h"

#include <cmath>

#include "Common/Destinations/Social.h"
#include "Common/Functions.h"
#include "Controller/Tournament/TournamentCtrl.h"
#include "Http/Http.h"

namespace meja {
namespace {

constexpr int kCurrentSeason = 0;
constexpr std::string_view kCrowns[] = {"crown_gold", "crown_silver", "crown_coppery"};

// The part that the player's own row and the rows of the list share; the reward and the crown are
// added for the list alone.
void SetBaseInfo(const RankRowView& row, const RankRow& player) {
  row.root.SetActive(true);
  row.photo.SetUserPhoto(player.sex, player.avatar);
  row.lbRank.SetLabel(player.rankText);
  row.lbName.SetLabel(player.nick);
  row.lbIntegral.SetLabel(player.point);
  row.iconGender.SetSprite(player.sex == 0 ? "sex_0" : "sex_1");
}

void SetSubjoinInfo(const RankRowView& row, const RankRow& player) {
  row.lbReward.SetLabel(Format(_txt("奖励:[FFC30B]%s[-]"), player.reward));
  // The crowns go to ranks 1 to 3, with rank - 1 as the index: rank 2 gets crown_silver. Ranks 0
  // and 4 show their number instead, and the lower bound keeps the index from going below 0.
  const bool isCrowned = player.rank >= 1 && player.rank <= std::ssize(kCrowns);
  // Label and crown are both set on each draw, so a row drawn again for another player keeps
  // nothing of the earlier one.
  row.lbRank.SetActive(!isCrowned);
  row.iconCrown.SetActive(isCrowned);
  if (isCrowned) row.iconCrown.SetSprite(kCrowns[player.rank - 1]);
}

}  // namespace

void IntegralRankCtrl::OnCreate() {
  const auto ask = [](const PageAsk& page) {
    Http().GetIntegralRank(page.scope, page.page, kCurrentSeason, page.done);
  };
  // No requestNumber is given, so the pager takes answers without comparing their `attach`.
  pager_.Reset(
      {.ask = ask, .onPage = [this](const Json& answer, int page) { OnPage(answer, page); }});
  // Comes after Reset, because Show asks for the first page at once and needs the source.
  pager_.Show({.list = view_.rankList, .loading = view_.lbLoading});
}

void IntegralRankCtrl::OnPage(const Json& answer, int page) {
  if (page == 1) {
    DoCountDown(answer["sec"].Int64());
    Module<TournamentCtrl>().SetRankReward(Standing::From(answer["user"]));
    SetBaseInfo({view_.myInfo}, RankRow::From(answer["user"]));
  }
  AppendRows(rows_, answer);
  // The callback looks the row up by index when it is drawn, so it holds no reference that a
  // growing rows_ would invalidate.
  view_.rankList.SetRows(opening(), rows_.size(),
                         [this](Node row, int index) { UpdataRankItem(row, rows_[index]); });
  view_.lbNoneRank.SetActive(rows_.empty());
}

void IntegralRankCtrl::UpdataRankItem(Node row, const RankRow& player) {
  const RankRowView widgets{row};
  SetBaseInfo(widgets, player);
  SetSubjoinInfo(widgets, player);
  // Without a profile screen in the navigator the row gets no tap.
  if (!Navigate().Has<PersonScreen>()) return;
  AddClick(row, [id = player.mid] { Navigate().Open(PersonScreen{id}); });
}

void IntegralRankCtrl::DoCountDown(int64_t seconds) {
  secondsLeft_ = static_cast<double>(seconds);
  view_.lbCountDown.SetLabel(getDHMSTime(secondsLeft_));
  // With no time left, the label is drawn once and no timer starts.
  if (secondsLeft_ <= 0) return;
  countDown_.Every(1, [this](double elapsed) {
    // The fractions are kept, or the clock would fall behind by a part of a frame at each tick.
    secondsLeft_ -= elapsed;
    // Only the shown value is rounded: after 10 seconds less a tick of 1.02, 8.98 is kept and 9 is
    // drawn.
    view_.lbCountDown.SetLabel(getDHMSTime(std::round(secondsLeft_)));
    if (secondsLeft_ <= 0) countDown_.Clear();
  });
}

}  // namespace meja
