/*
 * Shows how a match ended for a player and leads on from there. OnResult turns the server's
 * message into a MatchOutcome and passes it to New, and OnCreate fills the view from request_. The
 * isOver flag in request_ then decides whether watching on is offered, how the exit leaves the
 * table and whether escape closes the dialog.
 */
#include "Controller/Tournament/AccountSngCtrl.h"

#include "Common/Amount.h"
#include "Common/EventMessage.h"
#include "Controller/GameCtrl.h"
#include "Controller/Tournament/TournamentCtrl.h"
#include "Host/Io/AppConst.h"
#include "Host/Scene/Markup.h"
#include "Host/Sdk/Share.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Net/GameServerCmd.h"
#include "Net/Network.h"
#include "Net/Proto/RoomServerSng.pb.h"

namespace meja {
namespace {

// The two optional fields carry meaning. totalMoney is set only when the message has a balance,
// and otherPlayer only when the message names someone else, so an empty otherPlayer marks the
// player's own result.
MatchOutcome ReadOutcome(const sng::SngOver& result) {
  MatchOutcome outcome{.rank = result.rank_num(),
                       .isOver = result.match_over() != 0,
                       .chips = Amount(result.reward().add_chips()),
                       .points = result.reward().add_score()};
  if (result.reward().has_total_chips())
    outcome.totalMoney = Balance(result.reward().total_chips());
  if (result.user_info().uid() != Player().playerId) {
    outcome.otherPlayer = PlayerPublicInfo::Parse(result.user_info().user_info());
  }
  return outcome;
}

bool IsTopTwo(int rank) { return rank == 1 || rank == 2; }

}  // namespace

void AccountSngCtrl::OnResult(const sng::SngOver& result) {
  const MatchOutcome outcome = ReadOutcome(result);
  // When New does not open a dialog, the rest of the outcome is dropped and only the end of the
  // match reaches the open one.
  if (!New(outcome) && outcome.isOver) MatchIsOver();
}

void AccountSngCtrl::MatchIsOver() {
  // The flag is changed along with the button, because OnExitClick and OnEscape read it later.
  request_.isOver = true;
  view_.btnSidelines.SetActive(false);
}

void AccountSngCtrl::OnCreate() {
  AddClick(view_.btnShare, [this] { OnShareClick(); });
  AddClick(view_.btnSidelines, [this] { Close(); });
  AddClick(view_.btnNext, [this] { OnNextClick(); });
  AddClick(view_.btnExit, [this] { OnExitClick(); });
  Bus().Listen(opening(), EventMessage::Logout_Game, [this] { Close(); });

  view_.lbGold.SetLabel(numberFormat(request_.chips));
  view_.lbIntegral.SetLabel(PointsText(request_.points));
  view_.btnSidelines.SetActive(!request_.isOver);
  ShowPlace();
  ShowNamedPlayer();
  view_.resultAnim.PlayAnimation("ResultAnimation");

  // A result about someone else must not touch this player's money, and a message without a
  // balance leaves it as it was.
  if (request_.otherPlayer || !request_.totalMoney) return;
  // The money is stored before the event goes out, so that listeners read the new balance.
  Player().UpdateMoney(*request_.totalMoney);
  Bus().Publish(EventMessage::Update_Player);
}

void AccountSngCtrl::ShowPlace() const {
  const int rank = request_.rank;
  view_.firstMedal.SetActive(rank == 1);
  view_.secondMedal.SetActive(rank == 2);
  // Any rank but 1 or 2 lands here, also the default 0, and gets the third headline below.
  view_.otherMedal.SetActive(!IsTopTwo(rank));
  view_.lbPlace.SetLabel(std::to_string(rank));
  view_.lbHeadline.SetLabel(rank == 1   ? "MEGA WINNER"
                            : rank == 2 ? "CONGRATULATIONS"
                                        : "HANG IN THERE");
  if (rank == 1) view_.effColoured.PlayParticle();
}

void AccountSngCtrl::ShowNamedPlayer() const {
  const auto& other = request_.otherPlayer;
  view_.winerPhoto.SetActive(other.has_value());
  view_.nameBg.SetActive(other.has_value());
  view_.lbReward.SetLabel(_txt(other ? "排名奖励：" : "活动奖励："));
  // Sharing is for the player's own first or second place: an own rank 2 shows the button, while
  // an own rank 3 or another player's rank 1 hides it.
  view_.btnShare.SetActive(!other && IsTopTwo(request_.rank));
  if (!other) return;
  view_.winerPhoto.SetUserPhoto(other->sex, other->avatar);
  view_.name.SetLabel(EscapeMarkup(other->name));
}

void AccountSngCtrl::OnShareClick() const {
  Module<Share>().OpenShareView(
      _txt("快来玩呀"), Format(_txt("我在%s鏖战群雄，获得 %s 第%s名，快来挑战我吧！游戏链接:%s"),
                               Module<AppConst>().productName, GameName(Games().Type()),
                               request_.rank, Config().appUrl));
}

void AccountSngCtrl::OnNextClick() {
  // Registers before leaving, because OnExitClick may close the game whose type is read here.
  Module<TournamentCtrl>().RegistNextMatch(Games().Type(), Config().roomLvl);
  OnExitClick();
}

void AccountSngCtrl::OnExitClick() {
  // After the match the table is simply closed on this side. While it runs, the server is asked to
  // log the player out of the room. The dialog closes at once in both cases, without waiting for a
  // reply.
  if (request_.isOver) {
    Games().Close();
  } else {
    Net().Send(GameServerCmd::Logout_Room_Req);
  }
  Close();
}

// While the match runs, escape does the same as the button for watching on. Once it is over,
// escape does nothing and the player has to choose a button.
bool AccountSngCtrl::OnEscape() {
  if (!request_.isOver) Close();
  return false;
}

}  // namespace meja
