/*
 * Builds the dealer in two steps: the kit's base gets the rules with this game's prop anchor, then
 * the house seat is made on DealSeat.
 */
#include "GameSamgong/DealerControl.h"

namespace meja::samgong {
namespace {

DealerRules WithPropAnchor(DealerRules rules) {
  rules.propAnchor = "PropPos";
  return rules;
}

}  // namespace

DealerControl::DealerControl(TableCtrl& table, Node layer, DealerRules rules)
    : meja::DealerControl(table, layer, WithPropAnchor(rules)),
      house_(*this, layer.Child("DealSeat")) {}

}  // namespace meja::samgong
