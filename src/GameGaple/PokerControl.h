// The tiles of the Gaple table: the 28 of the set, the four hands, the face-down heap and the deal,
// the chain that the players build, and the player's drags and taps that lay a tile. The chain
// moves on the server's confirmations; only the player's own tile goes at once, and is taken back
// when the confirmation says otherwise.
#pragma once

#include <array>
#include <memory>

#include "GameGaple/ChainLayout.h"
#include "GameGaple/PokerHand.h"

namespace meja::gaple {

// A lay or a pass that the server confirms, as the table reads it from the push.
struct ConfirmedLay {
  int seatId = -1;  // The server seat.
  int code = -1;    // Negative for a pass.
  int place = 0;
};

class PokerControl final : public TableControl, public TilePlay {
 public:
  static constexpr int kMaxPokers = 28;
  static constexpr int kMaxHands = 4;
  static constexpr int kPerHands = 7;

  // `layer` is the tile layer; `placeOf` gives a server seat's screen place, and `sendLay` asks the
  // server to lay a tile at a place.
  PokerControl(TableCtrl& table, Node layer, std::function<std::optional<int>(int seatId)> placeOf,
               std::function<void(int code, int place)> sendLay);

  PokerHand& GetHandPoker(int place) { return *hands_[place]; }
  PokerHand& ownHand() { return *hands_[0]; }
  // The hand of a server seat, if it has a screen place.
  PokerHand* HandOfSeat(int seatId);
  // The next free tile, or none once all 28 are out.
  DominoTile* AllotPokerCard();
  bool dealReady() const { return dealReady_; }
  const std::vector<DominoTile*>& tablePokers() const { return tablePokers_; }
  const ChainEnds& ends() const { return ends_; }
  Node goTable() const { return goTable_; }

  void ResetCardsHeap();
  // Seven tiles a seat, from the banker's seat on.
  void DealHandCards(int bankerSeat);
  // The tiles that the player may lay now; they wait for the end of a deal.
  void SetRecommends(std::vector<int> codes);
  // Rebuilds the chain at once from its lays, in the order that they were made.
  void SyncTableCards(const std::vector<ChainLay>& lays);
  void OnFollowCard(const ConfirmedLay& lay);
  void Recycle();

  // TilePlay: the player's own tiles.
  void DoDragCard(DominoTile& tile) override;
  void DoDropCard(DominoTile& tile) override;
  void DoClickUpCard(DominoTile& tile) override;
  void DoClickDealCard(DominoTile& tile) override;

 private:
  void OnClose() override;
  Task Deal(int bankerSeat);
  void SetFirstPoker(DominoTile& tile, PokerHand* hand);
  // Where the tile goes at that end, remembered as what the end becomes once confirmed.
  Follow FindFollowData(const DominoTile& tile, int place);
  void ConfirmEnd(int place);
  void ShowMarker(Node marker, const Placement& at);
  void ResetDrag();
  void UpdateTable();
  // Lays the tile under placement from the own hand.
  void LayOwn(DominoTile& tile, const std::optional<Follow>& at);
  void DealAt(DominoTile& tile, Vec2 at);
  void OnClickDealCard(int place);
  void TakeBackOwnLay();

  std::function<std::optional<int>(int)> placeOf_;
  std::function<void(int, int)> sendLay_;
  Node layer_;
  Node goTable_;
  Node goHead_;
  Node goTail_;
  TileDepths depths_;
  std::vector<std::unique_ptr<DominoTile>> pokerCards_;
  std::array<std::unique_ptr<PokerHand>, kMaxHands> hands_;
  std::vector<DominoTile*> tablePokers_;
  ChainEnds ends_;
  std::array<std::optional<ChainEnd>, 2> pendingEnds_;  // Head, tail.
  std::optional<Follow> headNext_;
  std::optional<Follow> tailNext_;
  DominoTile* dragPoker_ = nullptr;
  int dragPlace_ = 0;  // Where the player laid it: 0 not yet, else the place that was sent.
  int dealIndex_ = 0;
  bool dealReady_ = false;
  std::optional<std::vector<int>> pendingRecommend_;
  Scope dealing_{scope()};
};

}  // namespace meja::gaple
