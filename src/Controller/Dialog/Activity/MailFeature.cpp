/*
 * Hands the activity controller its two message tabs, notices under Notice and mail under Message,
 * so that it can drive both.
 */
#include "Controller/Dialog/Activity/MailFeature.h"

#include "Controller/Dialog/Activity/ActivityCtrl.h"
#include "Controller/Dialog/Activity/MailTab.h"
#include "Controller/Dialog/Activity/NoticeTab.h"

namespace meja {

void RegisterMail() {
  Module<ActivityCtrl>().SetTab(ActivityCtrl::Notice, Module<NoticeTab>());
  Module<ActivityCtrl>().SetTab(ActivityCtrl::Message, Module<MailTab>());
}

}  // namespace meja
