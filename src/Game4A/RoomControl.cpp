/*
 * Adds the card-compare table's own displays to the kit's turn room: the heap's count goes out
 * through a callback, and four marks play beside the seats. Setters do their own part here and
 * leave the rest to TurnRoomControl. Seats are asked for at each call through `seats_`, so nothing
 * here holds a seat between calls. A mark that is played hides itself when its tween ends, and a
 * reset cuts that short.
 */
#include "Game4A/RoomControl.h"

#include "Common/Amount.h"
#include "Common/SoundName.h"
#include "GameBase/TurnTable/SeatControl.h"
#include "Host/Scene/SoundManager.h"

namespace meja::game4a {
namespace {

constexpr TurnRoomRules kRoom{.waitPanel = WaitPanel::AfterSync,
                              .waitAfterSyncAt = Vec2{0, -248},
                              .hasBetweenGames = false,
                              .hasStartEffect = false,
                              .hasPassEffect = false,
                              .hasEndTypes = false};

// By screen seat, 0 the player's own: a link or comparison beside the seat's cards, and the
// result nearer its face.
constexpr Vec2 kBesideCards[] = {{0, -60}, {-270, -10}, {-270, 150}, {270, 150}, {270, -10}};
constexpr Vec2 kResultAt[] = {{0, -60}, {-220, -60}, {-220, 100}, {220, 100}, {220, -60}};

}  // namespace

// The base copies `seats` before the member moves from it; bases are initialised first, so the
// base never gets an emptied function.
RoomControl::RoomControl(TableCtrl& table, Node layer, std::function<meja::SeatControl*()> seats,
                         std::function<void(int count)> setPokerCount)
    : TurnRoomControl(table, layer, kRoom, seats),
      seats_(std::move(seats)),
      setPokerCount_(std::move(setPokerCount)),
      link_(layer, "MarkLink", scope()),
      compare_(layer, "MarkCompare", scope()),
      winner_(layer, "MarkWinner", scope()),
      loser_(layer, "MarkLoser", scope()) {
  Reset();
}

void RoomControl::SetRoomConfig(const RoomConfig& config) {
  TurnRoomControl::SetRoomConfig(config.room_id(), Amount(config.room_ante()));
}

void RoomControl::SetRoomInfo(const RoomInfo& info, bool isSync) {
  state_ = info.room_status();
  TurnRoomControl::SetRoomInfo(info.bank_seatid(), isSync);
  if (setPokerCount_) setPokerCount_(info.table_poker());
}

// The one test for a usable seat: callers need not tell a missing seat control from a wrong id or
// an empty seat.
const meja::SeatPlace* RoomControl::PlayerAt(int seatId) const {
  const meja::SeatPlace* seat = seats() ? seats()->GetPlayerSeat(seatId) : nullptr;
  return seat && seat->HasPlayer() ? seat : nullptr;
}

void RoomControl::SetAlarmClock(int seatId, double seconds) {
  if (PlayerAt(seatId)) TurnRoomControl::SetAlarmClock(seatId, seconds);
}

void RoomControl::ShowEffect(int seatId, Mark kind) {
  const meja::SeatPlace* seat = PlayerAt(seatId);
  const int place = seat ? seat->index() : -1;
  // The index is the screen seat, not the server's seat id. Both place tables have five entries,
  // so this one check covers either: 4 passes, 5 and -1 stop here.
  if (place < 0 || place >= static_cast<int>(std::size(kResultAt))) return;
  switch (kind) {
    case Mark::Link:
      link_.node.Child("StarEffect").PlayFrame();
      Play(link_, kBesideCards[place]);
      return soundMgr().PlayEffect(SoundName::CallCards4K);
    case Mark::Compare:
      compare_.node.Child("StarEffect").PlayParticle();
      Play(compare_, kBesideCards[place]);
      return soundMgr().PlayEffect(SoundName::KaiPai4K);
    case Mark::Result: {
      // The seat must already hold its settlement when this runs. A change of 0 counts as lost.
      const bool won = seat->curAddMoney() > 0;
      MarkView& mark = won ? winner_ : loser_;
      mark.node.Child("StarEffect").PlayParticle();
      Play(mark, kResultAt[place]);
      return soundMgr().PlayEffect(won ? SoundName::RstWin4K : SoundName::RstLose4K);
    }
  }
}

void RoomControl::Play(MarkView& mark, Vec2 place) {
  // The old tween's end goes first, or it could hide the mark that is just starting again.
  mark.shown.Clear();
  mark.node.StopTween();
  mark.node.SetLocalPosition(place);
  mark.node.SetScale(1);
  mark.node.PlayTween().Then(mark.shown, [node = mark.node] { node.SetActive(false); });
}

void RoomControl::Hide(MarkView& mark) {
  mark.shown.Clear();
  mark.node.StopTween();
  mark.node.SetActive(false);
}

void RoomControl::Reset() {
  TurnRoomControl::Reset();
  for (MarkView* mark : {&link_, &compare_, &winner_, &loser_}) Hide(*mark);
}

}  // namespace meja::game4a
