// The quick-pay offer that a player's own box shows in place of the props.
#pragma once

#include "View/Dialog/Room/GameBoxView.h"

namespace meja::OwnBoxOffer {

// Hides the panel when the goods list makes no such offer.
void Show(const OwnOfferView& view);
void Buy();

}  // namespace meja::OwnBoxOffer
