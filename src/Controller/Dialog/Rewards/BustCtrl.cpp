/*
 * Decides whether a player short of gold gets the relief dialog, a pointer to the bank or neither,
 * and runs the dialog's offers. DrawChoices lays them out from the counts in Config().status
 * before the dialog is shown, and OnShown makes them tappable. The subsidy and video answers write
 * the remaining counts back there, so the next check and the next drawing see them.
 */
#include "Controller/Dialog/Rewards/BustCtrl.h"

#include <vector>

#include "Common/ActionQueue.h"
#include "Common/Amount.h"
#include "Common/Destinations/Store.h"
#include "Common/Destinations/Vip.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Common/Whereabouts.h"
#include "Controller/Dialog/Rewards/RewardClaim.h"
#include "Controller/MessageBox.h"
#include "Controller/RewardEffectCtrl.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Http.h"

namespace meja {
namespace {

constexpr int kSeniorLevel = 15;

// The place, within the day, of the subsidy that would come next. The two counts are the server's,
// so their difference is taken in a wider type.
int64_t NextSubsidy() { return int64_t{Config().bankruptGrants} - Config().status.bankrupt + 1; }

bool HasSubsidy() { return Config().status.bankrupt > 0; }
// Needs both the feature switch and at least one video left.
bool HasVideo() { return Config().switches.IsOn("bankruptad") && Config().status.bankruptad > 0; }

std::string VideoGold() { return numberFormat(Config().status.bankrupt_money); }

}  // namespace

BustCtrl::BustCtrl()
    : video_({.send = [](Scope& scope, const std::string& source, auto done) {
        Http().GetBankruptAdData(scope, source, done);
      }}) {}

// Order matters: bust is tested first, so low gold in hand further down means that the player is
// not bust and the bank is worth a visit. With a limit of 1000, holding 1000 goes on to the next
// queued action and 999 brings up the box.
void BustCtrl::CheckBankrupt() {
  if (!Where().InLobby()) return;
  if (Config().IsBust()) {
    New();
    return;
  }
  if (Player().money >= Config().bankruptMoney) return DoAction();
  const auto toBank = [] {
    Navigate().Open(BankScreen{.tab = BankTab::SafeBox, .side = SafeBoxSide::Take});
  };
  // Tied to life(), as this path opens no dialog whose opening could hold the callback.
  Boxes().CreateCustomMessage({.title = _txt("银行"),
                               .message = _txt("您银行中还有金币\n立即前往？"),
                               .strLeft = _txt("确定"),
                               .showCloseBtn = true},
                              {life(), toBank});
}

// With 3 grants and 2 left, the next is 3 - 2 + 1 = 2: level 15 is pointed to the subsidy, level
// 14 to the video. At the third, level 15 goes to the store. Any VIP level leads to the store
// regardless, and None remains for a place below 1, when more are left than granted.
BustCtrl::Tip BustCtrl::Recommended() {
  const int level = Player().level;
  const int64_t next = NextSubsidy();
  const bool isSenior = level >= kSeniorLevel;
  if (Player().vipLv > 0 || (isSenior && next > 2)) return Tip::Store;
  if (next == 1 || (isSenior && next == 2)) return Tip::Subsidy;
  if (!isSenior && next > 1) return Tip::Video;
  return Tip::None;
}

void BustCtrl::OnCreate() { DrawChoices(); }

// Taps during the opening animation do nothing: the choices are bound once it has ended.
void BustCtrl::OnShown() {
  AddClick(view_.subsidy.root, [this] { ClaimSubsidy(); });
  AddClick(view_.video.root, [this] { WatchADGetBankrupt(); });
  AddClick(view_.store.root, [this] {
    // The store is opened from the dismissal's callback, not alongside the dialog.
    Dismiss([] { Navigate().Open(StoreScreen{.scene = PaymentScene::Store_Bust}); });
  });
}

void BustCtrl::DrawChoices() {
  const Node first = view_.subsidy.root;
  // Spacing and height come from the view's own positions, read before the loop below moves
  // anything.
  const double step = view_.video.root.LocalPosition().x - first.LocalPosition().x;
  const double y = first.LocalPosition().y;
  std::vector<Node> shown;
  if (HasSubsidy()) shown.push_back(view_.subsidy.root);
  if (HasVideo()) shown.push_back(view_.video.root);
  // Added without a condition, so the list has at least one element and size() - 1 cannot wrap.
  shown.push_back(view_.store.root);
  // The shown ones stand side by side about the middle of the row.
  double x = -step * static_cast<double>(shown.size() - 1) / 2;
  // With a step of 200, three choices land at -200, 0 and 200, two at -100 and 100, and a single
  // one at 0.
  for (const Node& choice : shown) {
    choice.SetLocalPosition({x, y});
    x += step;
  }
  view_.subsidy.root.SetActive(HasSubsidy());
  view_.video.root.SetActive(HasVideo());
  view_.lbMoney.SetLabel(Format("(+ %s)", VideoGold()));
  const Tip tip = Recommended();
  view_.subsidy.lbTip.SetActive(tip == Tip::Subsidy);
  view_.video.lbTip.SetActive(tip == Tip::Video);
  view_.store.lbTip.SetActive(tip == Tip::Store);
  if (tip == Tip::Video) view_.video.lbTip.SetLabel(Format("+ %s", VideoGold()));
}

// The count is updated in `applied`, which touches only the configuration; closing belongs to
// `shown`, held by opening(). A refused claim leaves the dialog open.
void BustCtrl::ClaimSubsidy() {
  Claims().Claim(claim::kBankrupt, *this,
                 {.applied =
                      [](const Json& answer) {
                        const Json& left = answer["remain_times"];
                        // An answer without the count leaves the old one standing.
                        if (!left.IsAbsent()) Config().status.bankrupt = left.Int();
                      },
                  .shown = {opening(), [this](const Json& answer, RewardItems&) {
                              if (IsOk(answer)) Dismiss();
                            }}});
}

void BustCtrl::WatchADGetBankrupt() {
  video_.Start([this](const Json& answer) { OnVideoAnswer(answer); });
}

void BustCtrl::OnVideoAnswer(const Json& answer) {
  if (!IsOk(answer)) return;
  RewardStatus& status = Config().status;
  if (!answer["bankruptad"].IsAbsent()) status.bankruptad = answer["bankruptad"].Int();
  // Falls back to the present amount, so a missing value does not wipe the gold shown for the next
  // video.
  status.bankrupt_money = ReadAmount(answer["money_add2"], status.bankrupt_money);
  if (const int64_t gold = ReadAmount(answer["money_add"], 0); gold != 0) {
    Module<RewardEffectCtrl>().New(RewardItems{.money = gold});
  }
  // A missing or zero total leaves the balance untouched; the reward effect above depends on its
  // own field.
  if (answer["money"].Int64() != 0) {
    Player().UpdateMoney(answer["money"]);
    Bus().Publish(EventMessage::Update_Player);
  }
  // The answer may find the dialog closed, or never opened when the video was started from
  // elsewhere.
  if (IsActive()) Dismiss();
}

}  // namespace meja
