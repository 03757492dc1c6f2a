/*
 * Animates the banker's mark, the timed notice and the match opening. Each has its own guard
 * against overlap: the mark and the widgets stop their old tweens, the notice clears its timer,
 * and the opening restarts its task.
 */
#include "GameBase/Betting/RoomControl.h"

#include "Common/EventMessage.h"
#include "GameBase/Seats/RingSeats.h"

namespace meja {
namespace {

constexpr double kBankerSeconds = 0.3;
constexpr double kFadeSeconds = 0.3;
constexpr double kNoticeSeconds = 3;
constexpr double kTitleStartScale = 3;
constexpr double kTitleSeconds = 0.1;
constexpr double kGlowSeconds = 0.15;
constexpr double kTitleStaySeconds = 1.5;

void Appear(Node widget, double fromScale, double seconds) {
  // An old fade still running would work against the values set below.
  widget.KillTweens();
  widget.SetScale(fromScale);
  widget.SetAlpha(0);
  widget.SetActive(true);
  widget.Scale(seconds, 1);
  widget.Alpha(seconds, 1);
}

}  // namespace

RoomControl::RoomControl(TableCtrl& table, Node layer, Node matchLayer, const RingSeats& seats)
    : TableControl(table),
      seats_(seats),
      banker_(layer.Child("Banker")),
      matchStart_(matchLayer.Child("MatchStart")),
      glow_(matchLayer.Child("EffYellow")),
      notice_(matchLayer.Child("LbPrompt")) {
  // The seat's place may have changed, so the mark is sent to it again.
  Bus().Listen(scope(), EventMessage::Seat_MoveEnd, [this] { SetBanker(bankerId_); });
}

void RoomControl::SetBanker(int seatId) {
  // Stored even when no such seat is found, so that the next Seat_MoveEnd tries again. Until then
  // the mark stays where it is.
  bankerId_ = seatId;
  const RingSeat* seat = seats_.GetPlayerSeat(seatId);
  if (!seat) return;
  banker_.KillTweens();
  banker_.MoveWorld(kBankerSeconds, seat->GetBankerPosition());
}

void RoomControl::ShowRise(std::string_view notice) {
  notice_.SetLabel(notice);
  Appear(notice_, 1, kFadeSeconds);
  // Without this, a notice shown 2 seconds after another would vanish after 1.
  showingNotice_.Clear();
  showingNotice_.After(kNoticeSeconds, [this] { notice_.SetActive(false); });
}

void RoomControl::StartMatch() { flashing_.Restart(FlashMatchStart()); }

Task RoomControl::FlashMatchStart() {
  Appear(matchStart_, kTitleStartScale, kTitleSeconds);
  Appear(glow_, 0, kGlowSeconds);
  co_await Seconds(kTitleSeconds);
  matchStart_.PlayAnimation("flowLight");
  // The waits add up from the start: the title lands at 0.1 s, the glow peaks at 0.15 s and the
  // title begins to fade at 1.65 s. kGlowSeconds must therefore not be below kTitleSeconds.
  co_await Seconds(kGlowSeconds - kTitleSeconds);
  glow_.Alpha(kGlowSeconds, 0);
  co_await Seconds(kTitleStaySeconds);
  co_await matchStart_.Alpha(kFadeSeconds, 0);
  matchStart_.SetActive(false);
  glow_.SetActive(false);
}

}  // namespace meja
