// A weak handle to a widget. Every call on an empty or destroyed one does nothing.
//
// Positions are those of a widget's centre: local ones count from the parent's centre, world ones
// from the stage's, with y up. Angles are degrees, anticlockwise. What code sets, a prefab gives
// a plain value and not a binding.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Host/Runtime/Json.h"
#include "Host/Scene/Geometry.h"
#include "Host/Scene/Tween.h"

namespace meja {

struct NodeState;

class Node {
 public:
  Node() = default;
  explicit Node(std::shared_ptr<NodeState> state) : state_(std::move(state)) {}

  // Whether the widget exists.
  explicit operator bool() const;
  bool operator==(const Node&) const = default;

  // The tree. A path is names joined by '/', each standing for the nearest descendant so named.

  Node Child(std::string_view path) const;  // A missing one is a fault.
  Node Find(std::string_view path) const;   // For an optional widget.
  // The named widgets directly below, in the prefab's order; unnamed items are looked through.
  std::vector<Node> Children() const;
  Node Parent() const;
  std::string Name() const;
  void SetName(std::string_view name) const;
  void SetParent(Node parent) const;  // Keeps the world position.
  // A fresh sibling in the same place. Only for what was made from a prefab or a row template.
  Node Copy() const;
  void Destroy() const;

  // Looks.

  void SetActive(bool active) const;
  bool IsActive() const;                         // The widget's own flag.
  bool IsShown() const;                          // It and all its ancestors are active.
  void SetLabel(std::string_view markup) const;  // Of a label, a button, or what has a `caption`.
  std::string Label() const;
  Vec2 LabelSize() const;                       // Of the text as it is drawn.
  void SetSprite(std::string_view name) const;  // A name that the atlas lacks is a fault.
  bool TrySetSprite(std::string_view name) const;
  // For a name from the server; the default fallback is the neutral picture.
  void SetSpriteOr(std::string_view name, std::string_view fallback = "unknown") const;
  std::string Sprite() const;
  // The default face for the sex, then the picture at the address, if it arrives.
  void SetUserPhoto(int sex, const std::string& address) const;
  // Gives `source` the picture at the address, if it arrives. `ended` hears whether it did.
  void LoadPicture(const std::string& address, Callback<bool> ended = {}) const;
  // Gives `source` the picture in a file of this device; false, and no picture, when there is none.
  bool ShowFile(const std::string& path) const;
  void SetColor(Color color) const;
  void SetAlpha(double alpha) const;
  double Alpha() const;
  void SetDepth(int depth) const;  // Orders siblings: the higher is in front.
  void SetButton(bool enabled) const;
  bool IsEnabled() const;
  void SetValue(double value) const;  // Of a slider or progress bar, from 0 to 1.
  double Value() const;
  void SetInput(std::string_view text) const;
  std::string Input() const;
  // Any other property that the prefab declares, such as a tab's `selected` or a button's `look`.
  void Set(const char* property, const Json& value) const;
  Json Get(const char* property) const;

  // Geometry. Placing or moving a widget shows it and frees it from its anchors.

  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position) const;
  Vec2 Position() const;
  void SetPosition(Vec2 world) const;
  Vec2 ToLocal(Vec2 world) const;  // Where a child of this widget would have to stand.
  Vec2 ToWorld(Vec2 local) const;
  Vec2 Size() const;
  void SetSize(Vec2 size) const;
  double Scale() const;
  void SetScale(double scale) const;
  double Rotation() const;
  void SetRotation(double degrees) const;
  // Turns it about its horizontal (x) and vertical (y) axis. Edge-on, it is neither seen nor hit.
  void SetFlip(Vec2 degrees) const;

  // Tweens.

