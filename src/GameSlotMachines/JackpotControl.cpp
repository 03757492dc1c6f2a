#include "GameSlotMachines/JackpotControl.h"

#include "Common/Amount.h"
#include "GameBase/NumberAnim.h"
#include "GameSlotMachines/BetRules.h"
#include "GameSlotMachines/GameSlotConfig.h"

namespace meja::slot {
namespace {

JackpotMultipliers Multipliers() {
  const GameSlotConfig& config = SlotConfig();
  return {config.monsterMuti, config.miniMutiple, config.megaMutiple};
}

}  // namespace

JackpotControl::JackpotControl(TableCtrl& table, Node layer, std::function<int64_t()> bet)
    : TableControl(table),
      bet_(std::move(bet)),
      monster_(layer.Child("LbMonsterJackpot")),
      mini_(layer.Child("LbMiniJackpot")),
      mega_(layer.Child("LbMegaJackpot")) {
  for (const Node& label : {monster_, mini_, mega_}) label.SetLabel("0");
}

void JackpotControl::SetJackpot(int64_t bet) {
  const JackpotLabels labels = LabelsForBet(bet, pot_, Multipliers());
  CountTo(monster_, labels.monster, kBetCountSeconds);
  CountTo(mini_, labels.mini, kBetCountSeconds);
  CountTo(mega_, labels.mega, kBetCountSeconds);
}

void JackpotControl::SetMonsterJackpot(int64_t pot) {
  pot_ = Amount(pot);
  const int64_t bet = bet_ ? bet_() : 0;
  CountTo(monster_, MonsterLabel(bet, pot_, Multipliers().monster), kPotCountSeconds);
}

// From the value on the label: a new count takes over where the one before it stands.
void JackpotControl::CountTo(Node label, int64_t amount, double seconds) {
  PlayNumberAnim(scope(), label, ShownAmount(label), amount, seconds);
}

void JackpotControl::OnClose() { pot_ = 0; }

}  // namespace meja::slot
