/*
 * Connects navigation requests to the gift dialogs and the table's gift traffic. Starting a
 * table's gifts links the room's messages to the mall's worn marker; stopping them ends the
 * listener and the flights and closes both dialogs.
 */
#include "Controller/Dialog/Gifts/GiftsFeature.h"

#include "Controller/Dialog/Gifts/GiftDetailCtrl.h"
#include "Controller/Dialog/Gifts/GiftSync.h"
#include "Controller/Dialog/Gifts/GiftSystemCtrl.h"

namespace meja {

void RegisterGifts() {
  Navigate().Register<GiftMallScreen>(
      [](const GiftMallScreen& request) { Module<GiftSystemCtrl>().New(request); });
  Navigate().Register<StartTableGiftsStep>([](const StartTableGiftsStep& step) {
    Module<GiftSync>().InitSendGift(step.propLayer,
                                    [] { Module<GiftSystemCtrl>().UpdateNowWearGift(); });
  });
  Navigate().Register<StopTableGiftsStep>([](const StopTableGiftsStep&) {
    Module<GiftSync>().CloseSendGift();
    Module<GiftDetailCtrl>().Close();
    Module<GiftSystemCtrl>().Close();
  });
}

}  // namespace meja
