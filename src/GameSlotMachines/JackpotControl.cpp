#include "GameSlotMachines/JackpotControl.h"

#include "Common/Amount.h"
#include "GameSlotMachines/BetRules.h"
#include "GameSlotMachines/CountingLabel.h"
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
  CountLabel(countMonster_, monster_, labels.monster, kBetCountSeconds);
  CountLabel(countMini_, mini_, labels.mini, kBetCountSeconds);
  CountLabel(countMega_, mega_, labels.mega, kBetCountSeconds);
}

void JackpotControl::SetMonsterJackpot(int64_t pot) {
  pot_ = Amount(pot);
  const int64_t bet = bet_ ? bet_() : 0;
  CountLabel(countMonster_, monster_, MonsterLabel(bet, pot_, Multipliers().monster),
             kPotCountSeconds);
}

void JackpotControl::OnClose() { pot_ = 0; }

}  // namespace meja::slot
