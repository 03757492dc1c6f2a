/*
 * Turns each error push into a text, a pre-action and a follow-up. OnError looks up the rule,
 * builds the text, runs the pre-action, then lets Tell pick the way of showing it. Toasts and
 * notices run the follow-up at once, while message boxes hold it until their callback. Closing a
 * table sweeps messages away, so much of the order here exists to keep the reason visible.
 */
#include "Controller/ErrorCtrl.h"

#include "Common/Amount.h"
#include "Common/EventMessage.h"
#include "Controller/GameCtrl.h"
#include "Controller/GameLoadingCtrl.h"
#include "Controller/LoginCtrl.h"
#include "Controller/MessageBox.h"
#include "Controller/PromptBox.h"
#include "Host/Sdk/App.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Net/GameServerCmd.h"
#include "Net/Network.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"

namespace meja {
namespace {

constexpr double kShowSeconds = 3;

// The push's `action`.
enum Action { kCloseGame = 1, kLogout = 2, kRelogin = 3, kQuit = 4 };

// The action in the push outranks the table. A push with action 2 logs out even if its code has no
// follow-up; an action not listed here leaves the choice to the rule.
FollowUp FollowUpOf(const ErrorPushMsg& error, const ErrorRule& rule) {
  switch (error.action()) {
    case kCloseGame:
      return FollowUp::CloseGame;
    case kLogout:
      return FollowUp::Logout;
    case kRelogin:
      return FollowUp::Relogin;
    case kQuit:
      return FollowUp::Quit;
    default:
      return rule.followUp;
  }
}

std::string TextOf(const ErrorPushMsg& error, const ErrorRule& rule) {
  const bool isOwnText = error.err_msg().empty();
  std::vector<std::string> values;
  for (const int64_t value : error.right_val2()) values.push_back(std::to_string(value));
  if (isOwnText && rule.code == ERROR_LESS_MONEY_STANDUP) {
    // This text names an amount, so the first value is formatted as a number. Without values the
    // configured minimum carry takes its place.
    values = {numberFormat(values.empty() ? Config().minCarry : Amount(error.right_val2(0)))};
  }
  // A text sent by the server replaces the local one and takes the raw values, also for codes that
  // name the player.
  if (!isOwnText) return FillErrorText(error.err_msg(), values);
  if (rule.namesPlayer) return Format(_txt(rule.text), rule.code, Player().playerId);
  return FillErrorText(_txt(rule.text), values);
}

void OfferBankerPay() {
  if (Where().type == GameType::Game99H) Config().BankerPay(PaymentScene::Fastpay_99HBanker);
  if (Where().type == GameType::GameSakongH) {
    Config().BankerPay(PaymentScene::Fastpay_SakongHBanker);
  }
}

void Run(PreAction action) {
  if (action == PreAction::PayOrLeave) {
    // Rewrites the action for the checks below: in the lobby the player is offered a payment, at a
    // table the game is closed.
    action = Where().InLobby() ? PreAction::QuickPay : PreAction::CloseGame;
  }
  if (action == PreAction::QuickPay) Config().QuickPay(PaymentScene::Fastpay_LoginRoom);
  if (action == PreAction::BankerPay) OfferBankerPay();
  if (action == PreAction::CloseGame) Games().Close();
}

void EnterLastGame() {
  const GameType game = Where().lastLoginGame.value_or(GameType::GameLobby);
  // Stops if there is no game to return to. FllowFriendLoginGame clears lastLoginGame, and the
  // lobby type then stands in for it.
  if (GameId(game) <= 0) return;
  if (MatchGame(game)) return Games().RegistSNGGame(game);
  // The leave goes out ahead of the new login request.
  if (!Where().InLobby()) Net().Send(GameServerCmd::Logout_Room_Req);
  Games().LoginGame(game);
}

void Run(FollowUp followUp) {
  switch (followUp) {
    case FollowUp::None:
      return;
    case FollowUp::Logout:
    case FollowUp::Relogin:
      Module<LoginCtrl>().Logout(followUp == FollowUp::Relogin);
      // Both kinds of logout also end the current game.
      [[fallthrough]];
    case FollowUp::CloseGame:
      return Games().Close();
    case FollowUp::Quit:
      return Module<App>().Quit();
    case FollowUp::EnterLastGame:
      return EnterLastGame();
  }
}

}  // namespace

void ErrorCtrl::New() {
  Net().Listen<ErrorPushMsg>(life_, GameServerCmd::Error_Message_Push,
                             [this](const ErrorPushMsg& error) { OnError(error); });
}

void ErrorCtrl::OnError(const ErrorPushMsg& error) {
  const ErrorRule rule = RuleOfError(error.error_code());
  const std::string text = TextOf(error, rule);
  if (error.action() == kLogout) Net().Close();
  // Must come before Tell: a pre-action that closes the game clears toasts and boxes, and would
  // take the new message with them.
  Run(rule.preAction);
  Tell(error, text, FollowUpOf(error, rule));
  GameLoading().Close();
}

void ErrorCtrl::Tell(const ErrorPushMsg& error, const std::string& text, FollowUp followUp) {
  const auto toast = [text] { Toasts().CreateDropDown(text, kShowSeconds); };
  const auto notice = [text] { Boxes().CreateNotice(text, kShowSeconds); };
  const int way = error.show_type();
  // The show type is tested before the logout action, so a logout sent as a toast or notice does
  // not wait for a click.
  if (way == MSG_SHOW_TOP_TIPS) return ShowAndFollow(toast, followUp);
  if (way == MSG_SHOW_POPWIND_NONEOK) return ShowAndFollow(notice, followUp);
  if (way == MSG_SHOW_NONE_TIPS) return Run(followUp);
  if (error.action() == kLogout) return AlertOfLogout(text);
  if (way == MSG_SHOW_POPWIND_OK || followUp != FollowUp::None) {
    return Boxes().CreateMessage(text, {life_, [followUp] { Run(followUp); }});
  }
  // The pre-action of this code speaks for it.
  if (error.error_code() != ERROR_LOGIN_LESS_MONEY) toast();
}

void ErrorCtrl::ShowAndFollow(const std::function<void()>& show, FollowUp followUp) {
  show();
  if (followUp == FollowUp::None) return;
  // A table's close sweeps toasts and waiting boxes away, at once or when the server has answered
  // the leave. The reason is then shown again.
  timedReason_.Clear();
  // Listens before the follow-up runs, because Games().Close() publishes Logout_Game within the
  // same call, after its sweep.
  Bus().Listen(timedReason_, EventMessage::Logout_Game, show);
  timedReason_.After(kShowSeconds, [this] { timedReason_.Clear(); });
  Run(followUp);
}

// The socket is closed for good, so the alert must not go away without the logout.
void ErrorCtrl::AlertOfLogout(const std::string& text) {
  const auto logOut = [this] {
    // Cleared first, since closing the game empties the boxes and the check below would raise the
    // alert again.
    dueLogout_.Clear();
    Run(FollowUp::Logout);
  };
  const auto show = [this, text, logOut] {
    // Both callbacks are the same, so either answer logs out.
    Boxes().CreateCustomMessage({.message = text, .showCloseBtn = true}, {dueLogout_, logOut},
                                {dueLogout_, logOut});
  };
  show();
  // The request is dropped when a table closes while it waits, or when a box has the same text.
  dueLogout_.Every(0, [show](double) {
    // While the alert or another box is up nothing is added, so copies do not pile up.
    if (Boxes().IsIdle()) show();
  });
}

}  // namespace meja
