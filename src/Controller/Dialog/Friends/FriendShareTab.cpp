/*
 * Asks the server whether today's share is taken, draws the button to match and runs the share as
 * a chain: Share obtains an access token, Post puts up the link, and Claim asks for the reward. A
 * step that fails ends the chain. `shared_` decides the button's look: 0 draws it blue, another
 * value grey. The callbacks that touch the view are bound to the dialog's opening, so they need no
 * check of their own that the panel is still there.
 */
#include "Controller/Dialog/Friends/FriendShareTab.h"

#include "Common/Functions.h"
#include "Common/LogEvent.h"
#include "Controller/BaseCtrl.h"
#include "Controller/Dialog/Friends/FriendPart.h"
#include "Controller/Dialog/Rewards/RewardClaim.h"
#include "Controller/MessageBox.h"
#include "Controller/PromptBox.h"
#include "Host/Sdk/Analytics.h"
#include "Host/Sdk/Social.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Http.h"

namespace meja {
namespace claim {

// Gold only, and the pop-up only while the tab is open; the balance counts however late.
inline constexpr ClaimKind kFbShare{.type = "fbshare", .isGoldOnly = true, .needsGold = true};

}  // namespace claim

namespace {

constexpr double kToastSeconds = 2;

}  // namespace

void FriendShareTab::Show(FriendsDialog& dialog, Node panel) {
  if (PlaceIn(view_, panel)) {
    // Hidden until DrawButton, so no tap can start a share before the server has told today's
    // state.
    view_.shareBtn.SetActive(false);
    view_.help.SetActive(false);
    dialog.AddPartClick(view_.shareBtn, [this, &dialog] { Share(dialog); });
    dialog.AddPartClick(view_.btnHelp, [this, &dialog] { ToggleHelp(dialog); });
  }
  if (!shared_) AskState(dialog);
}

void FriendShareTab::Close() {
  // The dialog's view destroys the panel at its close, so the handles into it are dropped.
  view_ = {};
  shared_.reset();
  isHelpOpen_ = false;
  // An answer still on its way ends with the opening and cannot clear this flag; left set, it
  // would make AskState return at once in the next opening.
  isAsking_ = false;
}

// Until the server has said, each visit of the tab asks again.
void FriendShareTab::AskState(FriendsDialog& dialog) {
  if (isAsking_) return;
  isAsking_ = true;
  Http().FBShareCallback(dialog.opening(), [this](const Json& answer) {
    // Cleared before the answer is judged, so that after a failed one the next visit can ask
    // again.
    isAsking_ = false;
    if (!IsOk(answer)) return;
    shared_ = answer["shared"].Int();
    DrawButton();
  });
}

void FriendShareTab::DrawButton() {
  const bool isOpen = shared_ == 0;
  // Grey is only a look: the button still takes taps, and Share answers them with a toast when
  // `shared_` is 1.
  view_.shareBtn.Set("look", isOpen ? "blue" : "grey");
  view_.shareBtn.SetLabel(_txt(isOpen ? "Share" : "Shared today"));
  view_.shareIcon.SetColor(isOpen ? Color::Hex(0xffffff) : Color::Hex(0xb8bbc8));
  view_.shareBtn.SetActive(true);
}

void FriendShareTab::ToggleHelp(FriendsDialog& dialog) {
  isHelpOpen_ = !isHelpOpen_;
  if (isHelpOpen_) {
    view_.help.SetActive(true);
    view_.help.ShowWindow(kWindowSeconds);
  } else {
    // The callback holds its own copy of the node and hides it once the closing animation has
    // ended, not before.
    const Node help = view_.help;
    help.CloseWindow(kWindowSeconds).Then(dialog.opening(), [help] { help.SetActive(false); });
  }
}

void FriendShareTab::Share(FriendsDialog& dialog) {
  if (shared_ == 1)
    return Toasts().CreateDropDown(_txt("你今天已经分享过了！明天再来"), kToastSeconds);
  // A player who came in through Facebook already has a token; the others log in there just to get
  // one.
  if (Player().loginType == LoginType::Facebook) return Post(dialog, Player().fb_token);
  Module<Social>().LoginFacebook({dialog.opening(), [this, &dialog](const SocialLogin& login) {
                                    if (!login.ok) {
                                      return Boxes().CreateNotice(_txt("登陆FaceBook失败!"),
                                                                  kToastSeconds);
                                    }
                                    Post(dialog, login.accessToken);
                                  }});
}

void FriendShareTab::Post(FriendsDialog& dialog, std::string accessToken) {
  // The token is captured by value, since the post reports back after this method has returned.
  const auto posted = [this, &dialog, accessToken](bool isPosted) {
    if (!isPosted) return log("The game's link was not shared");
    Module<Analytics>().LogEvent(LogEvent::Event_FBShare);
    Claim(dialog, accessToken);
  };
  Module<Social>().FBShare(Config().appUrl, {dialog.opening(), posted});
}

void FriendShareTab::Claim(FriendsDialog& dialog, const std::string& accessToken) {
  const auto shown = [this](const Json& answer, RewardItems&) {
    if (!IsOk(answer)) return;
    Toasts().CreateDropDown(_txt("分享成功！"), kToastSeconds);
    // The reply brings the new state, so the button turns grey without another FBShareCallback.
    shared_ = answer["shared"].Int(1);
    DrawButton();
  };
  // The desktop's sheet hands back no post of its own, so the result is an empty record.
  Claims().Claim(claim::kFbShare, taps_,
                 {.fields = {.result = Json::Object(), .accessToken = accessToken},
                  .shown = {dialog.opening(), shown}});
}

}  // namespace meja
