/*
 * Runs the adjust phase from the server's begin push to the confirmations. The own countdown ends
 * in Confirm, by the button or by running out, which closes the panel and sends the affirmation.
 * The server's push then marks the seat and, for the own one, closes panel and prompts again.
 */
#include "Game99/AdjustControl.h"

#include "Common/SoundName.h"
#include "Game99/PokerHand.h"
#include "Host/Scene/SoundManager.h"
#include "Net/Proto/RoomServer99.pb.h"

namespace meja::game99 {

AdjustControl::AdjustControl(TableCtrl& table, Node panel, const SeatControl& seats,
                             PokerHand& ownHand)
    : TableControl(table), panel_(panel), seats_(seats), ownHand_(ownHand) {
  panel.Child("BtnSure").AddClick(scope(), [this] { Confirm(); });
  table.AddListener<SomeOneAffirmPointPushMsg>(
      SERVER_MSG99_SOMEONE_AFFIRM_PT,
      [this](const auto& push) { SomeoneAffirmPoint(push.uid(), push.seat_id()); });
}

void AdjustControl::BeginAdjustPoint(int seatId, double seconds) {
  SeatPlace* seat = seats_.At(seatId);
  if (!seat || !seat->HasPlayer()) return;
  seat->BeginAdjustPoint();
  // Other players' seats get only their mark; panel and prompts are for the own hand.
  if (!seat->IsSelf()) return;
  BeginCountDown(seconds);
  ownHand_.StartPromptChange();
}

void AdjustControl::BeginCountDown(double seconds) {
  panel_.SetActive(true);
  countdown_.Start(seconds, [this] { Confirm(); });
}

void AdjustControl::CloseCountDown() {
  panel_.SetActive(false);
  countdown_.Stop();
}

void AdjustControl::Confirm() {
  soundMgr().PlayEffect(SoundName::Touch);
  // The countdown stops here, so that it cannot run out after a click and confirm twice.
  CloseCountDown();
  ownHand_.StopPrompts();
  Net().Send(CLIENT_MSG99_AFFIRM_PT);
}

void AdjustControl::SomeoneAffirmPoint(int64_t playerId, int seatId) {
  SeatPlace* seat = seats_.Holding(seatId, playerId);
  if (!seat) return;
  seat->AffirmPoint();
  if (!seat->IsSelf()) return;
  CloseCountDown();
  ownHand_.StopPrompts();
}

}  // namespace meja::game99
