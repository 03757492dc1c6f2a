/*
 * Keeps the seats of a turn table in screen order and routes the server's messages to them through
 * offset_. A push names a server seat, GetPlayerSeat turns that into a screen place or null, and
 * the SeatPlace there takes the record and draws it. SyncSeatPlayers turns the seats towards the
 * player and, unless the self seat is fixed, sets self_; his standing up lets it go. A tap on an
 * empty seat merely sends a request and leaves self_ as it is.
 */
#include "GameBase/TurnTable/SeatControl.h"

#include <algorithm>

#include "Common/EventMessage.h"
#include "Controller/GameCtrl.h"
#include "Controller/MessageBox.h"
#include "Host/Runtime/EventBus.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Net/GameServerCmd.h"
#include "Net/Network.h"
#include "Net/Proto/GlobalProtobuf.pb.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"

namespace meja {
namespace {

constexpr std::string_view kAnotherRoom = "老板,您的金币不足,建议您更换适合的场次玩牌哦";

}  // namespace

SeatControl::SeatControl(TableCtrl& table, Node layer, TurnSeatRules rules,
                         std::function<TurnHand*(int place)> handAt, SeatMaker makeSeat)
    : SeatSet(table), table_(table), layer_(layer), rules_(rules), offset_(rules.seatCount) {
  const TurnSeatsLayerView view{layer};
  for (int place = 0; place < offset_.count(); ++place) {
    const Node widget = view.Seat(place);
    auto& seat = seats_.emplace_back(makeSeat ? makeSeat(*this, widget, place)
                                              : std::make_unique<SeatPlace>(*this, widget, place));
    // Where no hand is given, the seat goes on using the default hand it owns.
    if (TurnHand* hand = handAt ? handAt(place) : nullptr) seat->BindHandPoker(*hand);
  }
  // A fixed self seat is set before anyone sits in it, so a non-null self_ doesn't prove that the
  // player is seated; IsSelf has to be asked as well.
  if (rules_.selfSeatFixed) self_ = seats_.front().get();
  Bus().Listen(scope(), EventMessage::Update_Player, [this] { UpdateSelf(); });
}

void SeatControl::KeepOffsetIn(SeatOffset& kept) {
  // An offset for another number of seats is refused, since its places might not exist in seats_.
  if (!rules_.keepsOffset || kept.count() != offset_.count()) return;
  kept_ = &kept;
  offset_ = kept;
}

SeatPlace* SeatControl::GetPlayerSeat(int seatId) const {
  const auto place = offset_.PlaceOf(seatId);
  return place ? seats_[*place].get() : nullptr;
}

SeatPlace* SeatControl::GetSelfSeat() const { return self_; }

std::vector<TableSeat*> SeatControl::GetAllNoNilSeat() const {
  std::vector<TableSeat*> taken;
  for (const auto& seat : seats_) {
    if (seat->HasPlayer()) taken.push_back(seat.get());
  }
  return taken;
}

bool SeatControl::IsFreeToLeave() const {
  // A fixed self seat that the player doesn't hold must not keep him at the table, hence the
  // IsSelf test before IsPlaying.
  return !self_ || !self_->IsSelf() || !self_->IsPlaying();
}

void SeatControl::SyncSeatPlayers(std::span<const SeatRecord> players) {
  // The player's own record counts as listed only if its seat id has a place; otherwise he is
  // treated as a watcher.
  const auto own = std::ranges::find_if(players, [this](const SeatRecord& record) {
    return record.playerId == Player().playerId && offset_.PlaceOf(record.seatId);
  });
  const bool listed = own != players.end();
  // Where the rules keep the offset, a sync that doesn't list the player leaves the seats turned
  // as they were. This must come before the loop below, which finds its seats through the new
  // offset.
  if (listed || !rules_.keepsOffset) {
    offset_.TurnTo(listed ? std::optional(own->seatId) : std::nullopt);
  }
  if (kept_) *kept_ = offset_;
  if (!rules_.selfSeatFixed) self_ = listed ? seats_.front().get() : nullptr;
  for (const SeatRecord& record : players) {
    SeatPlace* seat = GetPlayerSeat(record.seatId);
    if (!seat || record.playerId <= 0) continue;
    seat->SetPlayerInfo(record);
    // Follows SetPlayerInfo, which has by then handed the hand any cards in the record.
    seat->handPoker().SyncHandCard();
  }
  if (listed) {
    if (rules_.sitdownAnim) At(0).PlaySitdownAnim();
    At(0).PlayVIPEntryAnimation();
  }
  SetSeatsActive();
}

void SeatControl::UpdateSeatPlayers(std::span<const SeatRecord> players) {
  for (const SeatRecord& record : players) {
    SeatPlace* seat = GetPlayerSeat(record.seatId);
    if (!seat || record.playerId <= 0) continue;
    // The start state goes in first, so that a status in the record itself overrides it and the
    // seat is drawn with the final one.
    if (rules_.startState != SeatState::Unknown) seat->SetStatus(rules_.startState);
    seat->SetPlayerInfo(record);
  }
}

void SeatControl::UpdateSeatBaseInfo(const SeatRecord& record) {
  SeatPlace* seat = GetPlayerSeat(record.seatId);
  // News of one who has left the seat must not draw him on the one who sits there now.
  if (!seat || record.playerId <= 0 || !Holds(record.seatId, record.playerId)) return;
  // The player's card and money; his tiles and experience come with the game's own messages.
  SeatRecord info = record;
  // An absent field makes SetPlayerInfo keep what the seat has, so clearing these protects the
  // running game's cards and experience.
  info.cards.reset();
  info.exp.reset();
  seat->SetPlayerInfo(info);
}

void SeatControl::UpdatePlayer(int64_t playerId, int seatId, SeatMoney money) {
  SeatPlace* seat = GetPlayerSeat(seatId);
  if (!seat || !money.playerMoney || !Holds(seatId, playerId)) return;
  seat->SetPlayerInfo({.playerId = playerId, .seatId = seatId, .playerMoney = money.playerMoney});
}

void SeatControl::AccountSeatPlayers(std::span<const SeatRecord> players) {
  for (const SeatRecord& record : players) {
    SeatPlace* seat = GetPlayerSeat(record.seatId);
    if (!seat || record.playerId <= 0) continue;
    // The record stores the money changes that UpdateGameInfo reads next. Where the rules hold the
    // balance back, PlayAccountEffect writes it later.
    seat->SetPlayerInfo(record, rules_.accountWritesBalance);
    seat->UpdateGameInfo();
  }
}

void SeatControl::PlayAccountEffect(std::span<const SeatRecord> players) {
  for (const SeatRecord& record : players) PlayAccountEffect(record);
}

void SeatControl::PlayAccountEffect(const SeatRecord& record) {
  SeatPlace* seat = GetPlayerSeat(record.seatId);
  if (!seat || !seat->HasPlayer()) return;
  // The chips fly a while: one who has taken the seat since has won nothing.
  if (record.playerId > 0 && !Holds(record.seatId, record.playerId)) return;
  seat->PlayMoneyEffect();
}

void SeatControl::SetPlayerSitDown(const SeatRecord& record) {
  SeatPlace* seat = GetPlayerSeat(record.seatId);
  if (!seat || record.playerId <= 0) return;
  seat->SetPlayerInfo(record);
  seat->PlayVIPEntryAnimation();
}

void SeatControl::SetPlayerStandUp(int64_t playerId, int seatId, int reason) {
  SeatPlace* seat = GetPlayerSeat(seatId);
  // A late stand-up must not clear the player who has taken the seat since.
  if (!seat || (playerId > 0 && seat->player().playerId != playerId)) return;
  // A playerId of 0 or less skips the check above, so the seat is emptied whoever holds it.
  seat->ClearPlayer();
  // self_ has to go before SetSeatsActive, which reads it to decide whether empty seats are
  // offered.
  if (!rules_.selfSeatFixed && playerId == Player().playerId) {
    self_ = nullptr;
    if (reason == ERROR_LESS_MONEY_STANDUP) OfferAnotherRoom();
  }
  SetSeatsActive();
}

// Enough for the bankrupt line: a room that suits the money; below it, the quick pay.
void SeatControl::OfferAnotherRoom() {
  if (!Config().CheckMoneyEnough(Config().bankruptMoney, rules_.bankruptScene)) return;
  BoxArgs box;
  box.message = _txt(kAnotherRoom);
  box.strLeft = _txt("取消");
  box.strRight = _txt("换场");
  Boxes().CreateCustomConfirm(box, {}, {scope(), [] { Games().ChangeTable(); }});
}

void SeatControl::SetSeatsActive() {
  // Only where a tap can seat him is an empty seat a place to sit.
  const bool offersSeats = GetSelfSeat() == nullptr && rules_.sendSitDown;
  // Occupied seats ignore this call, so it is enough to pass the same flag to the whole set.
  for (const auto& seat : seats_) seat->SetVisible(offersSeats);
}

void SeatControl::OnEmptySeatClick(int place) {
  if (!rules_.sendSitDown) return;
  if (!Config().CheckMoneyEnough(Config().minCarry, rules_.sitDownScene)) return;
  const auto seatId = offset_.SeatAt(place);
  // One who already has a self seat sends nothing, nor does a place without a server id.
  if (GetSelfSeat() || !seatId) return;
  rules_.sendSitDown(*seatId);
}

void SeatControl::PlayMoneyEffect(int seatId, int64_t amount) {
  SeatPlace* seat = GetPlayerSeat(seatId);
  if (seat && seat->HasPlayer()) seat->PlayMoneyEffect(amount);
}

void SeatControl::RoundOperate(int seatId) {
  if (SeatPlace* seat = GetPlayerSeat(seatId)) seat->RoundOperate();
}

void SeatControl::RoundToSeat(int seatId, double seconds) {
  // Runs before the lookup, so the last turn's ring stops even when seatId names no seat or an
  // empty one. It also removes money labels and winner effects still showing.
  Reset();
  SeatPlace* seat = GetPlayerSeat(seatId);
  if (seat && seat->HasPlayer()) seat->DoRoundOperate(seconds);
}

void SeatControl::UpdateSocreToEnd() {
  if (!layer_) return;
  for (const auto& seat : seats_) {
    if (seat->HasPlayer()) seat->UpdateScore(/*isEnd=*/true);
  }
}

void SeatControl::Reset() {
  if (!layer_) return;
  for (const auto& seat : seats_) seat->Reset();
}

void SeatControl::ResetSeats() {
  for (const auto& seat : seats_) seat->ClearPlayer();
}

void SeatControl::UpdateSelf() {
  SeatPlace* self = GetSelfSeat();
  // A fixed self seat may be empty or held by another, and the player's money must not be written
  // there.
  if (!self || !self->IsSelf()) return;
  self->SetPlayerInfo({.playerId = self->player().playerId,
                       .seatId = self->player().seatId,
                       .playerMoney = Player().money});
  // The server hears of a VIP rise until its own push brings the seat the new level.
  if (Player().vipLv <= self->vipLv()) return;
  // With the player at level 3 and the seat still at 2, every update sends the report again; once
  // the seat has 3, the return above stops it.
  ModifyUserInfoRepMsg report;
  report.set_user_info(Player().ToString());
  Net().Send(GameServerCmd::User_InfoModify_Rep, report);
}

void SeatControl::OnClose() {
  // The box is withdrawn by its message, so this must be the same text that OfferAnotherRoom
  // shows.
  Boxes().Withdraw(_txt(kAnotherRoom));
  for (const auto& seat : seats_) seat->OnClose();
  self_ = nullptr;
  kept_ = nullptr;
  // Resets the set's own copy; the offset stored at the last sync stays in the table's keeping.
  offset_.Reset();
}

}  // namespace meja
