/*
 * Builds one folding strip for each entry of kTopics and lets each page through its captions and
 * pictures on its own. OnCreate fills strips_ and then wires the buttons, whose handlers keep
 * references into that vector, so it must not grow or shrink while the dialog is open. ShowStep is
 * the one place that changes a strip's step.
 */
#include "Controller/Dialog/Offers/StoreHelpCtrl.h"

#include <algorithm>

#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Data/GoodsCatalog.h"

namespace meja {
namespace {

constexpr double kFoldSeconds = 0.1;
constexpr double kClickLockSeconds = 0.3;

// These captions serve several topics or stand twice in one, so an edit here shows in each of
// those places.
constexpr TextKey kOpenStore{"第一步：进入商城，选择左侧Googleplay支付方式, 然后选择任意充值额度"};
constexpr TextKey kChooseCard{"第二步：点击继续->选择信用卡/储蓄卡"};
constexpr TextKey kChoosePulsa{"第二步：点击继续->选择“Pulsa” (Hanya XL/INDOSAT/TELKOMSEL)"};
constexpr TextKey kChooseCode{"第二步：点击继续->选择“兑换码”"};
constexpr TextKey kEnterDetails{"第四步：输入个人信息"};
constexpr TextKey kTapBuy{"第五步：点击“购买”"};
constexpr TextKey kEnterPassword{"第六步：输入谷歌密码，点击确认"};
constexpr TextKey kBought{"第七步：购买成功"};

// A step that takes two pictures has its caption twice.
constexpr TextKey kSmsSteps[] = {
    TextKey{"第一步：进入商城，选择左侧SMS支付方式，然后选择任意充值额度"},
    TextKey{"第二步：购买确认弹框中，点击“同意”"},
    TextKey{"第三步：付款成功，金币到账"},
    TextKey{"第四步：购买金币到账"},
};
// Steps 2 and 3 share a caption but not a picture: ShowStep joins "GOOGLE2" with the step's
// number, which gives "GOOGLE22" and "GOOGLE23".
constexpr TextKey kCardSteps[] = {
    kOpenStore,     kChooseCard,
    kChooseCard,    TextKey{"第三步：输入信用卡或储蓄卡卡号，然后点击“保存”"},
    kEnterDetails,  kTapBuy,
    kEnterPassword, kBought,
};
constexpr TextKey kPulsaSteps[] = {
    kOpenStore,     kChoosePulsa,
    kChoosePulsa,   TextKey{"第三步：等待验证（请保证信号正常和话费足够）"},
    kEnterDetails,  kTapBuy,
    kEnterPassword, kBought,
};
constexpr TextKey kCreditSteps[] = {
    kOpenStore,
    TextKey{"第二步：点击商品下方支付方式"},
    TextKey{"第三步：选择“付款方式”"},
    TextKey{"第四步：选择“话费”（限制XL/INDOSAT/TELKOMSEL）"},
    TextKey{"第五步：等待验证（请保证信号正常和话费足够）"},
    kEnterPassword,
    kBought,
};
constexpr TextKey kCodeSteps[] = {
    kOpenStore,
    kChooseCode,
    kChooseCode,
    TextKey{"第三步：输入google兑换码，然后点击“兑换”"},
};

// OnCreate shows or hides the SMS strip by a row's name and not by its topic, so the order here
// matters.
constexpr HelpTopic kTopics[] = {
    {TextKey{"Pay by SMS"}, "SMS", kSmsSteps},
    {TextKey{"Google Play: credit or debit card"}, "GOOGLE2", kCardSteps},
    {TextKey{"Google Play: carrier billing (Pulsa)"}, "GOOGLE3", kPulsaSteps},
    {TextKey{"Google Play: phone credit"}, "GOOGLE4", kCreditSteps},
    {TextKey{"Google Play: redeem code"}, "GOOGLE5", kCodeSteps},
};

}  // namespace

void StoreHelpCtrl::OnCreate() {
  const std::vector<Node> rows = view_.list.MakeRows(std::size(kTopics));
  for (std::size_t i = 0; i < rows.size(); ++i) strips_.push_back({kTopics[i], {rows[i]}});
  // A loop of its own, because a push_back can move the strips and would leave the references in
  // earlier handlers dangling.
  for (Strip& strip : strips_) Wire(strip);
  // A store with one pay mode has no SMS.
  view_.list.Child("stripTip1").SetActive(Goods().HasSimplePay());
}

void StoreHelpCtrl::Wire(Strip& strip) {
  strip.view.title.SetLabel(_txt(strip.topic.title));
  strip.view.btnFold.AddClick(opening(), [this, &strip] { OnClickArrowsBtn(strip); });
  strip.view.btnPrevious.AddClick(opening(), [&strip] { ShowStep(strip, strip.step - 1); });
  strip.view.btnNext.AddClick(opening(), [&strip] { ShowStep(strip, strip.step + 1); });
  ShowStep(strip, 0);
}

void StoreHelpCtrl::OnClickArrowsBtn(Strip& strip) {
  // The lock outlasts the fold, 0.3 against 0.1 seconds, so one fold can end before the next tap
  // counts.
  if (strip.clickLock.IsTouchDelay(kClickLockSeconds)) return;
  soundMgr().PlayEffect(SoundName::Touch);
  strip.isUnfolded = !strip.isUnfolded;
  const Node root = strip.view.root;
  const Tween fold = root.Animate(kFoldSeconds, "unfolded", strip.isUnfolded ? 1 : 0);
  if (strip.isUnfolded) {
    // BringIntoView measures the strip, so it waits until the unfolding has ended.
    fold.Then(opening(), [this, root] { BringIntoView(root); });
  } else {
    view_.scroll.ResetScroll();
  }
}

void StoreHelpCtrl::BringIntoView(Node strip) const {
  const auto bottomOf = [](Node node) { return node.Position().y - node.Size().y / 2; };
  // With the scroll's bottom at -300 and the strip's at -380, 80 are hidden and the list scrolls
  // on by 80. A strip that fits gives zero or less and stays put.
  const double hidden = bottomOf(view_.scroll) - bottomOf(strip);
  if (hidden > 0)
    view_.scroll.ScrollTo(kFoldSeconds, view_.scroll.ScrollOffset() + Vec2{0, hidden});
}

void StoreHelpCtrl::ShowStep(Strip& strip, int step) {
  const int last = static_cast<int>(strip.topic.steps.size()) - 1;
  // Callers may pass a step just outside the range. A topic needs at least one step, or the upper
  // bound would be -1 and the clamp invalid.
  strip.step = std::clamp(step, 0, last);
  strip.view.caption.SetLabel(_txt(strip.topic.steps[strip.step]));
  strip.view.picture.SetSprite(Format("%s%s", strip.topic.atlasPrefix, strip.step + 1));
  strip.view.btnPrevious.SetActive(strip.step > 0);
  strip.view.btnNext.SetActive(strip.step < last);
}

}  // namespace meja
