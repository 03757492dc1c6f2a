/*
 * Connects the promotions' screens and steps to their controllers. A screen request opens its
 * dialog through New, while a delivery step calls the controller directly, so a confirmed purchase
 * is handled even when the dialog is closed.
 */
#include "Controller/Dialog/Promotions/PromotionsFeature.h"

#include "Controller/Dialog/Promotions/NobleGiftCtrl.h"
#include "Controller/Dialog/Promotions/PestaLotteryCtrl.h"
#include "Controller/Dialog/Promotions/SumRechargeCtrl.h"

namespace meja {

void RegisterPromotions() {
  Navigate().Register<NobleGiftScreen>(
      [](const auto& screen) { Module<NobleGiftCtrl>().New(screen); });
  Navigate().Register<NobleGiftDeliveryStep>(
      [](const auto& step) { Module<NobleGiftCtrl>().OnBuyCompleted(step.delivery); });

  Navigate().Register<PestaLotteryScreen>(
      [](const auto& screen) { Module<PestaLotteryCtrl>().New(screen); });
  // The delivery is parsed here, so DoLottery receives a finished PestaResult; the noble gift's
  // controller reads its delivery itself.
  Navigate().Register<PestaDeliveryStep>([](const auto& step) {
    Module<PestaLotteryCtrl>().DoLottery(PestaResult::Read(step.delivery));
  });

  Navigate().Register<SumRechargeScreen>([](const auto&) { Module<SumRechargeCtrl>().New(); });
  Navigate().Register<RefreshSumRechargeStep>(
      [](const auto&) { Module<SumRechargeCtrl>().ReqHttpSetView(); });
}

}  // namespace meja
