// The table's chat panel: expressions, quick sentences, free text and the record of what was said.
// It lasts for one table visit. The table shows the bubbles and expressions at the seats.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "Controller/BaseCtrl.h"
#include "View/Dialog/Room/ChatView.h"

namespace meja {

class ChatCtrl : public BaseCtrl {
 public:
  // Opens for the table's visit. The panel, hidden until it is asked for, is built by `Build`, or
  // by the first `Show`: the table builds it once it is drawn, so that it is drawn sooner.
  void New();
  void Build();
  // Slides the panel in.
  void Show();
  // The player's turn has come: the panel slides back, so that the own seat, its timer and the
  // choices are in sight. What was typed stays in the field.
  void GiveWay();
  // Takes both as the peer wrote them, and shows them literally.
  void AddRecord(std::string_view senderName, std::string_view line);

 private:
  enum Tab { Expressions = 1, QuickSentences, Record };
  enum ExpressionSet { NormalExpression = 1, VipExpression };

  void OnClose() override;
  bool OnEscape() override;

  void DrawRecord() const;
  void BindTabs();
  void BindExpressions(Node grid, int baseId, int count);
  void BindSentences();
  void SelectTab(int tab);
  void SelectExpressionSet(int set);
  void Hide();
  void PutBack();
  void SetShown(bool isShown);

  void OnExpressionClick(int id);
  void SendTypedLine();
  void OfferVip();
  // Puts the panel back either way; false when the send came too soon after the last.
  bool Send(int expressionId, const std::string& text = {}, std::optional<int> sentenceId = {});

  ChatView view_;
  Vec2 restingPosition_;
  bool isShown_ = false;
  int tab_ = Expressions;
  int expressionSet_ = NormalExpression;
  std::deque<std::string> record_;  // Newest first.
};

}  // namespace meja
