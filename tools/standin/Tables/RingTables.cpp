// The ring rooms of QiuQiu and hold'em, where players come and go and bet their own gold.
#include <algorithm>

#include "Net/GameServerCmd.h"
#include "Net/Proto/RoomServerBetting.pb.h"
#include "standin/RoomLevels.h"
#include "standin/Tables/BettingTable.h"

namespace meja::standin {
namespace {

constexpr int kSeatsWithoutBots = 2;  // The player's, and one to move to.

// Bots fill the table as it opens, and players then come and go. Before a hand, PrepareHand
// removes whoever missed too many turns and refills or stands up whoever is short of chips. The
// command numbers come from facts(), so one class serves both games.
class RingTable final : public BettingTable {
 public:
  RingTable(Server& host, RoomSetup setup, Terms terms) : BettingTable(host, setup, terms) {
    OnCommand<UserSitDownReqMsg>(
        facts().sit, [this](Account& player, const UserSitDownReqMsg& ask) { OnSit(player, ask); });
    OnCommand(facts().standUp, [this](Account& player) {
      if (Seat* const seat = SeatOf(player)) StandUp(*seat);
    });
    // A scripted list of bot seats, even an empty one, replaces the draw.
    for (const int id : script().botSeats ? *script().botSeats : DrawBotSeats()) {
      InviteBot(seats().at(id));
    }
  }

  void OnEnter(Account& player, int loginType) override {
    Seat* const seat = FreeSeat();
    // A reconnecting player is not seated here, nor one with less gold than the least carry. Both
    // still get the sync, which comes last so that it finds a new player already seated.
    if (seat && loginType != LOGIN_TYPE_CONNECT_BACK && script().autoSit &&
        player.gold.balance() >= terms().minCarry) {
      Sit(*seat, player, ChipsOnArrival(*seat, terms().defaultCarry()), true);
      AnnounceSitDown(*seat, &player);
    }
    rules().PushSync(player, loginType);
  }

 private:
  // Keeps two seats free of bots: at seven seats with one scripted for the player, the other six
  // are shuffled and five of them kept. The table needs at least two seats, or the new size turns
  // negative.
  std::vector<int> DrawBotSeats() {
    std::vector<int> ids;
    for (const Seat& seat : seats()) {
      if (seat.id != script().playerSeat) ids.push_back(seat.id);
    }
    server().random().Shuffle(ids);
    ids.resize(terms().seats - kSeatsWithoutBots);
    return ids;
  }

  void InviteBot(Seat& seat) {
    // The division rounds down: with limits of 1,000 and 5,500 it gives 5, so the carry is 2,000
    // to 5,000 in steps of 1,000. The greatest carry must be at least twice the least.
    const int mostCarries = static_cast<int>(terms().maxCarry / terms().minCarry);
    const int64_t carry = terms().minCarry * server().random().Int(2, mostCarries);
    SeatBot(seat, ChipsOnArrival(seat, carry), terms().minCarry);
  }

  // Prefers the scripted seat while it is empty, then the first empty one; null when the table is
  // full.
  Seat* FreeSeat() {
    if (const auto id = script().playerSeat; id && !seats().at(*id).who) return &seats()[*id];
    const auto found = std::ranges::find(seats(), nullptr, &Seat::who);
    return found == seats().end() ? nullptr : &*found;
  }

  void OnSit(Account& player, const UserSitDownReqMsg& ask) {
    if (SeatOf(player)) return;
    const auto refuse = [&](int code) { server().PushError(player, code, {terms().minCarry}); };
    if (ask.seat_id() < 0 || ask.seat_id() >= terms().seats) return refuse(ERROR_INVALID_SEAT_ID);
    Seat* const seat = ask.auto_sit() ? FreeSeat() : &seats()[ask.seat_id()];
    const int64_t wanted = ask.carry_money() > 0 ? ask.carry_money() : terms().defaultCarry();
    // The player's gold caps his wish before the limits are checked. At limits of 1,000 and 5,000,
    // a wish for 8,000 sits with 3,000 if that is all he has, but is refused if he has 9,000.
    const int64_t carry = std::min(wanted, player.gold.balance());
    if (!seat) return refuse(ERROR_MORE_ROOM_USERS);
    if (seat->who) return refuse(ERROR_SEAT_NOT_EMPTY);
    if (carry < terms().minCarry) return refuse(ERROR_SITDOWN_LESS_MONEY);
    if (carry > terms().maxCarry) return refuse(ERROR_SITDOWN_MORE_MONEY);
    Sit(*seat, player, carry, ask.auto_buy() != 0);
    AnnounceSitDown(*seat);
  }

  void PrepareHand() override {
    for (Seat& seat : seats()) {
      if (!seat.who) continue;
      // Missed turns are checked first, so a player about to be removed is not topped up.
      if (seat.missedTurns >= script().missedTurnsToKick) {
        KickOut(*seat.who, KICKOUT_TIMEOUT);
      } else if (seat.chips < leastBet()) {
        TopUpOrStand(seat);
      }
    }
  }

  void TopUpOrStand(Seat& seat) {
    const Account& player = *seat.who;
    if (seat.autoBuy && player.gold.balance() >= terms().minCarry) {
      const int64_t carry = std::min(terms().defaultCarry(), player.gold.balance());
      AutoCaryyMoneyPushMsg push;
      // The exchange sets the new chips and yields the old ones, so the message carries the
      // difference: 150 chips raised to 1,200 push 1,050.
      push.set_carry_money(carry - std::exchange(seat.chips, carry));
      return server().Push(player, facts().autoCarry, push);
    }
    StandUp(seat, ERROR_LESS_MONEY_STANDUP);
    server().PushError(player, ERROR_LESS_MONEY_STANDUP, {terms().minCarry});
    // A bot out of gold makes way for a new one in the same seat.
    if (player.isBot) InviteBot(seat);
  }
};

std::unique_ptr<Room> OpenRingTable(Server& server, const Account& player, RoomSetup setup) {
  if (setup.level <= 0) setup.level = RecommendedLevel(setup.game, player.gold.balance());
  const RoomLevel level = GetRoomLevel(setup.game, setup.level);
  setup.level = level.level;
  setup.leastGold = level.minCarry;
  // Returning null opens no room; the player has been sent the error by then.
  if (player.gold.balance() < level.minCarry) {
    server.PushError(player, ERROR_LOGIN_LESS_MONEY);
    return nullptr;
  }
  Terms terms{.seats = SeatCount(setup.game, level.level),
              .stake = level.stake,
              .minCarry = level.minCarry,
              .maxCarry = level.maxCarry,
              .tip = level.stake,
              .propPrice = level.stake / 2,
              .tier = level.tier};
  if (IsHoldem(setup.game)) {
    terms.seats = server.State<TableScript>().holdemSeats.value_or(terms.seats);
  }
  return std::make_unique<RingTable>(server, setup, terms);
}

}  // namespace

void AddRingTables(Server& server) {
  for (const GameType game : {GameType::Game99, GameType::GamePoker}) {
    server.rooms().OnGame(game, [&server](Account& player, RoomSetup setup) {
      return OpenRingTable(server, player, setup);
    });
  }
  server.OnCommand(GameServerCmd::Logout_Room_Req,
                   [&server](Account& player) { BettingTable::AnswerLeave(server, player); });
}

}  // namespace meja::standin
