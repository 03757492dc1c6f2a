/*
 * Fills the rules box with the payouts and runs the guide that stands before a first game.
 * `RegisterSusunRules` connects both, and must run before either is asked for. On a guide step it
 * asks `IsOpenGuide`, then opens the dialog, whose button enters the game. The player cache
 * carries the mark that the guide has been shown from one opening to the next.
 */
#include "GameSusun/SusunRules.h"

#include "Common/Destinations/Games.h"
#include "Common/Functions.h"
#include "Common/GameType.h"
#include "Common/PlayerCache.h"
#include "Controller/GameCtrl.h"
#include "GameBase/RulesBox.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Net/Network.h"
#include "Net/Proto/RoomServerSusun.pb.h"

namespace meja::susun {
namespace {

// In the order of the special hands on the rules page.
constexpr int kPayouts[] = {108, 36, 24, 20, 20, 10, 10, 10, 6, 5, 5, 5};
constexpr std::string_view kPayoutLabel = "PokerDesc_2/PokerDesc_2/Label_1";

}  // namespace

std::string PayoutLines() {
  std::string lines;
  for (const int payout : kPayouts) {
    // The break goes before each line but the first, so the text has no empty line at its end.
    if (!lines.empty()) lines += '\n';
    lines += Format(_txt("赢取每家%s"), payout);
  }
  return lines;
}

bool SusunGuideControl::IsOpenGuide() {
  // The mark is the key stored as its own value; anything else in the cache counts as not yet
  // shown. Money equal to `bankruptMoney` is enough.
  return Cache().GetValue(kSusunGuideKey) != kSusunGuideKey &&
         Player().money >= Config().bankruptMoney;
}

void SusunGuideControl::OnCreate() {
  // Marked on opening, not on the button, so a guide closed early doesn't come back.
  Cache().SetValue(kSusunGuideKey, std::string(kSusunGuideKey));
  view_.speech.SetLabel(_txt("拖动可以变换牌的位置"));
  view_.bottom1.SetActive(true);
  view_.bottom2.SetActive(false);
  view_.cardType.SetActive(false);
  AddClick(view_.button, [this] { OnEnter(); });
  // The arrival at the table closes the guide too, whichever way the login was begun.
  Net().Listen<LoginRoomSuccessRepMsg>(opening(), SERVER_MSGSU_LOGINROOM_SUCCESS,
                                       [this](const auto&) { Dismiss(); });
  // The first hint gives way to a finished example: a pair in front, a straight in the middle and
  // a full house at the back, each row ticked as right. `OrderState` nodes count from 1, the array
  // from 0.
  opening().After(kExampleAfter, [this] {
    view_.bottom1.SetActive(false);
    view_.bottom2.SetActive(true);
    view_.cardType.SetActive(true);
    const TextKey rows[] = {TextKey{"一对"}, TextKey{"顺子"}, TextKey{"葫芦"}};
    for (int row = 1; row <= 3; ++row) {
      const Node state = view_.cardType.Child("OrderState" + std::to_string(row));
      state.SetSprite("sprite_right");
      state.Child("OrderLabel").SetLabel(_txt(rows[row - 1]));
    }
  });
}

void SusunGuideControl::OnEnter() {
  // A second tap while the dialog fades out would otherwise send another login.
  if (IsFadeOut()) return;
  Games().LoginGame(GameType::GameSusun);
  Dismiss();
}

void RegisterSusunRules() {
  RulesBox::SetFiller(kRulesView,
                      [](Node root) { root.Child(kPayoutLabel).SetLabel(PayoutLines()); });
  RegisterRulesScreen<GameType::GameSusun>(kRulesView);
  Navigate().Register<SusunGuideStep>([](const SusunGuideStep& step) {
    // `shown` is set only when the guide opens; otherwise the step is left as it came.
    if (!SusunGuideControl::IsOpenGuide()) return;
    step.shown = Module<SusunGuideControl>().New();
  });
}

}  // namespace meja::susun
