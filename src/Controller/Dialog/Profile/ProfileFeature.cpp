/*
 * Ties two kinds of request to their dialogs: navigating to a PersonScreen or a FeedbackScreen
 * hands the request itself to the controller that opens.
 */
#include "Controller/Dialog/Profile/ProfileFeature.h"

#include "Controller/Dialog/Feedback/FeedbackCtrl.h"
#include "Controller/Dialog/Profile/PersonCtrl.h"

namespace meja {

void RegisterProfile() {
  Navigate().Register<PersonScreen>(
      [](const PersonScreen& request) { Module<PersonCtrl>().New(request); });
  Navigate().Register<FeedbackScreen>(
      [](const FeedbackScreen& request) { Module<FeedbackCtrl>().New(request); });
}

}  // namespace meja
