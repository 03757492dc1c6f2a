// A TableTest that can read a hold'em table's cards and pots off the screen.
#pragma once

#include <algorithm>

#include "Common/Functions.h"
#include "Controller/GameCtrl.h"
#include "Http/Data/GamePlayer.h"
#include "Net/Proto/RoomServerPoker.pb.h"
#include "Support/TableTest.h"
#include "standin/Tables/HoldemHands.h"

namespace meja::poker {

using standin::Cards;

class HoldemTest : public TableTest {
 protected:
  // The shown cards from left to right, as "Ah ?? (7c)": face up, face down, covered.
  std::string CardsOf(std::string_view holder) {
    std::vector<Node> cards = Widget(holder).Children();
    std::erase_if(cards, [](Node card) { return card.Name() != "PlayingCard" || !card.IsShown(); });
    std::ranges::stable_sort(cards, {}, [](Node card) { return card.Position().x; });
    std::string text;
    for (const Node& card : cards) {
      std::string name = "??";
      if (card.Get("faceUp").Bool()) {
        name = {"..23456789TJQKA"[card.Get("rank").Int()], ".hscd"[card.Get("suit").Int()]};
      }
      text += (text.empty() ? "" : " ") + (card.Child("Mask").IsActive() ? "(" + name + ")" : name);
    }
    return text;
  }
  std::string Board() { return CardsOf("PokerPublic"); }
  std::string HandAt(int place) { return CardsOf(Format("Poker_%d", place)); }

  // The amounts of the shown badges, main pot first.
  std::string Pots() {
    std::string text;
    for (int number = 1; number <= 8; ++number) {
      const std::string label = Format("Pond_%d/Money", number);
      if (IsShown(label)) text += (text.empty() ? "" : " ") + Label(label);
    }
    return text;
  }

  std::size_t FlyingChips() { return Widget("ChipsLayer").Children().size(); }

  // The path of a part of the seat that the scene made at this place.
  static std::string Seat(int place, std::string_view part) {
    return Format("PlayerSeat_%d/%s", place, part);
  }
  std::string NameLine(int place) { return Widget(Seat(place, "PlayerName")).Label(); }
  std::string Carry(int place) { return Label(Seat(place, "ChipsCarry/LbChips")); }
};

}  // namespace meja::poker
