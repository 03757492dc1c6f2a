// The word by which a payment scene chooses its prompt or its goods.
#pragma once

#include <string_view>

#include "Common/PaymentScene.h"

namespace meja {

// The last capital of the scene's text that small letters follow, with those letters: "Bet" of
// "Fastpay99HBet". Empty when there is none.
inline std::string_view SceneWord(PaymentScene scene) {
  constexpr std::string_view kSmall = "abcdefghijklmnopqrstuvwxyz";
  const std::string_view tag = SceneTag(scene);
  const std::string_view head = tag.substr(0, tag.find_last_of(kSmall) + 1);
  const std::size_t capital = head.find_last_not_of(kSmall);
  return capital == head.npos ? std::string_view() : head.substr(capital);
}

}  // namespace meja
