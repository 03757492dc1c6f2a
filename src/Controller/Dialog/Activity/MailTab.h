// The activity centre's mail tab: the server's messages to the player, each with its reward to
// claim or its jump to a lobby screen, long ones expandable, and a delete mode that deletes them.
#pragma once

#include <string>
#include <vector>

#include "Controller/Dialog/Activity/ActivityTab.h"
#include "Controller/TouchDelay.h"
#include "View/Dialog/Activity/MailView.h"

namespace meja {

struct MailRecord {
  enum Type { Information = 1, WithJump = 2, WithReward = 3 };
  static constexpr int kUnclaimed = 1;
  static constexpr int kRead = 2;
  static constexpr int kClaimed = kRead;  // Of a reward: any value but kUnclaimed.

  static MailRecord Read(const Json& mail);

  bool IsUnclaimed() const { return type == WithReward && status == kUnclaimed; }
  // A read mail, or a claimed reward: drawn in grey.
  bool IsDone() const { return type == WithReward ? !IsUnclaimed() : status == kRead; }
  // The text with its line breaks, brown, or grey once read.
  std::string Markup() const;

  Json id;
  int type = Information;
  int status = 0;
  std::string time;
  std::string content;
  int jumpId = 0;
  Json jumpArgs;
};

class MailTab : public ActivityTab, protected TouchDelay {
 public:
  void Open(ActivityCentre& centre, Node panel) override;
  bool Layout(const Json& answer) override;
  void Show() override;
  void Hide() override;
  bool MayClearTip() const override { return unclaimed_ == 0; }
  void Close() override;

 private:
  struct Row {
    MailRecord mail;
    MessageRowView view;
    double moveDis = 0;  // How much taller than collapsed the whole text is; 0 for a short one.
    bool isDropdown = false;
    bool isClaiming =
        false;  // From the claim tap until its answer: a second tap would claim twice.
  };

  void Draw(Row& row);
  void OnRowButton(Node rowRoot, Node button);
  void Jump(const Row& row);
  void Claim(Row& row);
  // A mail whose reward is not claimed goes only once the player confirms.
  void AskDelete(const Row& row);
  void Delete(const Row& row);
  void Expand(Row& row);
  void ToggleDeleteMode();
  void ApplyDeleteMode();
  Row* Find(Node rowRoot);

  ActivityCentre* centre_ = nullptr;
  MessageView view_;
  Node deleteButton_;
  std::vector<Row> rows_;  // In list order, without the deleted ones.
  int unclaimed_ = 0;
  bool deleteMode_ = false;
};

}  // namespace meja
