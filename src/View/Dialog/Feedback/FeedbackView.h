// The widgets of the customer service.
#pragma once

#include <array>
#include <string>

#include "Host/Scene/Node.h"

namespace meja {

// Finds the widgets of the two pages, the questions and the form, and of the enlarged picture.
// FeedbackView passes each page's node on as the root of that page's table. The arrays count from
// 0 while the widget names count from 1, so topics[0] is Topic_1.
struct FeedbackFaqView {
  Node root;
  std::array<Node, 4> topics{root.Child("Topic_1"), root.Child("Topic_2"), root.Child("Topic_3"),
                             root.Child("Topic_4")};
  std::array<Node, 4> lists{root.Child("HotList"), root.Child("PayList"), root.Child("FriendList"),
                            root.Child("ElseList")};
};

struct FeedbackAskView {
  static constexpr int kKinds = 5;

  Node root;
  // The list must keep to kKinds entries: a sixth name does not compile until the constant is
  // raised.
  std::array<Node, kKinds> kinds{root.Child("Kind_1"), root.Child("Kind_2"), root.Child("Kind_3"),
                                 root.Child("Kind_4"), root.Child("Kind_5")};
  Node input = root.Child("InputQuestion");
  Node btnShot = root.Child("BtnShot");
  Node thumbnail = root.Child("Thumbnail");
  Node btnDeleteShot = root.Child("BtnDeleteShot");
  Node btnSubmit = root.Child("BtnSubmit");
  Node history = root.Child("HistoryList");
  Node rows = root.Child("HistoryRows");
  Node loading = root.Child("HistoryLoading");
  Node noHistory = root.Child("NoHistory");
};

struct FeedbackView {
  static constexpr auto kPrefab = "FeedbackView";

  Node root;
  std::array<Node, 2> rootTabs{root.Child("RootTab_1"), root.Child("RootTab_2")};
  Node redDot = root.Child("RootTab_2/RedDot");
  FeedbackFaqView faq{root.Child("FaqPage")};
  FeedbackAskView ask{root.Child("AskPage")};
  // Found below root and not below the ask page, so it does not hang on that page's node.
  Node bigImage = root.Child("BigImage");
  Node bigPicture = bigImage.Child("BigPicture");
  Node bigLoading = bigImage.Child("BigLoading");
};

}  // namespace meja
