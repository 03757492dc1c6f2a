/*
 * Splits the handling of a claim's answer in two: the credit is bound to the player who claimed,
 * the display to its dialog.
 */
#include "Controller/Dialog/Promotions/GoldClaim.h"

#include "Common/EventMessage.h"
#include "Http/Answer.h"
#include "Http/ForThisPlayer.h"

namespace meja {

std::function<void(const Json&)> CreditThen(Callback<const Json&> show) {
  const auto credit = ForThisPlayer([](const Json& answer) {
    Player().UpdateMoney(answer["money"]);
    Bus().Publish(EventMessage::Update_Player);
  });
  return [credit, show](const Json& answer) {
    // Credited first, so that show already finds the new gold.
    if (IsOk(answer)) credit(answer);
    show(answer);
  };
}

}  // namespace meja
