/*
 * Binds the lottery's destinations to their controllers, so that a caller such as the record
 * dialog names a screen or step and not the class behind it. Screens start their controller with
 * New, the item page also taking the item's key; steps call a method on the controller without
 * New.
 */
#include "Controller/Dialog/Lottery/LotteryFeature.h"

#include "Common/Destinations/Rewards.h"
#include "Controller/Dialog/Lottery/IndianaCtrl.h"
#include "Controller/Dialog/Lottery/IndianaMassegeCtrl.h"
#include "Controller/Dialog/Lottery/IndianaRecordCtrl.h"

namespace meja {

void RegisterLottery() {
  // One screen or step a line, each registered once it is playable.
  Navigate().Register<IndianaScreen>([](const auto&) { Module<IndianaCtrl>().New(); });
  Navigate().Register<IndianaItemScreen>(
      [](const IndianaItemScreen& item) { Module<IndianaMassegeCtrl>().New(item); });
  Navigate().Register<IndianaRecordScreen>([](const auto&) { Module<IndianaRecordCtrl>().New(); });
  Navigate().Register<IndianaSaleClosedStep>([](const IndianaSaleClosedStep& step) {
    Module<IndianaCtrl>().Set3ViewWaitState(step.slot);
  });
  // The record dialog's UpdateRedDot opens this step, which passes the new value on to the hall.
  Navigate().Register<IndianaRecordDotStep>(
      [](const IndianaRecordDotStep& step) { Module<IndianaCtrl>().UpdateRedDot(step.flag); });
  // A broadcast reaches the hall and, for its sold count, the item page.
  Navigate().Register<IndianaUpdateStep>([](const IndianaUpdateStep& update) {
    using Kind = IndianaUpdateStep::Kind;
    IndianaCtrl& hall = Module<IndianaCtrl>();
    switch (update.kind) {
      case Kind::Times:
        hall.UpdateRefreshTimes(update.item);
        // Result and Next have no counterpart here: they change the hall alone.
        Module<IndianaMassegeCtrl>().UpdateRefreshTimes(update.item);
        break;
      case Kind::Result:
        hall.UpdateRefreshResult(update.item);
        break;
      case Kind::Next:
        hall.UpdateRefreshNext(update.item);
        break;
    }
  });
}

}  // namespace meja
