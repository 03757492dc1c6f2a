// The five hands of a banker hall: the banker's and one for each bet area. They are dealt face
// down, laid out again at a table sync, and opened one after the other at the result with their
// points or special type. Each hall says how its own tiles or cards lie and what a badge reads.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "GameBase/TableControl.h"
#include "View/GameBase/BankerHall/HallHandView.h"

namespace meja {

inline constexpr int kUnknownHandType = -1;
inline constexpr int kNoPieceCode = -1;
inline constexpr int kHallHands = 5;
// The special hands of either hall are numbered from here on.
inline constexpr int kFirstSpecialHand = 11;

// The picture of a special hand from a hall's list; empty for any other type.
constexpr std::string_view SpecialSpriteOf(std::span<const std::string_view> sprites, int type) {
  // A type from the server may be anything; it is compared before it is shifted.
  if (type < kFirstSpecialHand || type - kFirstSpecialHand >= std::ssize(sprites)) return {};
  return sprites[type - kFirstSpecialHand];
}

// One hand as the server gives it: its codes in hand order and its type.
struct HandRecord {
  std::vector<int> codes;
  int type = kUnknownHandType;

  // From either hall's `PokerInfo`.
  template <class PokerInfo>
  static HandRecord From(const PokerInfo& info) {
    return {{info.poker_data().begin(), info.poker_data().end()}, info.poker_type()};
  }
};

// What the opening of the hands reads of a result.
struct HandsResult {
  std::vector<HandRecord> hands;  // The banker's first.
  int areaRecords = 0;            // How many areas the result gives a record, from area 1 on.
  std::vector<int> winFlags;      // Of areas 1 to 4; 1 is a win.

  // From either hall's result, whose fields are named alike.
  template <class Lottery>
  static HandsResult From(const Lottery& lottery) {
    HandsResult result{.areaRecords = lottery.winarea_info_size()};
    for (const auto& info : lottery.poker_info()) result.hands.push_back(HandRecord::From(info));
    const auto& flags = lottery.lottery_his().result();
    result.winFlags.assign(flags.begin(), flags.end());
    return result;
  }
};

// What the hands ask of the hall.
struct HallHandHooks {
  std::function<bool()> isBankerMyself;
  // The player's result line of an area, once its hand shows its badge.
  std::function<void(int area)> showAreaResult;
};

class HallHand {
 public:
  HallHand(TableControl& owner, Node node, const HallHandHooks& hooks);
  virtual ~HallHand() = default;
  HallHand(const HallHand&) = delete;
  HallHand& operator=(const HallHand&) = delete;

  bool IsBanker() const { return number_ == 0; }
  // 0 for the banker's, else the area's.
  int number() const { return number_; }
  int pokerType() const { return type_; }
  const HallHandView& view() const { return view_; }

  // Piece `index`, from 1, comes from the heap, a point of the world.
  virtual void DealCard(int index, Vec2 heap) = 0;
  // Every piece face down in its place, and the badge that tells nothing yet.
  void SyncPokerCards();
  // Turns the pieces up with the record's codes. Nothing without a record.
  void OpenPokerCards(const std::optional<HandRecord>& record, bool hasArea,
                      std::optional<int> winFlag);
  void SetPokerType();
  void Release();

 protected:
  virtual int Size() const = 0;
  virtual int Held() const = 0;
  // Makes piece `index` where it is missing and lays it face down in its place with a code.
  virtual void LayClosed(int index, int code) = 0;
  virtual bool HasCode(int index) const = 0;
  // Turns piece `index` edge-on, shows its face and turns it back.
  virtual Task Flip(int index) = 0;
  virtual void ReleasePieces() = 0;

  virtual std::string ScoreText() const = 0;
  // Whether the banker's badge takes the win style.
  virtual bool BankerShowsWin() const = 0;
  // Empty for a type without its own picture.
  virtual std::string_view SpecialSprite() const = 0;
  virtual void PlaySpecial() = 0;

  TableControl& owner_;
  const HallHandView view_;
  Scope motion_{owner_.scope()};
  // The badge's own animations.
  Scope effects_{owner_.scope()};

 private:
  Task FlipAll();
  Task FlipOne(int index);

  const HallHandHooks& hooks_;
  const int number_;
  int type_ = kUnknownHandType;
  bool hasArea_ = false;
  std::optional<int> winFlag_;
};

using HandMaker =
    std::function<std::unique_ptr<HallHand>(TableControl&, Node, const HallHandHooks&)>;

// The hall's hand set: a hand for each child of the layer's "PokerMark", and the heap they come
// from.
class HallHands : public TableControl {
 public:
  HallHands(TableCtrl& table, Node layer, int pieces, HandMaker make, HallHandHooks hooks);

  int HandCount() const { return static_cast<int>(hands_.size()); }
  HallHand& hand(int number) const { return *hands_.at(number); }
  Vec2 GetHeapPosition() const { return heap_.Position(); }

  // A piece at a time, hand 0 to 4, then the next piece.
  void DealHandCards();
  // Face-down hands for as many entries as the sync gives.
  void SyncAllCards(int hands);
  // A hand each 1.4 seconds. `perHand` hears each hand's number once it is open, `done` the end.
  void OpenAllCards(HandsResult result, std::function<void(int hand)> perHand,
                    std::function<void()> done);
  // Opens one hand with its entries of the result, for a hall that keeps the time itself.
  void OpenHand(int number, const HandsResult& result);
  // Stops dealing and opening, and takes every piece off the table.
  void Release();

 private:
  void OnClose() override { Release(); }
  Task Deal();
  Task Open(HandsResult result, std::function<void(int)> perHand, std::function<void()> done);

  const int pieces_;
  const HallHandHooks hooks_;
  const Node heap_;
  std::vector<std::unique_ptr<HallHand>> hands_;
  Scope dealing_{scope()};
  Scope opening_{scope()};
};

}  // namespace meja
