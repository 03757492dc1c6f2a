/*
 * Waits for a match to fill up. OnCreate sets its listeners, registers the player and starts a
 * timeout; each pushed status then updates the number of players and, when it carries them, the
 * terms. The first status also starts the clock that later uncovers the withdraw button. A game
 * login, certain errors, a confirmed withdrawal or the timeout closes the dialog, and OnClose
 * brings the tournament screen back.
 */
#include "Controller/Tournament/MatchingCtrl.h"

#include <cmath>

#include "Common/Amount.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Controller/GameCtrl.h"
#include "Controller/MessageBox.h"
#include "Controller/PromptBox.h"
#include "Controller/Tournament/TournamentCtrl.h"
#include "Net/GameServerCmd.h"
#include "Net/Network.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"

namespace meja {
namespace {

// Serves until a status with the terms brings the real number of seats.
constexpr int kUsualSeats = 9;
constexpr double kGiveUpSeconds = 8;
constexpr double kWithdrawAfterSeconds = 10;
constexpr double kToastSeconds = 2;
constexpr double kMillisASecond = 1000;

bool EndsMatching(int errorCode) {
  return errorCode == ERROR_LOGIN_LESS_MONEY || errorCode == ERROR_SYSTEM_UNKNOW ||
         errorCode == ERROR_ROOM_HAS_CLOSE;
}

}  // namespace

void MatchingCtrl::OnCreate() {
  maxPeople_ = kUsualSeats;
  matchingMillis_ = 0;
  AddClick(view_.btnWithdraw, [this] { OnWithdrawClick(); });
  // The listeners are in place before the registration below, so that a quick reply to it is not
  // missed.
  Net().Listen<SngMatchMsg>(opening(), GameServerCmd::SngMatchingMsg_Push,
                            [this](const auto& status) { OnSngMatchingHandler(status); });
  Net().ListenRaw(opening(), GameServerCmd::CancelMatch_Res,
                  [this](std::string_view) { CloseWithToast(_txt("退赛成功")); });
  Net().Listen<ErrorPushMsg>(opening(), GameServerCmd::Error_Message_Push,
                             [this](const auto& error) { OnError(error.error_code()); });
  Bus().Listen(opening(), EventMessage::Login_Game, [this] { Close(); });

  Games().RegistSNGGame(request_.gameId, request_.gameLevel);
  // Runs only while no status has come: the first one clears it.
  giveUp_.After(kGiveUpSeconds, [this] { CloseWithToast(_txt("匹配超时")); });
}

void MatchingCtrl::OnError(int code) {
  if (EndsMatching(code)) return Close();
  // Other codes are ignored here, and so is a refused withdrawal when the player is already at a
  // match game.
  if (code != ERROR_FORBID_CANCLE_IN_MATCH || MatchGame(Where().type)) return;
  // The match has begun, but its table never came; a table still shown from before is not
  // the match's. A new lobby login leads back to it.
  Close();
  Net().Connect();
}

void MatchingCtrl::OnSngMatchingHandler(const SngMatchMsg& status) {
  // A status shows that the server is answering, so the timeout must no longer close the dialog.
  giveUp_.Clear();
  // The presence of the blind time marks a message that carries the terms. This step comes before
  // the comparison below, since it sets maxPeople_.
  if (status.has_up_blind_time()) ShowTerms(status);
  // Also without the terms, since the count brings the only way out.
  if (countUp_.IsEmpty()) countUp_.Every(1, [this](double elapsed) { UpdateCountdown(elapsed); });
  view_.lbNowPeople.SetLabel(std::to_string(status.match_cnt()));
  // The match is full when the count equals the seats, for example 9 of the usual 9.
  if (status.match_cnt() == maxPeople_) ShowMatchingSuccessAnim();
}

void MatchingCtrl::ShowTerms(const SngMatchMsg& status) {
  maxPeople_ = status.total_cnt();
  view_.iconSlash.SetActive(true);
  view_.lbMaxPeople.SetLabel(std::to_string(maxPeople_));
  view_.rewardInfos.SetActive(true);
  // Places count from 1 and the message's list from 0. The view has a fixed number of places, so
  // those beyond the list are filled from an empty prize: with two prizes sent, place 3 shows the
  // defaults of SngReward.
  for (int place = 1; place <= MatchingView::REWARDINFO_NUM; ++place) {
    const SngReward prize =
        place <= status.reward_info_size() ? status.reward_info(place - 1) : SngReward();
    view_.LbGold(place).SetLabel(numberFormat(Amount(prize.add_chips())));
    view_.LbIntegral(place).SetLabel(PointsText(prize.add_score()));
  }
  // This game raises its ante instead of its blinds, so the same interval gets another caption.
  const bool hasAnte = request_.gameId == GameType::Game99Sng;
  view_.lbRaiseBlind.SetLabel(
      Format(_txt(hasAnte ? "底注增加间隔:  %sS" : "涨盲时间:  %sS"), status.up_blind_time()));
}

void MatchingCtrl::ShowMatchingSuccessAnim() const {
  view_.iconSlash.SetActive(false);
  view_.lbMatchSuccess.PlayTween();
  view_.effectBurst.PlayParticle();
  view_.effBlink.PlayTween();
}

void MatchingCtrl::UpdateCountdown(double elapsed) {
  // Adds the time that really passed, in whole milliseconds: a tick of 1.016 seconds counts as
  // 1016. The clock thus does not fall behind when ticks come late.
  matchingMillis_ += std::llround(elapsed * kMillisASecond);
  const double seconds = static_cast<double>(matchingMillis_) / kMillisASecond;
  view_.lbTime.SetLabel(getMSTime(seconds));
  // The button and the text in its place are never shown together. At exactly 10 seconds the text
  // still stands; the next tick brings the button.
  const bool mayWithdraw = seconds > kWithdrawAfterSeconds;
  view_.btnWithdraw.SetActive(mayWithdraw);
  view_.lbWithdrawDesc.SetActive(!mayWithdraw);
}

// Confirming only sends the request. The dialog stays open until CancelMatch_Res arrives, and a
// refusal comes to OnError instead.
void MatchingCtrl::OnWithdrawClick() {
  // The question may outlast this dialog. The server then answers that the match has begun.
  Boxes().CreateConfirm(_txt("退赛说明"), _txt("如果当前退赛,再次参赛将需要重新等待,是否确认退赛?"),
                        {life(), [] { Net().Send(GameServerCmd::CancelMatch_Req); }});
}

void MatchingCtrl::CloseWithToast(const std::string& text) {
  // The toast belongs to another module, so it stays on screen after this dialog has closed.
  Toasts().CreateDropDown(text, kToastSeconds);
  Close();
}

void MatchingCtrl::OnClose() { Module<TournamentCtrl>().Show(); }

}  // namespace meja
