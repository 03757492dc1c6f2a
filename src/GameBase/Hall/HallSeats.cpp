/*
 * Finds the seat for each of the hall's records and tracks where the player is. mySeatId_ is the
 * shared state: the self seat, the banker check and the empty seats on show all follow from it, so
 * each change of it is followed by SetNilSeatsActive. TakeSeat compares against the old value and
 * therefore runs before a new id is stored. Results come in two steps: SetUpdatePlayer with a
 * delay stores the money, and PlayAnimAndUpdateView shows it when the chips land.
 */
#include "GameBase/Hall/HallSeats.h"

#include <algorithm>
#include <cstdint>

#include "Common/EventMessage.h"
#include "Host/Runtime/EventBus.h"
#include "Http/Data/GamePlayer.h"

namespace meja {
namespace {

constexpr double kNudgeSeconds = 0.1;
constexpr double kNudgeShare = 0.03;

}  // namespace

// noSeat_ is built from layer_ and rules_, so those two must stay declared before it in the class.
HallSeats::HallSeats(TableCtrl& table, Node layer, const HallSeatRules& rules)
    : SeatSet(table),
      rules_(rules),
      layer_{layer},
      noSeat_(*this, layer_.noSeatUsers, layer.Parent(), rules_),
      mySeatId_(rules.tableSeats) {
  // The loop includes tableSeats itself: with 7 seats, ids 0 to 6 stand at the table and 7 becomes
  // the panel. ownInfo() relies on the panel being the last one added.
  for (int seatId = 0; seatId <= rules_.tableSeats; ++seatId) {
    using Role = HallSeat::Role;
    const Role role = seatId == PanelId()                   ? Role::OwnInfo
                      : seatId == 0 && rules_.hasBankerSeat ? Role::Banker
                                                            : Role::Player;
    seats_.push_back(std::make_unique<HallSeat>(*this, layer_.Seat(seatId), seatId, role));
  }
  layer_.bankerInfo.SetActive(false);
  Bus().Listen(scope(), EventMessage::Update_Player, [this] { UpdateSelf(); });
}

HallSeat* HallSeats::GetPlayerSeat(int seatId) const {
  return seatId >= 0 && seatId <= PanelId() ? seats_[seatId].get() : nullptr;
}

HallSeat* HallSeats::TableSeatAt(int seatId) const {
  return seatId >= 0 && seatId < PanelId() ? seats_[seatId].get() : nullptr;
}

HallSeat* HallSeats::GetSelfSeat() const { return GetPlayerSeat(mySeatId_); }

// A table id gives its seat whoever sits there, so a caller that means one player must compare the
// id itself. -1 and the panel's id lead to the panel for the player alone, and to null for anyone
// else.
HallSeat* HallSeats::SeatFor(int seatId, int64_t playerId) const {
  if (HallSeat* seat = TableSeatAt(seatId)) return seat;
  const bool isPanel = seatId == kNoSeat || seatId == PanelId();
  return isPanel && playerId == Player().playerId ? &ownInfo() : nullptr;
}

std::vector<TableSeat*> HallSeats::GetAllNoNilSeat() const {
  std::vector<TableSeat*> taken;
  for (int seatId = 0; seatId < PanelId(); ++seatId) {
    if (seats_[seatId]->HoldsPlayer()) taken.push_back(seats_[seatId].get());
  }
  return taken;
}

Vec2 HallSeats::PositionOf(int seatId) const {
  if (const HallSeat* seat = GetPlayerSeat(seatId)) return seat->GetPosition();
  return seatId == kNoSeat ? noSeat_.button().Position() : Vec2{};
}

bool HallSeats::IsFreeToLeave() const { return !hooks_.isFreeToLeave || hooks_.isFreeToLeave(); }

void HallSeats::ResetSeats() {
  for (const auto& seat : seats_) seat->ClearPlayer();
}

void HallSeats::SetSeatPlayers(const HallSeatSync& sync) {
  ResetSeats();
  // Without this, TakeSeat would compare against the seat from before the sync and could take a
  // new occupant there for the player's own stand-up.
  mySeatId_ = PanelId();
  SeatRecord panel{.playerId = Player().playerId,
                   .seatId = kNoSeat,
                   .playerMoney = sync.ownMoney,
                   .publicInfo = Player().ToString(),
                   .exp = Player().exp};
  for (const SeatRecord& record : sync.players) {
    HallSeat* seat = TableSeatAt(record.seatId);
    if (!seat) continue;
    TakeSeat(*seat, record, /*isNewBanker=*/false);
    if (record.playerId == Player().playerId) {
      mySeatId_ = record.seatId;
      seat->PlayVIPEntryAnimation();
      if (rules_.panelFollowsOwnSeat) {
        panel.playerMoney = record.playerMoney.value_or(0);
        panel.exp = record.exp.value_or(Player().exp);
      }
    }
  }
  // These two read mySeatId_, so they wait until the loop has found the player's seat. The panel
  // is filled after the loop too, because his own record may replace its gold and experience.
  SetBankerInfo(sync.banker);
  SetNilSeatsActive();
  ownInfo().PlayerSitDown(panel, false);
  SetNoSeatCnt(sync.noSeatCount);
  noSeat_.ForgetUnanswered();
}

void HallSeats::StartRound(std::optional<BankerRounds> banker) {
  SetBankerInfo(banker);
  // Else a round sat out would report the gain of the last one.
  if (IsSeated()) GetSelfSeat()->ClearGain();
  ownInfo().ClearGain();
}

// Anyone but a banker with known rounds gets the label hidden and the chips unlocked. A maximum of
// 10 with index 3 leaves 7 rounds, and index 12 leaves 0. A negative maximum is raised to 0 first,
// since std::clamp needs its lower bound not above the upper one.
void HallSeats::SetBankerInfo(std::optional<BankerRounds> banker) {
  const bool isBanker = IsBankerMyself() && banker;
  layer_.bankerInfo.SetActive(isBanker);
  if (isBanker) {
    const int64_t most = std::max(banker->maxBanks, 0);
    const int64_t left = std::clamp(most - banker->bankerIndex, int64_t{0}, most);
    layer_.bankerInfo.SetLabel(Format(_txt("[f8de60]坐庄剩余[5cff41]%s[-]局[-]"), left));
  }
  if (hooks_.lockChips) hooks_.lockChips(isBanker);
}

void HallSeats::SetNilSeatsActive() {
  for (int seatId = 0; seatId < PanelId(); ++seatId) seats_[seatId]->SetNilSeatActive(!IsSeated());
}

// Keeps a player in one seat at a time: if he sits in 3 and a record puts him in 5, seat 3 is
// emptied first. The house dealer is left out of that search. When the player himself moves, the
// stand-up sets mySeatId_ back to the panel, and the caller then stores the new seat.
void HallSeats::TakeSeat(HallSeat& seat, const SeatRecord& record, bool isNewBanker) {
  const int64_t own = Player().playerId;
  // A new banker may replace the player without a stand-up first.
  if (&seat == GetSelfSeat() && IsSeated() && record.playerId != own) OwnStandUp();
  if (record.playerId > kHouseDealer) {
    for (int seatId = 0; seatId < PanelId(); ++seatId) {
      if (seatId != record.seatId && seats_[seatId]->playerId() == record.playerId) {
        SetPlayerStandUp(record.playerId, seatId);
      }
    }
  }
  seat.PlayerSitDown(record, isNewBanker);
}

void HallSeats::SetPlayerSitDown(const SeatRecord& record, bool isNewBanker) {
  HallSeat* seat = TableSeatAt(record.seatId);
  if (!seat || record.playerId <= 0) return;
  // Checked before TakeSeat, which could otherwise stand the player up for a dealer whom
  // PlayerSitDown then ignores.
  if (record.playerId == kHouseDealer && !seat->isBanker()) return;
  TakeSeat(*seat, record, isNewBanker);
  seat->PlayVIPEntryAnimation();
  if (record.playerId != Player().playerId) return;
  mySeatId_ = record.seatId;
  if (rules_.panelFollowsOwnSeat && record.playerMoney) {
    ownInfo().UpdatePlayer({.playerMoney = record.playerMoney}, /*isDelay=*/false);
  }
  // Once the player sits, the empty seats no longer invite a tap and are hidden.
  SetNilSeatsActive();
}

// A message naming someone who no longer holds the seat changes nothing. The seat is emptied
// first, so that OwnStandUp already counts it among the empty ones.
void HallSeats::SetPlayerStandUp(int64_t playerId, int seatId) {
  HallSeat* seat = TableSeatAt(seatId);
  if (!seat || !seat->HoldsPlayer() || seat->playerId() != playerId) return;
  seat->PlayerStandUp();
  if (playerId == Player().playerId) OwnStandUp();
}

void HallSeats::OwnStandUp() {
  mySeatId_ = PanelId();
  SetBankerInfo(std::nullopt);
  SetNilSeatsActive();
}

// A late update names a player who may have left the seat since: it reaches only him.
void HallSeats::SetUpdatePlayer(const SeatRecord& record, bool isDelay) {
  HallSeat* seat = SeatFor(record.seatId, record.playerId);
  if (seat && seat->playerId() == record.playerId) seat->UpdatePlayer(record, isDelay);
}

void HallSeats::UpdatePlayer(int64_t playerId, int seatId, SeatMoney money) {
  HallSeat* seat = SeatFor(seatId, playerId);
  if (!seat || seat->playerId() != playerId) return;
  seat->UpdatePlayer({.playerMoney = money.playerMoney}, /*isDelay=*/false);
}

void HallSeats::UpdatePlayersExp(std::span<const SeatRecord> records) {
  for (const SeatRecord& record : records) {
    if (!record.exp) continue;
    HallSeat* seat = TableSeatAt(record.seatId);
    // The player's own line with a seat that does not exist goes to his panel.
    if (!seat && record.playerId == Player().playerId) seat = &ownInfo();
    if (seat) seat->UpdatePlayerExp(*record.exp);
  }
}

void HallSeats::SetHitPotPlayer(const SeatRecord& record) {
  HallSeat* seat = SeatFor(record.seatId, record.playerId);
  if (!seat) return;
  seat->UpdateHitPotPlayer(record);
  if (seat != &ownInfo() && record.playerId == Player().playerId)
    ownInfo().UpdateHitPotPlayer(record);
}

void HallSeats::PlayAnimAndUpdateView(int seatId, int64_t playerId) {
  HallSeat* seat = seatId == PanelId() ? &ownInfo() : SeatFor(seatId, playerId);
  if (!seat) return;
  // An emptied seat does nothing here, but the panel got its own copy of the gain with the delayed
  // update and can still show it.
  seat->PlayAnimAndUpdateView();
  // The winner stood up before his chips landed.
  if (seat->IsEmpty() && playerId == Player().playerId && seat != &ownInfo()) {
    ownInfo().PlayAnimAndUpdateView();
  }
}

void HallSeats::RedrawSeats() {
  for (const auto& seat : seats_) seat->UpdatePlayerView();
}

void HallSeats::PlayNoSeatAnim(int64_t amount) {
  if (amount > 0) noSeat_.PlayGoldAnimat(amount);
}

// The bump covers 3 percent of the way and returns: a seat at x 100 with a target at 600 goes to
// 115 and back, 0.1 seconds each way. A seat already in motion is skipped, as its start would be
// read halfway and it would come to rest out of place.
void HallSeats::PlaySeatAnim(int seatId, Vec2 toward) {
  const HallSeat* seat = GetPlayerSeat(seatId);
  if ((!seat && seatId != kNoSeat) || !nudging_.insert(seatId).second) return;
  const Node object = seat ? seat->root() : noSeat_.button();
  const Vec2 start = PositionOf(seatId);
  object.MoveWorld(kNudgeSeconds, start + (toward - start) * kNudgeShare);
  object.MoveWorld(kNudgeSeconds, start).Delay(kNudgeSeconds).Then(scope(), [this, seatId] {
    nudging_.erase(seatId);
  });
}

// Starting at the self seat reaches both views, since a seat at the table passes the money on to
// the panel.
void HallSeats::UpdateSelf() {
  GetSelfSeat()->UpdatePlayer({.playerMoney = Player().money}, /*isDelay=*/false);
}

bool HallSeats::CloseWhatIsOpen() {
  if (!noSeat_.IsOpen()) return false;
  noSeat_.Hide();
  return true;
}

void HallSeats::OnClose() {
  for (const auto& seat : seats_) seat->OnClose();
  // Ids left from bumps that the close cut short would block those seats from bumping again.
  nudging_.clear();
  noSeat_.Close();
}

}  // namespace meja
