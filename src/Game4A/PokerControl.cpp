#include "Game4A/PokerControl.h"

#include <string>

namespace meja::game4a {

PokerControl::PokerControl(TableCtrl& table, Node layer) : TableControl(table), layer_(layer) {
  for (int place = 0; place < kMaxHands; ++place) {
    hands_[place] = std::make_unique<PokerHand>(layer_.Child("Poker_" + std::to_string(place)));
  }
}

void PokerControl::SetPokerCount(int) {}
void PokerControl::DealHandCards(int) {}
void PokerControl::DealSingleCards(const DealPokerPushMsg&) {}
void PokerControl::ThrowHandCards(const UserThrowPokerPushMsg&) {}
void PokerControl::Recycle() {}
void PokerControl::StopDealcard() {}
void PokerControl::OpenSelfHandCard() {}
void PokerControl::OpenAllHandCard(std::span<const int>) {}
void PokerControl::Release() {}

}  // namespace meja::game4a
