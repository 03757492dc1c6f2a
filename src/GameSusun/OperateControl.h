// The arrangement panel: the player's own thirteen cards large, in three rows, while the server
// lets the players arrange them. The player swaps two cards by dragging one onto the other,
// exchanges the middle and back rows at once, or spends a group-tips prop on the server's
// suggestions. Every change goes to the server at once and the rows are checked again; the check
// only advises, and a submission with wrong rows goes like any other.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Controller/TouchDelay.h"
#include "GameBase/Countdown.h"
#include "GameBase/DragSwap.h"
#include "GameBase/TableControl.h"
#include "GameSusun/RowCheck.h"

namespace meja::susun {

inline constexpr int kSuggestions = 5;

// An arrangement that the server suggests: the thirteen codes, the special hand (0: none) and the
// type of each row, front first.
struct Suggestion {
  std::vector<int> codes;
  int special = 0;
  std::vector<int> rowTypes;
};

// The own hand while the player arranges it.
struct ArrangedHand {
  std::vector<int> codes;  // In position order.
  int special = 0;
};

// What the panel asks of the seats and the hand.
struct OperateHooks {
  // The own hand when the player holds a seat and arranges; nothing otherwise.
  std::function<std::optional<ArrangedHand>()> arrangingHand;
  // Swaps two positions (1 to 13) of the own hand, so that the seat's rows follow.
  std::function<void(int m, int n)> swapInHand;
  // The own hand takes the suggestion and lays its rows out again.
  std::function<void(const Suggestion&)> takeSuggestion;
};

class GuideGameControl;

class OperateControl : public TableControl, private TouchDelay {
 public:
  static constexpr double kTipSeconds = 10;
  static constexpr double kSwitchLockSeconds = 1;
  static constexpr double kPropTapSeconds = 2;
  static constexpr double kSlideSeconds = 0.3;
  static constexpr int kShakeFrom = 5;
  static constexpr double kListEntersFrom = 650;
  static constexpr double kBubbleRaise = 40;

  OperateControl(TableCtrl& table, Node layer, OperateHooks hooks);
  ~OperateControl() override;

  // From the login answer or the arranging push: opens the panel when the player arranges a hand
  // without a special hand, with the countdown at `countDown` seconds.
  void SetControl(int countDown);
  // The suggestions of the group-tips answer, after the prop count has been updated. Ignored while
  // the panel holds no own hand: an answer that comes after the arrangement has ended changes
  // nothing at the table.
  void SetGroupTipsView(const std::vector<Suggestion>& suggestions);
  // The arrangement has ended for the player, the table was synced, the game ended or the player
  // was sent away.
  void Reset();

  bool IsOpen() const { return hand_.has_value(); }
  int selected() const { return selected_; }
  // The codes of the panel's cards in position order.
  std::vector<int> PanelCodes() const;
  // The card object at a position, 1 to 13.
  Node CardAt(int position) const { return cards_[position - 1].object; }
  int currentSuggestion() const { return current_; }
  bool IsShaking() const { return isShaking_; }
  std::string tip() const;

 private:
  struct PanelCard {
    Node object;
    Node border;
    int code = 0;
    bool isMark = false;
  };
  struct Item {
    Node object;
    Node label;
    Vec2 place;
    std::optional<Suggestion> suggestion;
  };

  void OnClose() override;
  void SetView1();
  void SetView2();
  void OnDragSwap(DragSwap::Kind kind, int a, int b);
  void OnTap(int position);
  void OnDrop(int a, int b);
  // Exchanges two positions, 1 to 13, in the panel's list and the own hand, and answers the record
  // of the exchange for the server.
  void Exchange(int m, int n, std::vector<std::array<int, 4>>& records);
  void SendExchange(const std::vector<std::array<int, 4>>& records) const;
  void OnSwitch();
  void OnSubmit(bool userClick);
  void OnUseProp();
  void ClearSelection();
  void CheckRows();
  void ShowCard(PanelCard& card, int code);
  void MarkCard(PanelCard& card, bool mark);
  void StartCountdown(double seconds);
  void StopCountdown();
  void OnSecond(int second);
  void RotateTips();
  void SelectItem(int index);
  void UpdateCount() const;
  void CloseGuide();

  OperateHooks hooks_;
  Node root_;
  Node pokerView_;
  Node selectView_;
  Node arrow_;
  Node alarm_;
  Node btnSubmit_;
  Node btnSwitch_;
  Node btnUseProp_;
  Node count_;
  Node descript_;
  std::array<Node, kRowCount> orderLabels_;
  std::array<Node, kRowCount> orderStates_;
  Vec2 pokerPlace_;
  Vec2 selectPlace_;
  std::vector<PanelCard> cards_;  // By position, 1 to 13, at index position - 1.
  std::unique_ptr<DragSwap> dragSwap_;
  std::vector<Item> items_;
  std::unique_ptr<GuideGameControl> guide_;
  std::optional<ArrangedHand> hand_;
  int selected_ = 0;
  int current_ = 0;  // 1 to 5; 0 for none.
  int tipIndex_ = 0;
  bool isShaking_ = false;
  bool isSwitchLocked_ = false;
  Countdown countdown_;
  Scope shaking_{scope()};
  Scope switchLock_{scope()};
  Scope tips_{scope()};
};

}  // namespace meja::susun
