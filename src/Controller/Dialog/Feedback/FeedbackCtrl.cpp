/*
 * Runs the help dialog, which has a page of common questions and a page where the player writes to
 * the staff and reads past answers. OnCreate resets what belongs to one opening, while the draft
 * and the picked screenshot stay with the controller until they are sent or removed. History is
 * loaded when the question page is first shown, and a sent question is added to its end. Signed-in
 * players and guests use different requests for both.
 */
#include "Controller/Dialog/Feedback/FeedbackCtrl.h"

#include <algorithm>

#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Controller/Dialog/Store/External.h"
#include "Controller/MessageBox.h"
#include "Host/Io/Files.h"
#include "Host/Scene/Markup.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Http.h"

namespace meja {
namespace {

constexpr double kSubmitSeconds = 2;
// Longer than the animation below, so a second tap cannot turn an entry round in mid-move.
constexpr double kEntryBlockSeconds = 0.3;
constexpr double kEntrySeconds = 0.1;
constexpr double kScrollBackSeconds = 0.1;
constexpr double kNoticeSeconds = 2;
constexpr double kNetworkErrorSeconds = 1.5;
constexpr double kOpenArrow = 90;
constexpr double kAnswerMargin = 10;
// In UTF-8 two Chinese characters already make six bytes, while Latin text needs six letters.
constexpr std::size_t kShortestQuestion = 6;  // In bytes.
// The automatic thanks is no error: it reads as the other texts of the list do.
constexpr Color kSystemColor = Color::Hex(0xf4f1ea);
constexpr Color kStaffColor{0.075, 0.541, 0.275};

// Choices count from one and tabs from zero, so choice 1 lights tab 0 and choice 0 lights none.
template <class Choice>
void Highlight(const auto& tabs, Choice chosen) {
  for (std::size_t index = 0; index < tabs.size(); ++index) {
    tabs[index].Set("selected", static_cast<int>(index) + 1 == static_cast<int>(chosen));
  }
}

}  // namespace

// The values are matched by position, so their order must be that of the struct's fields.
FeedbackRecord FeedbackRecord::Read(const Json& entry) {
  return {entry["qtime"].Text(), entry["q"].Text(), entry["qimg"].Text(),
          entry["atime"].Text(), entry["a"].Text(), entry["aimg"].Text()};
}

void FeedbackCtrl::OnCreate() {
  // Lets the answer to a question tell whether it was asked in this opening or an earlier one.
  ++openings_;
  // Read once, so that loading and sending use the same kind of request for the whole opening.
  isSignedIn_ = Player().IsSignedIn();
  isHistoryLoaded_ = false;
  isHistoryLoading_ = false;
  isDotCleared_ = false;
  hasPage_ = false;
  records_.clear();
  view_.bigImage.SetActive(false);
  view_.ask.rows.MakeRows(0);
  view_.ask.loading.SetActive(false);
  view_.ask.noHistory.SetActive(false);
  view_.ask.input.SetInput(draft_);
  ShowPickedFile();

  for (int page = 1; page <= 2; ++page) {
    AddClick(view_.rootTabs[page - 1], [this, page] { SelectPage(static_cast<Page>(page)); });
  }
  for (int topic = 1; topic <= 4; ++topic) {
    AddClick(view_.faq.topics[topic - 1],
             [this, topic] { SelectTopic(static_cast<Topic>(topic)); });
  }
  for (int kind = 1; kind <= FeedbackAskView::kKinds; ++kind) {
    AddClick(view_.ask.kinds[kind - 1], [this, kind] { SelectKind(static_cast<Kind>(kind)); });
  }
  AddClick(view_.ask.btnShot, [] { Module<External>().OpenImages(); });
  AddClick(view_.ask.thumbnail, [this] {
    view_.bigImage.SetActive(true);
    view_.bigLoading.SetActive(false);
    view_.bigPicture.ShowFile(screenshot_);
  });
  AddClick(view_.ask.btnDeleteShot, [this] { ForgetScreenshot(); });
  AddClick(view_.bigImage, [this] { CloseImage(); });
  AddClick(view_.ask.btnSubmit, [this] { Submit(); });
  // The button for a screenshot only opens the picker; the chosen path arrives through this event.
  Bus().Listen(opening(), EventMessage::Select_Photo,
               [this](const std::string& path) { TakeScreenshot(path); });
  Bus().Listen(opening(), EventMessage::Update_Reddot, [this] { ShowRedDot(); });

  BindEntries();
  for (const Node& list : view_.faq.lists) list.SetActive(false);
  // Without this reset, asking for the topic of the last opening would return early and leave its
  // list hidden. The same goes for kind_ below.
  topic_ = {};
  SelectTopic(request_.tabId);
  kind_ = {};
  SelectKind(Kind::Bug);
  ShowRedDot();
  SelectPage(request_.tabRootId);
}

void FeedbackCtrl::OnClose() {
  // Kept for the next OnCreate, which puts it back into the input.
  draft_ = view_.ask.input.Input();
  // The widgets are used again at the next opening, so open entries are folded here at once,
  // without animation.
  for (Entry& entry : entries_) {
    entry.root.Child("Arrow").SetRotation(0);
    entry.root.Child("Answer").Set("height", 0);
  }
  entries_.clear();
  for (const Node& list : view_.faq.lists) list.SetActive(false);
  view_.ask.rows.MakeRows(0);
  view_.ask.history.ResetScroll();
  records_.clear();
}

bool FeedbackCtrl::OnEscape() {
  // The back key closes the large picture first and leaves the dialog open.
  if (view_.bigImage.IsActive()) {
    CloseImage();
    return false;
  }
  return DialogBase::OnEscape();
}

void FeedbackCtrl::BindEntries() {
  entries_.clear();
  for (const Node& list : view_.faq.lists) {
    for (const Node& entry : list.Children()) {
      entries_.push_back({entry});
      entry.Child("Arrow").SetRotation(0);
      entry.Child("Answer").Set("height", 0);
    }
  }
  // A second loop, because the handlers keep references into entries_, and these would dangle if
  // the vector still grew. For the same reason nothing may be added to it later without binding
  // anew.
  for (Entry& entry : entries_) {
    AddClick(entry.root.Child("Title"), [this, &entry] { ToggleEntry(entry); });
  }
}

void FeedbackCtrl::ToggleEntry(Entry& entry) {
  if (GameTime() < entry.blockedUntil) return;
  entry.blockedUntil = GameTime() + kEntryBlockSeconds;
  entry.isOpen = !entry.isOpen;
  const Node answer = entry.root.Child("Answer");
  // Measured at each tap, as the height depends on the text: a label 120 high opens the answer to
  // 130.
  const double height = answer.Child("LbAnswer").LabelSize().y + kAnswerMargin;
  entry.root.Child("Arrow").Rotation(kEntrySeconds, entry.isOpen ? -kOpenArrow : 0);
  answer.Animate(kEntrySeconds, "height", entry.isOpen ? height : 0);
}

void FeedbackCtrl::SelectTopic(Topic topic) {
  if (topic == topic_) return;
  const auto index = static_cast<std::size_t>(topic) - 1;
  // A topic without a list falls back to HotRoot, which must have one itself or this call would
  // never end.
  if (index >= view_.faq.lists.size()) return SelectTopic(Topic::HotRoot);
  topic_ = topic;
  Highlight(view_.faq.topics, topic);
  for (std::size_t list = 0; list < view_.faq.lists.size(); ++list) {
    view_.faq.lists[list].SetActive(list == index);
  }
  view_.faq.lists[index].ResetScroll();
}

void FeedbackCtrl::SelectPage(Page page) {
  // page_ still holds the page of the last opening, so hasPage_ makes sure that the first
  // selection is carried out.
  if (hasPage_ && page == page_) return;
  // Any value other than the question page means the common questions.
  if (page != Page::QuestionRoot) page = Page::FAQRoot;
  hasPage_ = true;
  page_ = page;
  Highlight(view_.rootTabs, page);
  view_.faq.root.SetActive(page == Page::FAQRoot);
  view_.ask.root.SetActive(page == Page::QuestionRoot);
  if (page != Page::QuestionRoot) return;
  if (!isHistoryLoaded_) LoadHistory();
  // While no tips are there the flag stays down, so the next switch to this page tries again.
  if (!isDotCleared_ && !Config().reddottips.All().empty()) {
    isDotCleared_ = true;
    ClearRedDot();
  }
}

void FeedbackCtrl::SelectKind(Kind kind) {
  if (kind == kind_) return;
  kind_ = kind;
  Highlight(view_.ask.kinds, kind);
}

void FeedbackCtrl::ShowRedDot() { view_.redDot.SetActive(Config().reddottips.IsOn("feedback")); }

void FeedbackCtrl::ClearRedDot() {
  // Set before the event goes out, because ShowRedDot answers the event by reading this value.
  Config().reddottips.Set("feedback", 0);
  Bus().Publish(EventMessage::Update_Reddot, false);
}

void FeedbackCtrl::LoadHistory() {
  // Answers are appended to records_, so two requests at once would show every record twice.
  if (isHistoryLoading_) return;
  isHistoryLoading_ = true;
  view_.ask.loading.SetActive(true);
  view_.ask.noHistory.SetActive(false);
  const auto loaded = [this](const Json& answer) {
    isHistoryLoading_ = false;
    // isHistoryLoaded_ stays down after a failure, so a later switch to this page asks again.
    if (!IsOk(answer)) return;
    for (const Json& entry : answer["list"].Items())
      records_.push_back(FeedbackRecord::Read(entry));
    ShowRecords();
    if (isSignedIn_) ClearRedDot();
    isHistoryLoaded_ = true;
    // The new rows need a moment to be laid out before the scroll position can be set.
    DoLater(kScrollBackSeconds, [this] {
      view_.ask.history.ResetScroll();
      view_.ask.loading.SetActive(false);
    });
  };
  if (isSignedIn_) {
    Http().GetFeedback(opening(), loaded);
  } else {
    Http().GetFeedbackNologin(opening(), loaded);
  }
}

void FeedbackCtrl::ShowRecords() {
  // Makes one widget for each record, so both share an index. The whole list is filled again, even
  // when one record was added.
  const std::vector<Node> widgets = view_.ask.rows.MakeRows(records_.size());
  for (std::size_t index = 0; index < records_.size(); ++index) {
    ShowRecord(widgets[index], records_[index]);
  }
  view_.ask.noHistory.SetActive(records_.empty());
}

void FeedbackCtrl::ShowRecord(Node widget, const FeedbackRecord& record) {
  const std::string name = Player().name.empty() ? _txt("玩家") : Player().name;
  widget.Child("QTime").SetLabel(EscapeMarkup(record.questionTime));
  widget.Child("QName").SetLabel(EscapeMarkup(name));
  widget.Child("QText").SetLabel(EscapeMarkup(record.question));
  widget.Child("ATime").SetLabel(EscapeMarkup(record.replyTime));
  // An empty reply means that the staff has not answered, and the automatic thanks stands in under
  // the system's name.
  const bool isAnswered = !record.reply.empty();
  const Node reply = widget.Child("AText");
  reply.SetLabel(isAnswered ? EscapeMarkup(record.reply)
                            : _txt("感谢反馈，客服收到后会第一时间回复您!"));
  reply.SetColor(isAnswered ? kStaffColor : kSystemColor);
  widget.Child("AName").SetLabel(_txt(isAnswered ? "客服" : "系统"));
  widget.Child("AName").SetColor(isAnswered ? kStaffColor : kSystemColor);
  widget.Child("StaffBadge").SetActive(isAnswered);
  widget.Child("SystemBadge").SetActive(!isAnswered);
  const std::pair<const char*, const std::string&> images[] = {{"QImage", record.questionImage},
                                                               {"AImage", record.replyImage}};
  for (const auto& [path, address] : images) {
    const Node thumbnail = widget.Child(path);
    // Rows may be used again, so the picture is switched both on and off.
    thumbnail.SetActive(!address.empty());
    if (address.empty()) continue;
    thumbnail.LoadPicture(address);
    // Copies the address, since the record may move when records_ grows.
    AddClick(thumbnail, [this, address] { ShowImage(address); });
  }
}

void FeedbackCtrl::ShowImage(const std::string& address) {
  view_.bigImage.SetActive(true);
  view_.bigLoading.SetActive(true);
  view_.bigPicture.LoadPicture(address, {opening(), [this](bool arrived) {
                                           // Comes first, so that the loading sign goes whether or
                                           // not the picture arrived.
                                           view_.bigLoading.SetActive(false);
                                           if (arrived) return;
                                           Boxes().CreateNotice(_txt("网络错误，请检查网络后重试!"),
                                                                kNetworkErrorSeconds);
                                         }});
}

void FeedbackCtrl::CloseImage() {
  view_.bigImage.SetActive(false);
  view_.bigPicture.LoadPicture("");
}

void FeedbackCtrl::TakeScreenshot(const std::string& path) {
  screenshot_ = path;
  ShowPickedFile();
}

void FeedbackCtrl::ShowPickedFile() {
  view_.ask.thumbnail.SetActive(!screenshot_.empty());
  if (!screenshot_.empty()) view_.ask.thumbnail.ShowFile(screenshot_);
}

void FeedbackCtrl::ForgetScreenshot() {
  screenshot_.clear();
  ShowPickedFile();
}

void FeedbackCtrl::Submit() {
  if (IsTouchDelay(kSubmitSeconds)) return;
  const std::string text = view_.ask.input.Input();
  if (text.size() < kShortestQuestion) {
    Boxes().CreateNotice(_txt("请详细描述问题"), kNoticeSeconds);
    return;
  }
  Upload picture;
  if (!screenshot_.empty()) {
    // A file that cannot be read leaves the picture empty, and the question is sent without it.
    if (std::optional<std::string> bytes = LoadFile(screenshot_)) {
      picture = {Format("%s_Feedback", Player().playerId), std::move(*bytes)};
    }
  }
  // The answer is heard even after a close: a question that has gone is no longer a draft.
  const auto sent = [this, text, shot = screenshot_, asked = openings_](const Json& answer) {
    if (!IsOk(answer)) return;
    // Compared with what was sent, so that a draft changed in the meantime is kept. The screenshot
    // and the input below follow the same rule.
    if (draft_ == text) draft_.clear();
    if (screenshot_ == shot) screenshot_.clear();
    // What follows works on the widgets. A later opening passes this check too, and the test of
    // `asked` below then keeps the record out of its list.
    if (!IsOpen()) return;
    if (view_.ask.input.Input() == text) view_.ask.input.SetInput("");
    ShowPickedFile();
    if (!IsOpening(asked) || !isHistoryLoaded_) return;
    records_.push_back(FeedbackRecord::Read(answer));
    ShowRecords();
    // Once laid out, the list shows the question just sent and its reply, whole, at its end.
    DoLater(kScrollBackSeconds, [this] {
      const Node history = view_.ask.history;
      // Content 900 high in a view of 600 scrolls to 300. Content of 400 would give -200, which is
      // raised to 0.
      const double end = history.Get("contentHeight").Number() - history.Size().y;
      history.SetScrollOffset({0, std::max(0.0, end)});
    });
  };
  const Json kind = static_cast<int>(kind_);
  if (isSignedIn_) {
    Http().SendFeedback(life(), text, picture, kind, sent);
  } else {
    Http().SendFeedbackNologin(life(), text, picture, kind, sent);
  }
}

}  // namespace meja
