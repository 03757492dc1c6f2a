// The seats of a betting table: coming, sitting and going. The hand is in BettingHand.cpp.
#include "standin/Tables/BettingTable.h"

#include <algorithm>

#include "Net/GameServerCmd.h"
#include "Net/Proto/RoomServer.pb.h"
#include "Net/Proto/RoomServerBetting.pb.h"

namespace meja::standin {
namespace {

constexpr double kFirstHandSeconds = 3;
constexpr double kOfflineSeconds = 180;

// By player: the leave reply of the game last played.
struct LeaveReplies {
  std::map<int, int> commands;
};

}  // namespace

BettingTable::BettingTable(Server& server, RoomSetup setup, Terms terms)
    : Room(server, setup),
      terms_(terms),
      nextStake_(terms.stake),
      seats_(terms.seats),
      rules_(IsHoldem(setup.game) ? MakeHoldemRules(*this) : MakeQiuQiuRules(*this)),
      talk_(*this) {
  // A seat's id is its index in `seats_`, and `Sit` and `StandUp` keep it when they reset the
  // rest.
  for (int id = 0; id < terms.seats; ++id) seats_[id].id = id;
  OnCommand<UserChoiceReqMsg>(
      facts().choice,
      [this](Account& player, const UserChoiceReqMsg& choice) { OnChoice(player, choice); });
  OnCommand(GameServerCmd::User_InfoModify_Rep, [this](Account& player) {
    const Seat* const seat = SeatOf(player);
    if (!seat) return;
    for (const Account* viewer : players()) rules_->PushSeatInfo(*viewer, *seat);
  });
  // The first hand has to wait for a later step: `StartHand` calls `PrepareHand`, which the
  // derived class has yet to provide while this constructor runs.
  Next(kFirstHandSeconds, [this] { StartHand(); });
}

BettingTable* BettingTable::Of(Server& server, const Account& player) {
  return dynamic_cast<BettingTable*>(server.rooms().Of(player));
}

void BettingTable::AnswerLeave(Server& server, Account& player) {
  server.rooms().Leave(player);
  LeaveRoomRepMsg reply;
  reply.set_money(player.gold.balance());
  reply.mutable_exp_info()->set_add_exp(0);
  reply.mutable_exp_info()->set_all_exp(player.exp);
  // The replies are kept with the server, not the table, so they outlast it. A player with none
  // noted gets `Logout_Room_Res`.
  auto& commands = server.State<LeaveReplies>().commands;
  server.Push(player, commands.try_emplace(player.id, GameServerCmd::Logout_Room_Res).first->second,
              reply);
}

void BettingTable::OnLeave(Account& player) {
  server().State<LeaveReplies>().commands[player.id] = facts().leaveReply;
  // Standing up may already settle the hand, hence the second look at `isPlaying_` below.
  if (Seat* const seat = SeatOf(player)) StandUp(*seat);
  // The room closes, so the bots turn up their cards as they lie.
  if (players().empty() && isPlaying_) Settle();
}

void BettingTable::OnDisconnect(Account& player) {
  After(kOfflineSeconds, [this, &player] {
    // Checked when the time is up: a player who is back online, or no longer at this table, is
    // left alone.
    if (!server().IsOnline(player) && Of(server(), player) == this) server().rooms().Leave(player);
  });
}

void BettingTable::KickOut(Account& player, int reason) {
  server().rooms().Leave(player);
  TickoutRoomPushMsg push;
  push.set_reson(reason);
  push.set_user_money(player.gold.balance());
  push.mutable_exp_info()->set_add_exp(0);
  push.mutable_exp_info()->set_all_exp(player.exp);
  server().Push(player, GameServerCmd::Kickout_Room_Push, push);
}

Seat* BettingTable::SeatOf(const Account& player) {
  const auto found = std::ranges::find(seats_, &player, &Seat::who);
  return found == seats_.end() ? nullptr : &*found;
}

// The whole seat is replaced, so no cards, stakes or missed turns pass to the newcomer.
void BettingTable::Sit(Seat& seat, Account& who, int64_t chips, bool autoBuy) {
  seat = {.id = seat.id, .who = &who, .chips = chips, .autoBuy = autoBuy};
  CoverCarry(seat);
}

void BettingTable::AnnounceSitDown(const Seat& seat, const Account* except) {
  for (const Account* viewer : players()) {
    if (viewer != except) rules_->PushSitDown(*viewer, seat);
  }
}

int64_t BettingTable::ChipsOnArrival(const Seat& seat, int64_t chips) const {
  const auto scripted = script().chips.find(seat.id);
  return scripted == script().chips.end() ? chips : scripted->second;
}

bool BettingTable::SeatBot(Seat& seat, int64_t chips, int64_t leastGold) {
  std::vector<Account*> bots = server().accounts().bots();
  // Bots already at this table or short of gold drop out. Of the rest the `companion()` is
  // preferred, else the shuffle decides.
  std::erase_if(bots,
                [&](Account* bot) { return SeatOf(*bot) || bot->gold.balance() < leastGold; });
  if (bots.empty() || seat.who) return false;
  server().random().Shuffle(bots);
  const auto followed = std::ranges::find(bots, companion());
  Sit(seat, followed != bots.end() ? **followed : *bots.front(), chips, true);
  AnnounceSitDown(seat);
  return true;
}

// The order matters. `OnStandUp` still sees the seat as it was. A seat on turn folds first, which
// may settle the hand; its stake is then zero and nothing is left behind. Otherwise the stake
// moves to `leftBehind_` before the seat is wiped, so the pot keeps it. The hand ends here if one
// seat remains and it has not been settled yet.
void BettingTable::StandUp(Seat& seat, int reason) {
  OnStandUp(seat);
  if (seat.id == turn_) Play(seat, {Move::Fold});
  rules_->PushStandUp(seat, reason);
  if (seat.staked > 0) leftBehind_.push_back(seat.staked);
  seat = {.id = seat.id};
  if (isPlaying_ && InHand().size() == 1) Settle();
}

void BettingTable::CoverCarry(Seat& seat) const {
  // The carry is only ever cut: 500 carried on 300 gold becomes 300, and later gold does not raise
  // it again.
  if (seat.who && !terms_.isMatch) seat.chips = std::min(seat.chips, seat.who->gold.balance());
}

int BettingTable::RankOf(const Seat& seat) const {
  if (seat.rank > 0) return seat.rank;
  // Chips staked in the running hand still count as the seat's own, so a bet alone does not change
  // its place. Equal seats share one: 900, 500 and 500 rank 1, 2 and 2.
  return 1 + static_cast<int>(std::ranges::count_if(seats_, [&](const Seat& other) {
           return other.chips + other.staked > seat.chips + seat.staked;
         }));
}

std::vector<const Account*> BettingTable::Audience() const {
  std::vector<const Account*> audience;
  for (const Seat& seat : seats_) {
    if (seat.state == SeatState::Out) audience.push_back(seat.who);
  }
  return audience;
}

}  // namespace meja::standin
