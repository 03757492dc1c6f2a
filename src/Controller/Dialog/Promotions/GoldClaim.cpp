#include "Controller/Dialog/Promotions/GoldClaim.h"

#include "Common/EventMessage.h"
#include "Http/Answer.h"
#include "Http/Data/GamePlayer.h"

namespace meja {

std::function<void(const Json&)> CreditThen(Callback<const Json&> show) {
  return [show, claimant = Player().playerId](const Json& answer) {
    if (IsOk(answer) && Player().playerId == claimant) {
      Player().UpdateMoney(answer["money"]);
      Bus().Publish(EventMessage::Update_Player);
    }
    show(answer);
  };
}

}  // namespace meja
