#include "GameSlotMachines/EffectControl.h"

#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "GameBase/NumberAnim.h"
#include "GameSlotMachines/BetRules.h"
#include "Host/Scene/SoundManager.h"
#include "Host/Scene/ViewManager.h"

namespace meja::slot {
namespace {

// A show cut short by a newer result leaves no banner standing over the reels.
struct HidesWhenCut {
  Node show;
  bool isOver = false;
  ~HidesWhenCut() {
    if (!isOver) show.SetActive(false);
  }
};

}  // namespace

EffectControl::EffectControl(TableCtrl& table, Node layer, std::function<void()> shake)
    : TableControl(table),
      shake_(std::move(shake)),
      layer_(layer),
      fiveOfAKind_(layer.Child("EffFiveOfAKind")),
      freeSpin_(layer.Child("EffFreeSpin")),
      winHuge_(layer.Child("EffectWinHuge")),
      winMain_(winHuge_.Child("EffectMain")),
      winLabel_(winMain_.Child("LbWin")),
      gold_{.prefab = "EffParticleMini"},
      monster_{.prefab = "EffOtherMonster"} {
  for (const Node& effect : {fiveOfAKind_, freeSpin_, winHuge_}) effect.SetActive(false);
}

void EffectControl::PlayFiveHitAnim() { fiveOfAKind_.PlayAnimation("FiveOfAKind"); }

void EffectControl::PlayIntoFreeSpinAnim() {
  soundMgr().PlayEffect(SoundName::SlotFreeStart);
  freeSpin_.PlayAnimation("EffFreeSpin");
}

Task EffectControl::PlayBigWinAnim(int64_t bet, int64_t totalWin,
                                   std::optional<int64_t> monsterWin) {
  if (!IsBigWin(bet, totalWin)) co_return;
  HidesWhenCut shown{winHuge_};

  soundMgr().PlayEffect(SoundName::SlotBigWin);
  winHuge_.SetActive(true);
  winMain_.KillTweens();
  winMain_.SetActive(true);
  winMain_.SetAlpha(1);
  winMain_.SetScale(1);
  winLabel_.KillTweens();
  winLabel_.SetScale(kFirstScale);
  winLabel_.SetLabel("0");
  winHuge_.PlayAnimation("EffBigWin");
  CountWin(CeilDiv(totalWin, 1000), kFirstCountSeconds, kFirstCountScale);
  co_await Seconds(kFirstCountSeconds);

  Shake();
  CountWin(CeilDiv(totalWin, 100), kSecondCountSeconds, kSecondCountScale);
  co_await Seconds(kSecondCountSeconds);

  if (monsterWin) {
    winHuge_.PlayAnimation("EffMonster");
    Shake();
    CountWin(CeilDiv(totalWin, 10), kMonsterCountSeconds, kMonsterCountScale);
    co_await Seconds(kMonsterCountSeconds);
  }

  Shake();
  CountWin(totalWin, kLastCountSeconds, kLastCountScale);
  co_await Seconds(kLastCountSeconds);

  Shake();
  co_await Seconds(kStandSeconds);

  shown.isOver = true;
  winMain_.CloseWindow(kCloseSeconds).Then(scope(), [this] { HideBigWin(); });
}

void EffectControl::Shake() const {
  if (shake_) shake_();
}

void EffectControl::CountWin(int64_t to, double seconds, double scale) {
  PlayNumberAnim(counting_, winLabel_, ShownAmount(winLabel_), to, seconds);
  winLabel_.Scale(seconds, scale);
}

void EffectControl::HideBigWin() {
  counting_.Clear();
  winLabel_.KillTweens();
  winLabel_.SetLabel("0");
  winHuge_.PlayAnimation("idle");
  winHuge_.SetActive(false);
}

void EffectControl::PlayOthersMonsterPotAnim(Vec2 seat, int64_t amount) {
  const Node copy = Take(monster_);
  copy.Child("EffMonster_3").SetLabel(numberFormat(amount));
  copy.SetPosition(seat);
  copy.PlayAnimation("EffOtherMonster");
  ReturnLater(monster_, copy);
}

void EffectControl::PlayOthersGoldPotAnim(Vec2 seat) {
  const Node copy = Take(gold_);
  copy.SetPosition(seat);
  copy.PlayParticle();
  const Node sparkle = copy.Child("EffectMini");
  sparkle.SetActive(true);
  sparkle.PlayFrame().Then(scope(), [sparkle] { sparkle.SetActive(false); });
  ReturnLater(gold_, copy);
}

Node EffectControl::Take(Pool& pool) {
  if (!pool.spare.empty()) {
    const Node copy = pool.spare.back();
    pool.spare.pop_back();
    return copy;
  }
  ++pool.made;
  return viewMgr().CreatePrefab(pool.prefab, layer_);
}

void EffectControl::ReturnLater(Pool& pool, Node copy) {
  scope().After(kSeatEffectSeconds, [&pool, copy] {
    copy.SetActive(false);
    pool.spare.push_back(copy);
  });
}

void EffectControl::OnClose() {
  gold_.spare.clear();
  monster_.spare.clear();
}

}  // namespace meja::slot
