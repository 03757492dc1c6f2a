/*
 * Waits two seconds, then plays the effects and asks for the season's result. The data view is
 * switched on only after a good answer has filled it; a failed one just removes the loading sign,
 * and the two buttons still work.
 */
#include "Controller/Tournament/TournamentOverCtrl.h"

#include "Common/Functions.h"
#include "Controller/Tournament/TournamentCtrl.h"
#include "Http/Http.h"

namespace meja {
namespace {

constexpr double kSuspenseSeconds = 2;
constexpr double OVERVIEW_SCALE = 1.2;
constexpr int kPodiumPlaces = 3;

void ShowTopPlayer(const TopPlayerView& row, const RankRow& player, bool hasCaptions) {
  row.root.SetActive(true);
  row.playerName.SetLabel(player.nick);
  row.playerPhoto.SetUserPhoto(player.sex, player.avatar);
  row.integral.SetLabel(hasCaptions ? Format(_txt("[AC6036]积分:[-][46AB32]%s[-]"), player.point)
                                    : player.point);
  row.award.SetLabel(hasCaptions ? Format(_txt("[AC6036]奖励:[-][E97332]%s[-]"), player.reward)
                                 : player.reward);
}

}  // namespace

void TournamentOverCtrl::OnCreate() {
  AddClick(view_.btnClose, [this] { OnCloseClick(); });
  AddClick(view_.btnCheck, [this] { OnCheckClick(); });
  DoLater(kSuspenseSeconds, [this] {
    ActiveOverView();
    view_.loading.SetActive(true);
    Http().GetMatchOver(opening(), [this](const Json& answer) { GetHttpData(answer); });
  });
}

void TournamentOverCtrl::ActiveOverView() const {
  for (const Node& effect : view_.partical.Children()) effect.PlayParticle();
  // Starts a fifth too large and shrinks to full size, so the scale must be set before the tween
  // begins.
  view_.overView.SetScale(OVERVIEW_SCALE);
  view_.overView.Scale(kWindowSeconds, 1);
}

void TournamentOverCtrl::GetHttpData(const Json& answer) const {
  view_.loading.SetActive(false);
  if (!IsOk(answer)) return;
  // A missing rank reads as "0", which here means that the player has none.
  const std::string rank = answer["rank"].Text("0");
  view_.noRanking.SetActive(rank == "0");
  view_.ranking.SetActive(rank != "0");
  view_.ranking.SetLabel(rank);
  view_.lbTitle.SetLabel(SeasonTitle(answer["season"].Int(1)));
  view_.timeLabel.SetLabel(answer["st"].Text() + "--" + answer["et"].Text());

  const std::vector<Json>& best = answer["list"].Items();
  // Ends with the shorter of the view's places and the server's list, so neither is read past its
  // end.
  for (int place = 1; place <= TournamentOverView::RANKING_COUNT && place <= std::ssize(best);
       ++place) {
    // Places count from 1 and the list from 0: place 3 shows best[2] and is the last to get
    // captions.
    ShowTopPlayer(view_.TopPlayer(place), RankRow::From(best[place - 1]), place <= kPodiumPlaces);
  }
  view_.dataView.SetActive(true);
}

void TournamentOverCtrl::OnCheckClick() {
  Close();
  Module<TournamentCtrl>().New();
}

}  // namespace meja
