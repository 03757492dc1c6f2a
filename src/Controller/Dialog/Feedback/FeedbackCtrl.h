// The customer service: the questions that players often ask, and questions to the staff with
// their replies. It also serves players who have not signed in, whom the device names.
#pragma once

#include <string>
#include <vector>

#include "Common/Destinations/Social.h"
#include "Controller/Dialog.h"
#include "View/Dialog/Feedback/FeedbackView.h"

namespace meja {

class Json;

// One question and its reply; a reply that has not come yet is empty.
struct FeedbackRecord {
  static FeedbackRecord Read(const Json& entry);

  std::string questionTime;
  std::string question;
  std::string questionImage;  // An address, or empty.
  std::string replyTime;
  std::string reply;
  std::string replyImage;
};

class FeedbackCtrl : public Dialog<FeedbackView, FeedbackScreen> {
 public:
  using Topic = FeedbackScreen::Topic;
  using Page = FeedbackScreen::Page;
  enum class Kind { Bug = 1, Account = 2, Pay = 3, Suggest = 4, Bank = 5 };

  FeedbackCtrl() : Dialog({.keepView = true}) {}

 private:
  struct Entry {
    Node root;
    bool isOpen = false;
    double blockedUntil = 0;
  };

  void OnCreate() override;
  void OnClose() override;
  bool OnEscape() override;

  bool IsOpening(int opening) const { return IsOpen() && opening == openings_; }

  void BindEntries();
  void ToggleEntry(Entry& entry);
  void SelectTopic(Topic topic);
  void SelectPage(Page page);
  void SelectKind(Kind kind);
  void ShowRedDot();
  void ClearRedDot();

  void LoadHistory();
  void ShowRecords();
  void ShowRecord(Node widget, const FeedbackRecord& record);
  void ShowImage(const std::string& address);
  void ShowPickedFile();
  void CloseImage();

  void TakeScreenshot(const std::string& path);
  void ForgetScreenshot();
  void Submit();

  std::vector<Entry> entries_;
  std::vector<FeedbackRecord> records_;
  Topic topic_ = Topic::HotRoot;
  Page page_ = Page::FAQRoot;
  Kind kind_ = Kind::Bug;
  bool isSignedIn_ = false;
  bool isHistoryLoaded_ = false;
  bool isHistoryLoading_ = false;
  bool isDotCleared_ = false;
  bool hasPage_ = false;
  int openings_ = 0;
  // Kept from one opening to the next, until the question has gone.
  std::string draft_;
  std::string screenshot_;
};

}  // namespace meja
