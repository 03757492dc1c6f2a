/*
 * Shows either the list and record buttons or the back button, and puts a question before leaving
 * while a bet stands.
 */
#include "GameHilo/DiceMenuControl.h"

namespace meja::dice {

DiceMenuControl::DiceMenuControl(TableCtrl& table, Node layer, MenuRules rules, bool hasListMenu,
                                 std::function<bool()> hasBets)
    : MenuControl(table, layer, rules), hasBets_(std::move(hasBets)) {
  layer.Child("BtnMenu").SetActive(hasListMenu);
  const Node back = layer.Child("BtnBack");
  back.SetActive(!hasListMenu);
  back.AddClick(scope(), [this] { OnLeaveClick(); });
  const Node record = layer.Child("BtnRecord");
  record.SetActive(hasListMenu);
  AddClick(record, [this] {
    // Looked up at the tap, since SetOpenHistory comes after construction; until then a tap does
    // nothing.
    if (openHistory_) openHistory_();
  });
}

void DiceMenuControl::ConfirmDeparture(Departure departure, std::function<void()> go) {
  // Standing up, a missing `hasBets_` or a round without bets goes on at once.
  if (departure != Departure::Leave || !hasBets_ || !hasBets_()) return go();
  Ask(TextKey{"离开游戏"}, TextKey{"现在离开已下注的金币将不会返回\n是否退出?"}, go);
}

}  // namespace meja::dice
