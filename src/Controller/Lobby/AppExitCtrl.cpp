/*
 * Offers to leave or to stay, and asks the server for today's play count, whose answer may change
 * the message.
 */
#include "Controller/Lobby/AppExitCtrl.h"

#include "Common/Functions.h"
#include "Host/Sdk/App.h"
#include "Http/Answer.h"
#include "Http/Http.h"

namespace meja {

void AppExitCtrl::OnCreate() {
  AddClick(view_.btnLeave, [] { Module<App>().Quit(); });
  AddClick(view_.btnGoOn, [this] { Dismiss(); });
  Http().GetTodayPlayInfo(asking_, [this](const Json& answer) {
    // With 10 rounds needed and 7 played, the message names 3; from 10 on, the prefab's own text
    // stays.
    const int64_t missing = int64_t{answer["need_nums"].Int()} - answer["today_play"].Int();
    if (!IsOk(answer) || missing <= 0) return;
    view_.lbMessage.SetLabel(Format(_txt("今日再玩%s局，明日即可领取玩牌礼包"), missing));
  });
}

bool AppExitCtrl::OnEscape() {
  Dismiss();
  return false;
}

}  // namespace meja