  Tween Move(double seconds, Vec2 local) const;
  Tween MoveWorld(double seconds, Vec2 world) const;
  Tween MovePath(double seconds, std::vector<Vec2> localPoints) const;  // At an even speed.
  Tween Scale(double seconds, double scale) const;
  Tween Rotation(double seconds, double degrees) const;
  Tween Flip(double seconds, Vec2 degrees) const;
  Tween Alpha(double seconds, double alpha) const;
  Tween Animate(double seconds, const char* numberProperty, double value) const;
  // Calls `step` with the eased progress, from 0 to 1: a number counting up, a curved flight.
  Tween Animate(double seconds, Scope& scope, std::function<void(double)> step) const;
  // Opening and closing: tweens the prefab's `openness` where it has one, else the scale.
  Tween ShowWindow(double seconds) const;
  Tween CloseWindow(double seconds) const;
  void KillTweens() const;

  // Authored animations: Animation objects that are direct children of the widget, by objectName.
  // Playing shows the widget. Where the prefab authors none, it completes in the next frame.

  Tween PlayAnimation(std::string_view clip) const;
  void StopAnimation(std::string_view clip) const;
  Tween PlayTween() const { return PlayAnimation("tween"); }
  void StopTween() const { StopAnimation("tween"); }
  Tween PlayFrame() const { return PlayAnimation("frame"); }
  Tween PlayParticle() const { return PlayAnimation("particle"); }

  // Timers, which drive `value`.

  enum class TimerStage { Urge = 2, StartShaking = 3, StopShaking = 4 };
  void PlayFillProgress(double seconds) const;  // From full to empty.
  void PlayFillProgress(double seconds, Scope& scope, std::function<void(TimerStage)> stage) const;
  void StopFillSprite() const;                 // Stops the timer and hides it.
  Tween PlayFillAmount(double seconds) const;  // From empty to full.

  // Input. Any widget can be tapped. Each call replaces the widget's earlier handler of its kind.

  void AddClick(Scope& scope, std::function<void()> handler) const;
  // Taps then reach what lies below, unless another handler holds them.
  void RemoveClick() const;
  void AddPress(Scope& scope, std::function<void(bool isDown)> handler) const;
  // A finger that went down on any pressable widget has slid onto this one.
  void AddDragOver(Scope& scope, std::function<void()> handler) const;
  // The widget follows a finger that went down on it once the finger has moved further than a tap
  // may: `handler` hears true then, and false when the finger lets go. A drag is no tap.
  void AddDragEvent(Scope& scope, std::function<void(bool isStarting)> handler) const;
  void RemoveDragEvent() const;
  // Any signal of the prefab, such as an input's `edited` or a slider's `moved`.
  void On(const char* signal, Scope& scope, std::function<void()> handler) const;

  // Scroll areas and lists. An offset is how far the content has moved: right and down from 0.

  void ResetScroll() const;
  Vec2 ScrollOffset() const;
  void SetScrollOffset(Vec2 offset) const;
  Tween ScrollTo(double seconds, Vec2 offset) const;
  bool IsScrollViewBottomBound() const;
  void AddDragStartedEvent(Scope& scope, std::function<void()> handler) const;
  void AddStoppedMovingEvent(Scope& scope, std::function<void()> handler) const;
  // Of a RecycledList: `fill` draws the row at an index, for the rows in view now and whenever one
  // scrolls in. A row is reused, so it sets all that can differ. The scroll position stays.
  void SetRows(Scope& scope, std::size_t count,
               std::function<void(Node row, int index)> fill) const;
  void ClearRows() const;
  // Of a RecycledList: the row at `index` leaves, and the rows below it slide up into its place
  // over `seconds`. `fill` draws the rows of the shorter list of `count`, as for SetRows.
  void RemoveRow(Scope& scope, int index, std::size_t count,
                 std::function<void(Node row, int index)> fill, double seconds) const;
  // Of a Rows grid, for short lists: exactly `count` fresh rows, named `rowName` + 1, 2, ...
  std::vector<Node> MakeRows(std::size_t count) const;

  // For the host layer and the test harness.
  NodeState* state() const { return *this ? state_.get() : nullptr; }

 private:
  std::shared_ptr<NodeState> state_;
};

// Drops the remembered copy of the picture at the address, for one that the player has replaced.
void ForgetPicture(const std::string& address);

}  // namespace meja
