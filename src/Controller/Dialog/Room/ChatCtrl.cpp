/*
 * Runs the table's chat panel through one visit. Expressions, quick sentences and typed text meet
 * in Send, which puts the panel back and passes the message to the current game; lines for the
 * record come in through AddRecord. isShown_ tells whether the panel counts as out, and SetShown
 * is what changes it. The record can fill before the view exists, so Build draws it as its last
 * step.
 */
#include "Controller/Dialog/Room/ChatCtrl.h"

#include "Controller/Dialog/Room/TableTalk.h"
#include "Controller/GameCtrl.h"
#include "Controller/MessageBox.h"
#include "Host/Scene/Markup.h"
#include "Host/Scene/SoundManager.h"
#include "Host/Scene/ViewManager.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"

namespace meja {
namespace {

constexpr Vec2 kSlide{635, 0};
constexpr double kSlideSeconds = 0.2;
constexpr double kSendDebounce = 3;
constexpr std::size_t kRecordLimit = 100;

}  // namespace

// Open already, it keeps its panel and its record.
void ChatCtrl::New() { static_cast<void>(Open()); }

void ChatCtrl::Build() {
  // Show calls this as well, so a second call must leave the first view and its bindings alone.
  if (!IsOpen() || view_.root) return;
  view_ = viewMgr().Create<ChatView>();
  // Taken before any slide: Show moves the panel to this place plus kSlide, and Hide brings it
  // back here.
  restingPosition_ = view_.panel.LocalPosition();
  SetShown(false);
  BindTabs();
  BindExpressions(view_.normalSet, 0, kExpressionCount);
  BindExpressions(view_.vipSet, kVipExpressionBase, kVipExpressionCount);
  BindSentences();
  view_.btnClose.AddClick(opening(), [this] { Hide(); });
  view_.btnSend.AddClick(opening(), [this] { SendTypedLine(); });
  view_.input.On("accepted", opening(), [this] { SendTypedLine(); });
  SelectTab(Expressions);
  SelectExpressionSet(NormalExpression);
  DrawRecord();
}

void ChatCtrl::BindTabs() {
  for (const int tab : {Expressions, QuickSentences, Record}) {
    view_.Tab(tab).AddClick(opening(), [this, tab] {
      // The sound belongs to a real change of tab. Build selects the first tabs directly and so
      // stays silent.
      if (tab != tab_) soundMgr().PlayEffect(SoundName::Touch);
      SelectTab(tab);
    });
  }
  for (const int set : {NormalExpression, VipExpression}) {
    view_.SetTab(set).AddClick(opening(), [this, set] {
      if (set != expressionSet_) soundMgr().PlayEffect(SoundName::Touch);
      SelectExpressionSet(set);
    });
  }
}

void ChatCtrl::BindExpressions(Node grid, int baseId, int count) {
  // The id is raised before its first use, so a base of 0 gives the ids 1 up to count. Each click
  // handler keeps a copy of its own id.
  int id = baseId;
  for (const Node& entry : grid.MakeRows(count)) {
    entry.SetName(ExpressionSprite(++id));
    entry.SetSprite(ExpressionSprite(id));
    entry.AddClick(opening(), [this, id] { OnExpressionClick(id); });
  }
}

void ChatCtrl::BindSentences() {
  int id = 0;
  for (const Node& entry : view_.sentences.MakeRows(kQuickSentences.size())) {
    const std::string text = _txt(kQuickSentences[id++]);
    entry.SetLabel(text);
    // The id was raised when the text was read, so the first sentence is sent as 1. Expression 0
    // goes with a message that is text.
    entry.AddClick(opening(), [this, text, id] { Send(0, text, id); });
  }
}

void ChatCtrl::SelectTab(int tab) {
  tab_ = tab;
  for (const int each : {Expressions, QuickSentences, Record}) {
    view_.Tab(each).SetSprite(Format(each == tab ? "tab_on_%d" : "tab_off_%d", each));
    view_.Page(each).SetActive(each == tab);
  }
}

void ChatCtrl::SelectExpressionSet(int set) {
  expressionSet_ = set;
  for (const int each : {NormalExpression, VipExpression}) {
    view_.SetTab(each).Set("selected", each == set);
  }
  view_.normalSet.SetActive(set == NormalExpression);
  view_.vipSet.SetActive(set == VipExpression);
}

void ChatCtrl::Show() {
  if (!IsOpen()) return;
  Build();
  SetShown(true);
  view_.panel.Move(kSlideSeconds, restingPosition_ + kSlide);
}

void ChatCtrl::GiveWay() {
  if (isShown_) Hide();
}

void ChatCtrl::Hide() {
  SetShown(false);
  // PutBack waits for the end of the slide, because it switches the panel off.
  view_.panel.Move(kSlideSeconds, restingPosition_).Then(opening(), [this] { PutBack(); });
}

// Works at once, without a slide. Send and OfferVip call it directly.
void ChatCtrl::PutBack() {
  SetShown(false);
  view_.panel.SetLocalPosition(restingPosition_);
  // Off the screen it must not keep the keyboard either.
  view_.panel.SetActive(false);
}

void ChatCtrl::SetShown(bool isShown) {
  isShown_ = isShown;
  view_.btnClose.SetActive(isShown);
  // Stops a slide that is still running, so that it cannot pull against the move or position set
  // next.
  view_.panel.KillTweens();
}

void ChatCtrl::OnExpressionClick(int id) {
  // BindExpressions numbers the VIP set from one above this base, so the id alone tells the sets
  // apart.
  if (id > kVipExpressionBase && Player().vipLv <= 0) return OfferVip();
  if (Send(id)) soundMgr().PlayEffect(SoundName::Touch);
}

void ChatCtrl::SendTypedLine() {
  const std::string line = view_.input.Input();
  // The field is emptied only once Send has accepted the line. A line refused for coming too soon,
  // or for want of a game, stays there for another try.
  if (!line.empty() && Send(0, line)) view_.input.SetInput("");
}

bool ChatCtrl::Send(int expressionId, const std::string& text, std::optional<int> sentenceId) {
  PutBack();
  CurrentGame* const game = Games().GetCurrentGame();
  if (!game || IsTouchDelay(kSendDebounce)) return false;
  game->SendInformation(expressionId, text, sentenceId);
  return true;
}

void ChatCtrl::OfferVip() {
  PutBack();
  const bool wasVip = Player().vipMaxLv > 0;
  BoxArgs box;
  box.message = _txt(wasVip ? "充值任意金额恢复VIP, 即可免费使用VIP表情"
                            : "累计充值0.99 $或12k IDR成为VIP, 即可免费使用VIP表情");
  box.strLeft = _txt(wasVip ? "恢复VIP>>" : "成为VIP>>");
  box.showCloseBtn = true;
  Boxes().CreateCustomMessage(
      std::move(box), {life(), [] { Config().CheapPay(PaymentScene::Fastpay_VipExpression); }});
}

void ChatCtrl::AddRecord(std::string_view senderName, std::string_view line) {
  if (!IsOpen()) return;
  record_.push_front(
      Format(_txt("[7add38]%s:[-]%s"), EscapeMarkup(senderName), EscapeMarkup(line)));
  // One line came in, so dropping one from the old end is enough to hold the limit.
  if (record_.size() > kRecordLimit) record_.pop_back();
  DrawRecord();
}

void ChatCtrl::DrawRecord() const {
  if (record_.empty()) return;
  std::string text;
  for (const std::string& entry : record_) text += (text.empty() ? "\n" : "\n\n") + entry;
  view_.lbRecord.SetLabel(text);
  view_.noRecord.SetActive(false);
}

bool ChatCtrl::OnEscape() {
  if (!isShown_) return true;
  Hide();
  return false;
}

void ChatCtrl::OnClose() {
  record_.clear();
  // Emptying view_ lets Build create a new view on the next visit, since it goes by the root.
  viewMgr().CloseView(std::exchange(view_, {}).root, true);
}

}  // namespace meja
