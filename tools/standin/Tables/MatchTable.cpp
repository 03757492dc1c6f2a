/*
 * Runs a sit-and-go table from the seating to the last place. The constructor seats the player and
 * the bots, sets the commands and starts the timer that raises the stake; from then on
 * BettingTable calls the overrides. OnSettled places the seats that went broke and notes them in
 * newlyOut_, and the next PrepareHand announces them, then either lets play go on or names the
 * winner and empties the room. A rank of 0 marks a seat still without a place, which Remaining and
 * Place count on. OnLeave stores the result once nobody is left in the room.
 */
#include "standin/Tables/MatchTable.h"

#include <algorithm>

#include "Net/GameServerCmd.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"
#include "Net/Proto/RoomServerSng.pb.h"

namespace meja::standin {
namespace {

using namespace GameServerCmd;

constexpr int64_t kTip = 1'000;
constexpr int64_t kPropPrice = 500;
constexpr int kStartDelay = 3;
constexpr int kManaged = 1;
constexpr int kNotManaged = 2;

sng::SimpleUserInfo Describe(const Seat& seat, const Rules& rules) {
  sng::SimpleUserInfo info;
  info.set_uid(seat.who->id);
  info.set_seat_id(seat.id);
  info.set_user_state(rules.StateCode(seat.state));
  info.set_user_info(seat.who->PublicInfo());
  info.set_rank_num(seat.rank);
  return info;
}

}  // namespace

MatchTable::MatchTable(Server& host, RoomSetup setup, MatchKind kind, Account& player)
    : BettingTable(host, setup,
                   {.seats = kind.players,
                    .stake = kind.firstStake,
                    .tip = kTip,
                    .propPrice = kPropPrice,
                    .isMatch = true}),
      player_(player),
      result_{.id = setup.id, .kind = kind, .startedAt = host.clock().UnixSeconds()} {
  // A seat set by the script goes before the random one. The player sits down before the bots do,
  // while the chosen seat is still free.
  Seat& own = seats().at(script().playerSeat.value_or(host.random().Int(0, kind.players - 1)));
  Sit(own, player, ChipsOnArrival(own, kind.chips), false);
  for (Seat& seat : seats()) {
    // Bots pay as well, because the prizes are worked out from the fee times all the seats.
    if (SeatBot(seat, ChipsOnArrival(seat, kind.chips), kind.fee)) {
      seat.who->gold.Debit(kind.fee, "match fee");
    }
  }

  const auto refuse = [this](int command, int code) {
    OnCommand(command, [this, code](Account& asker) { server().PushError(asker, code); });
  };
  refuse(facts().standUp, ERROR_FORBID_STANDUP_PLAYING);
  refuse(Change_Table_Req, ERROR_FORBID_CHANGE_ROOM_PLAYING);
  OnCommand(AudienceList_Req, [this](Account& asker) { PushAudience(asker); });
  OnCommand(User_CancelManagered_Req, [this](Account& asker) {
    if (Seat* const seat = SeatOf(asker)) Manage(*seat, false);
  });
  RiseLater();
}

void MatchTable::OnEnter(Account& player, int loginType) {
  rules().PushSync(player, loginType);
  if (&player != &player_) return;
  // A returning player gets no second start message. If already out, they get the closing message
  // again, but not while newlyOut_ is filled: then the next PrepareHand still has to announce the
  // places.
  if (loginType != LOGIN_TYPE_CONNECT_BACK) {
    sng::MatchStartMsg start;
    start.set_delay_time(kStartDelay);
    server().Push(player, facts().matchStart, start);
  } else if (const Seat* const own = SeatOf(player);
             own && own->state == SeatState::Out && newlyOut_.empty()) {
    PushOver(*own, false);
  }
}

void MatchTable::OnLeave(Account& player) {
  BettingTable::OnLeave(player);
  if (!players().empty()) return;
  // Remaining returns its own list, sorted by rising chips, so ranking seats inside the loop is
  // harmless. With three left, they get places 3, 2 and 1. After a match that was played out, the
  // list is empty.
  for (Seat* seat : Remaining()) Place(*seat);
  result_.endedAt = server().clock().UnixSeconds();
  // Places were added in the order in which seats dropped out, so the winner has to be brought to
  // the front.
  std::ranges::sort(result_.places, {}, &MatchPlace::rank);
  server().State<MatchResults>().finished.push_back(result_);
}

void MatchTable::OnStandUp(Seat& seat) {
  // A seat that already went broke keeps its rank; one that gives up midway takes the worst open
  // place.
  if (seat.rank == 0) Place(seat);
}

void MatchTable::OnSettled() {
  for (Seat* seat : Remaining()) {
    // The list rises by chips, so nobody after the first seat with chips can be broke. If two of
    // four go broke in one hand after staking 100 and 300, the smaller stake is handled first and
    // comes fourth, the other third.
    if (seat->chips > 0) break;
    Place(*seat);
    seat->state = SeatState::Out;
    newlyOut_.push_back(seat->id);
  }
}

void MatchTable::PrepareHand() {
  AnnouncePlaces();
  const std::vector<Seat*> remaining = Remaining();
  const Seat* const own = SeatOf(player_);
  // Both this and AnnouncePlaces read newlyOut_, so they have to come before it is cleared.
  const bool isJustOut = own && std::ranges::count(newlyOut_, own->id) > 0;
  newlyOut_.clear();
  if (remaining.size() > 1) {
    if (isJustOut) PushOver(*own, false);
    return;
  }
  // At most one seat is left here. It is placed first, as PushOver reads the rank of the player's
  // seat, which may be this very one. A player who went out in the last hand is shown their own
  // seat instead of the winner's.
  for (Seat* winner : remaining) {
    Place(*winner);
    PushOver(isJustOut ? *own : *winner, true);
  }
  // A client closes a finished match without asking to leave.
  while (!players().empty()) server().rooms().Leave(*players().back());
}

void MatchTable::RiseLater() {
  After(result_.kind.riseSeconds, [this] {
    SetNextStake(2 * nextStake());
    rules().PushNextStake(nextStake());
    // Rising stops once the stake covers all the chips in play. With nine players at 50,000,000
    // that is 450,000,000: a stake of 320,000,000 sets the timer again, 640,000,000 does not.
    if (nextStake() < result_.kind.chips * result_.kind.players) RiseLater();
  });
}

void MatchTable::Manage(Seat& seat, bool managed) {
  seat.managed = managed;
  ChangeManageredStatusPushMsg push;
  push.set_uid(seat.who->id);
  push.set_seat_id(seat.id);
  push.set_status(managed ? kManaged : kNotManaged);
  PushAll(Change_ManageredStatus_Push, push);
}

std::vector<Seat*> MatchTable::Remaining() {
  std::vector<Seat*> remaining;
  for (Seat& seat : seats()) {
    if (seat.who && seat.rank == 0) remaining.push_back(&seat);
  }
  // Being stable, the sort leaves seats that tie on both values in seat order.
  std::ranges::stable_sort(remaining, {},
                           [](const Seat* seat) { return std::pair(seat->chips, seat->staked); });
  return remaining;
}

void MatchTable::Place(Seat& seat) {
  // The seat must still have rank 0, so that it is counted itself: with five seats left, it comes
  // fifth.
  seat.rank = static_cast<int>(Remaining().size());
  const Prize prize = result_.kind.PrizeFor(seat.rank);
  if (prize.gold > 0) seat.who->gold.Credit(prize.gold, "match prize");
  result_.places.push_back({seat.who->id, seat.rank, prize});
}

void MatchTable::AnnouncePlaces() {
  if (const Seat* const own = SeatOf(player_)) {
    sng::MatchRank rank;
    rank.set_rank_num(RankOf(*own));
    server().Push(player_, facts().matchRank, rank);
  }
  if (newlyOut_.empty()) return;
  sng::MatchStateChange change;
  for (const int id : newlyOut_) {
    // The seat may have been vacated since it was noted, and Describe needs its account.
    if (seats()[id].who) *change.add_user_info() = Describe(seats()[id], rules());
  }
  PushAll(facts().matchState, change);
  NoSeatChange audience;
  audience.set_noseat_count(static_cast<int>(Audience().size()));
  PushAll(AudienceNumChange_Push, audience);
}

void MatchTable::PushOver(const Seat& shown, bool isOver) {
  const Seat* const own = SeatOf(player_);
  if (!own) return;
  // The reward is that of the player, even when the seat shown is the winner's.
  const Prize prize = result_.kind.PrizeFor(own->rank);
  sng::SngOver over;
  over.set_rank_num(own->rank);
  over.set_match_over(isOver);
  over.mutable_reward()->set_add_chips(prize.gold);
  over.mutable_reward()->set_add_score(prize.points);
  over.mutable_reward()->set_total_chips(player_.gold.balance());
  *over.mutable_user_info() = Describe(shown, rules());
  server().Push(player_, facts().matchOver, over);
}

void MatchTable::PushAudience(const Account& viewer) {
  NoSeatRep list;
  for (const Account* watcher : Audience()) {
    NoseatUserInfo& row = *list.add_noseat_user();
    row.set_uid(watcher->id);
    row.set_all_momey(watcher->gold.balance());
    row.set_user_name(watcher->name);
    row.set_photo(watcher->avatarUrl);
    row.set_sex(watcher->sex);
    row.set_vip_lvl(watcher->vip);
  }
  server().Push(viewer, AudienceList_Res, list);
}

}  // namespace meja::standin
