/*
 * Posts the game's link through Facebook, after a sign-in if the player did not log in that way.
 * The scope goes to each step, and success ends in a toast and a logged event.
 */
#include "Controller/Dialog/Bank/ShareGame.h"

#include "Common/Functions.h"
#include "Common/LogEvent.h"
#include "Controller/Dialog/Bank/BankVisit.h"
#include "Controller/PromptBox.h"
#include "Host/Sdk/Analytics.h"
#include "Host/Sdk/Social.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"

namespace meja {
namespace {

void OnPosted(bool isPosted) {
  if (!isPosted) return log("The game's link was not shared");
  Module<Analytics>().LogEvent(LogEvent::Event_FBShare);
  Toasts().CreateDropDown(_txt("分享成功！"), kBankNoticeSeconds);
}

void Post(Scope& scope) { Module<Social>().FBShare(Config().appUrl, {scope, OnPosted}); }

}  // namespace

void ShareGame(Scope& scope) {
  if (Player().loginType == LoginType::Facebook) return Post(scope);
  // Holds the scope by reference, so the scope must outlive the sign-in.
  const auto signedIn = [&scope](const SocialLogin& login) {
    if (!login.ok) return ShowBankNotice(_txt("登陆FaceBook失败!"));
    Post(scope);
  };
  Module<Social>().LoginFacebook({scope, signedIn});
}

}  // namespace meja
