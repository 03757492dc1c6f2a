/*
 * Ties each offer's destination type to the controller that answers it, so that a caller can open
 * an offer by navigating to a value without including its dialog. The handlers keep no state: they
 * look their controller up through Module when they run, and pass on what the destination carries.
 */
#include "Controller/Dialog/Offers/OffersFeature.h"

#include "Common/Destinations/Store.h"
#include "Controller/Dialog/Offers/MysteriousChestCtrl.h"
#include "Controller/Dialog/Offers/OfferCtrl.h"
#include "Controller/Dialog/Offers/PropPayCtrl.h"
#include "Controller/Dialog/Offers/StoreHelpCtrl.h"

namespace meja {
namespace {

// Fits controllers whose New takes the scene alone, which is why the tool bubble and the help are
// registered by hand.
template <class Screen, class Controller>
void RegisterOffer() {
  Navigate().Register<Screen>([](const Screen& screen) { Module<Controller>().New(screen.scene); });
}

}  // namespace

void RegisterOffers() {
  RegisterOffer<QuickPayScreen, QuickPayCtrl>();
  RegisterOffer<CheapPayScreen, CheapPayCtrl>();
  RegisterOffer<BankerPayScreen, BankerPayCtrl>();
  RegisterOffer<FirstPayScreen, FirstPayCtrl>();
  Navigate().Register<CloseFirstPayStep>([](const auto&) { Module<FirstPayCtrl>().Dismiss(); });

  RegisterOffer<MysteriousChestScreen, MysteriousChestCtrl>();
  Navigate().Register<ChestDeliveryStep>([](const auto& step) {
    Module<MysteriousChestCtrl>().OpenChest(ChestDelivery::Read(step.delivery));
  });

  Navigate().Register<PropPayScreen>([](const auto& screen) {
    // Half the anchor's height above its origin: for an anchor 80 high, the local point (0, 40) in
    // world coordinates.
    const Vec2 top = screen.anchor.ToWorld({0, screen.anchor.Size().y / 2});
    Module<PropPayCtrl>().New(screen.scene, top);
  });
  Navigate().Register<ClosePropPayStep>([](const auto&) { Module<PropPayCtrl>().Close(); });

  Navigate().Register<StoreHelpScreen>([](const auto&) { Module<StoreHelpCtrl>().New(); });
}

}  // namespace meja
