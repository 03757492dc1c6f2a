/*
 * Lets the player choose a stake and sends it as a bet. The request brings the option and the gold
 * that must remain, from which Stakeable sets the slider's upper end and the quick choices. A
 * successful answer updates the player's gold in any case; the box closes and QuizCtrl is told
 * only if the opening that sent the bet is still on screen.
 */
#include "Controller/Dialog/Quiz/QuizBetCtrl.h"

#include "Common/Amount.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Controller/Dialog/Quiz/QuizCtrl.h"
#include "Controller/LoadingCtrl.h"
#include "Controller/PromptBox.h"
#include "Host/Scene/Markup.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Answer.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Http.h"

namespace meja {
namespace {

constexpr double kToastSeconds = 2;
constexpr int kQuickChoices = 4;
constexpr int kOpeningChoice = 2;

}  // namespace

void QuizBetCtrl::OnCreate() {
  // Never reset, so each opening has its own number for OnBetAnswer to compare with the one
  // captured at the tap.
  ++openings_;
  isBetting_ = false;
  AddClick(view_.btnBet, [this] { OnBet(); });
  for (int number = 1; number <= kQuickChoices; ++number) {
    view_.QuickBet(number).AddClick(opening(), [this, number] { QuickChoice(number); });
  }
  const int64_t money = Player().money;
  const std::string handicap = request_["delta"].Text();
  view_.lbBetName.SetLabel(Format(_txt("当前投注：[FF611C]%s %s[-]"),
                                  EscapeMarkup(request_["name"].Text()), EscapeMarkup(handicap)));
  view_.lbNowMoney.SetLabel(numberFormat(money));
  view_.lbPrompt.SetLabel(Format(_txt("下注后,身上金币不能低于%s"),
                                 numberFormat(ReadBalance(request_["minRemainGold"], 0))));
  slider_.Bind(opening(), view_.slider, view_.lbNowBet,
               [](int64_t amount) { return numberFormat(amount); });
  // The range has to stand before the opening choice sets a value in it. With 1000 gold and 200 to
  // remain, Stakeable is 800 and choice 2 of 4 asks for 400.
  slider_.SetRange(1, Stakeable(), money, 0);
  QuickChoice(kOpeningChoice);
}

void QuizBetCtrl::OnClose() {
  isBetting_ = false;
  request_ = {};
}

bool QuizBetCtrl::OnEscape() {
  Dismiss();
  return false;
}

int64_t QuizBetCtrl::Stakeable() const {
  return Player().money - ReadBalance(request_["minRemainGold"], 0);
}

void QuizBetCtrl::QuickChoice(int number) {
  soundMgr().PlayEffect(SoundName::Touch);
  // Exact quarters; the slider brings them down to whole amounts within its range.
  slider_.SetValue(static_cast<double>(Stakeable()) * number / kQuickChoices);
}

void QuizBetCtrl::OnBet() {
  // One bet at a time: a second tap while the first is out would stake again.
  if (isBetting_) return;
  isBetting_ = true;
  // Copied out of the request, which OnClose empties.
  const Json id = request_["id"];
  const int type = request_["type"].Int();
  const int64_t stake = slider_.GetValue();
  Loading().DoCall([this, id, type, stake, shown = openings_] {
    // The gold follows the answer even after the box has closed.
    Http().SportGuessBet(life(), id, type, stake,
                         [this, shown](const Json& answer) { OnBetAnswer(answer, shown); });
  });
}

void QuizBetCtrl::OnBetAnswer(const Json& answer, int shown) {
  Loading().DoStop();
  // A box opened again since then is not this bet's.
  const bool isOpen = IsActive() && shown == openings_;
  // A late answer must not unlock a newer box, whose own bet may still be out.
  if (isOpen) isBetting_ = false;
  if (!IsOk(answer)) {
    if (answer["code"].Int() == kMatchStarted) {
      Toasts().CreateDropDown(_txt("本场比赛已开始,无法下注"), kToastSeconds);
    }
    if (isOpen) Dismiss();
    return;
  }
  Player().UpdateMoney(answer["money"]);
  Bus().Publish(EventMessage::Update_Player);
  Toasts().CreateDropDown(_txt("下注成功,您可前往‘下注记录’查看"), kToastSeconds);
  // UpdateBetItem writes to whichever match is current, so an answer from an earlier opening stops
  // here.
  if (!isOpen) return;
  Dismiss();
  Module<QuizCtrl>().UpdateBetItem(answer);
}

}  // namespace meja
