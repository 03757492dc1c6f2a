#include "Controller/Dialog/Settings/CdkeyCtrl.h"

#include "Common/Functions.h"
#include "Controller/Dialog/Rewards/RewardClaim.h"
#include "Controller/PromptBox.h"
#include "Host/Sdk/Social.h"
#include "Http/Data/GameConfig.h"

namespace meja {
namespace {

constexpr double kToastSeconds = 2;
constexpr std::size_t kShortestCode = 4;  // In bytes, as typed.

}  // namespace

void CdkeyCtrl::OnCreate() {
  AddClick(view_.btnSure, [this] { Redeem(); });
  AddClick(view_.btnFBBBS, [] { Module<Social>().OpenFacebook(Config().fansUrl); });
}

// A refused code stays in the field, so that the player can mend it; the server says why.
void CdkeyCtrl::Redeem() {
  const std::string code = view_.input.Input();
  if (code.empty()) return Toasts().CreateDropDown(_txt("请输入兑换码"), kToastSeconds);
  if (code.size() < kShortestCode) {
    return Toasts().CreateDropDown(_txt("请输入正确的兑换码"), kToastSeconds);
  }
  Claims().Claim(
      claim::kFansCode, *this,
      {.fields = {.code = code}, .shown = {opening(), [this](const Json&, RewardItems& reward) {
                                             if (reward.money.value_or(0) > 0)
                                               view_.input.SetInput("");
                                           }}});
}

}  // namespace meja
