// The slot rooms' seats, spins and messages.
#include <algorithm>

#include "Net/GameServerCmd.h"
#include "Net/Proto/RoomServerSlot.pb.h"
#include "standin/Tables/Bots.h"
#include "standin/Tables/RoomRecords.h"
#include "standin/Tables/SlotRoom.h"
#include "standin/Tables/TurnRoom.h"

namespace meja::standin {
namespace {

using namespace slot;

// The balance that a room's house ledger starts with. Bets go into it; line wins, jackpots and the
// seeds of the monster pool come out.
constexpr int64_t kHouseGold = 1'000'000'000'000;
constexpr int kBetSpin = 1;
constexpr int kFreeSpin = 2;
constexpr int kPoolSharePercent = 1;  // Of every bet.
constexpr int kMonsterOneIn = 400;    // Of the player's spins of a million or more.
constexpr int kBotMiniOneIn = 8;
constexpr int kBotMegaOneIn = 20;
constexpr int kBotMonsterOneIn = 120;      // Of a bot's spins of a million or more.
constexpr int64_t kBetsInABotsPurse = 50;  // A bot bets at most its gold over this.
constexpr int64_t kBetsInTheAdvice = 100;  // The recommended bet is at most the gold over this.
constexpr double kLeastBotPause = 2;
constexpr double kMostBotPause = 5;
constexpr double kLeastSeatChange = 20;
constexpr double kMostSeatChange = 40;

bool IsBetStep(int64_t stake) { return std::ranges::count(kSlotBets, stake) > 0; }

void Fill(SlotInfo& info, const std::vector<SlotCell>& cells, const std::vector<SlotLine>& lines,
          int64_t stake) {
  for (const SlotCell& cell : cells) {
    PokerData& data = *info.add_poker_data();
    data.set_poker_type(cell.symbol);
    // The value is sent for coins alone; for other symbols the field stays unset.
    if (IsCoin(cell.symbol)) data.set_value(cell.value);
  }
  for (const SlotLine& line : lines) {
    LineData& data = *info.add_hit_line();
    data.set_line_number(line.line);
    data.set_hit_count(line.hits);
  }
  info.set_bet_money(stake);
}

int64_t LinesWin(const std::vector<SlotLine>& lines) {
  int64_t win = 0;
  for (const SlotLine& line : lines) win += line.win;
  return win;
}

}  // namespace

// Uses up one offer of exactly this amount. Equal offers count separately: with two of 5000 open,
// two calls answer true and a third false.
bool SlotStanding::TakeOffer(int playerId, int64_t amount) {
  std::deque<int64_t>& open = offers[playerId];
  const auto found = std::ranges::find(open, amount);
  if (found == open.end()) return false;
  open.erase(found);
  return true;
}

bool SlotStanding::HasOffer(int playerId, int64_t amount) const {
  // Looks up with find, since indexing the map as TakeOffer does would add an empty entry for an
  // unknown player.
  const auto found = offers.find(playerId);
  return found != offers.end() && std::ranges::count(found->second, amount) > 0;
}

SlotRoom::SlotRoom(Server& server, RoomSetup setup) : SeatedRoom(server, setup, kSlotSeats, 0) {
  house_.Set(kHouseGold);
  // The first seed of the pool is moved out of the house's gold, as it is again after each monster
  // jackpot.
  house_.Debit(kSlotMonsterSeed, "monster pool");
  pool_.Credit(kSlotMonsterSeed, "house");
  Listen();
  OpenTable();
  BotsSpinLater();
  BotsComeAndGoLater();
}

SlotRoom::~SlotRoom() = default;

SlotRoom* SlotRoom::Of(Server& server, const Account& player) {
  // Null when the player's room is of another kind.
  return dynamic_cast<SlotRoom*>(server.rooms().Of(player));
}

int SlotRoom::RecommendedBetLevel(int64_t balance) {
  // Levels count from 1 and the array from 0, so kSlotBets[level] is the next step above the
  // current level. A balance of 5,000,000 allows steps up to 50,000; one too small for any step
  // still gets level 1. The loop relies on the steps being in ascending order.
  int level = 1;
  while (level < std::ssize(kSlotBets) && kSlotBets[level] <= balance / kBetsInTheAdvice) ++level;
  return level;
}

void SlotRoom::Listen() {
  OnCommand<UserSpinReqMsg>(CLIENT_SLOT_REQ_SPIN,
                            [this](Account& player, const UserSpinReqMsg& ask) {
                              Spin(player, ask.opera_money(), ask.opera_type());
                            });
  OnCommand(GameServerCmd::Logout_Room_Req, [this](Account& player) { LeaveWithAnswer(player); });
  OnCommand(GameServerCmd::User_InfoModify_Rep, [this](Account& player) {
    const int seat = SeatOf(player);
    // Without a seat there is nothing to describe, and Describe needs a taken one.
    if (seat == kNotSeated) return;
    ModifyUserInfoPushMsg push;
    Describe(*push.mutable_new_info(), seat);
    PushAll(GameServerCmd::User_Info_Modify, push);
  });
}

// Bots on some seats; the player's is kept free.
void SlotRoom::OpenTable() {
  const SlotScript& script = server().State<SlotScript>();
  Random& random = server().random();
  // Without a scripted seat a random one is kept free. A scripted number is brought within the
  // row.
  const int kept =
      std::clamp(script.playerSeat.value_or(random.Int(0, kSlotSeats - 1)), 0, kSlotSeats - 1);
  std::vector<int> free;
  for (int seat = 0; seat < kSlotSeats; ++seat) {
    if (seat != kept) free.push_back(seat);
  }
  random.Shuffle(free);
  std::vector<Account*> idle = IdleBots();
  // At most one bot fewer than there are seats, which is just the length of `free`, so free[i]
  // stays in range.
  const int bots = std::clamp(script.bots.value_or(random.Int(2, 3)), 0, kSlotSeats - 1);
  for (int i = 0; i < bots && !idle.empty(); ++i) {
    // The bots are placed without Sit and its push, since the room is still being built and has no
    // player to tell.
    seatList()[free[i]] = idle.back();
    idle.pop_back();
  }
  talk_ = std::make_unique<AreaTalk>(
      *this, kSharedTalk,
      TalkRules{.charge =
                    [this](Account& player, int64_t price, const char* reason, int refusal) {
                      return ChargeInto(house_, player, price, reason, refusal);
                    },
                .chatters = [this] { return this->server().State<SlotScript>().chatter; },
                .tipPrice = [] { return int64_t{0}; },
                .propPrice = [] { return kSlotPropPrice; }});
}

std::vector<Account*> SlotRoom::IdleBots() const {
  // This is a copy, so erasing and shuffling leave the server's own list of bots as it was.
  std::vector<Account*> idle = server().accounts().bots();
  std::erase_if(idle, [this](Account* bot) {
    // A bot needs 50 times the lowest bet, the same measure by which BotSpins limits its bets.
    return SeatOf(*bot) != kNotSeated || bot->gold.balance() < kSlotBets[0] * kBetsInABotsPurse;
  });
  server().random().Shuffle(idle);
  return idle;
}

// The player takes the seat kept for him, or another free one, or a bot's; one who comes back
// keeps his own.
void SlotRoom::OnEnter(Account& player, int loginType) {
  if (SeatOf(player) == kNotSeated) {
    const SlotScript& script = server().State<SlotScript>();
    // With no scripted seat this gives 0, which goes unused: the next line takes `kept` only when
    // a seat is scripted and free.
    const int kept = std::clamp(script.playerSeat.value_or(kNotSeated), 0, kSlotSeats - 1);
    int seat = script.playerSeat && !seats()[kept] ? kept : FreeSeat();
    // Runs only when no seat is free, so every pointer looked at is set. The first bot in seat
    // order gives way, and the room hears it stand up before the player sits down.
    for (int place = 0; place < kSlotSeats && seat == kNotSeated; ++place) {
      if (seats()[place]->isBot) {
        ClearSeatAndTell(place);
        seat = place;
      }
    }
    // Every seat is held by a player. This one gets the error and is taken out again without a
    // sync.
    if (seat == kNotSeated) {
      server().PushError(player, ERROR_ROOM_FULL_USERS);
      return server().rooms().Leave(player);
    }
    Sit(seat, player);
  }
  // Sent after Sit, so that the newcomer finds himself among the seats.
  PushSync(player, loginType);
}

void SlotRoom::OnLeave(Account& player) {
  // Only the seat is given up. A run of free spins is kept by player id in the server's state, so
  // it outlasts the visit.
  if (const int seat = SeatOf(player); seat != kNotSeated) ClearSeatAndTell(seat);
}

int SlotRoom::FreeSeat() const {
  const auto found = std::ranges::find(seats(), nullptr);
  return found == seats().end() ? kNotSeated : static_cast<int>(found - seats().begin());
}

// The others hear of it; the one who sits learns it from his login answer.
void SlotRoom::Sit(int seat, Account& who) {
  // The seat must be filled before Describe, which reads the account from it.
  seatList().at(seat) = &who;
  slot::SomeSitDownPushMsg push;
  Describe(*push.mutable_user_info(), seat);
  for (const Account* viewer : players()) {
    if (viewer != &who) server().Push(*viewer, SERVER_SLOT_USER_SITDOWN, push);
  }
}

std::vector<SlotCell> SlotRoom::DrawFor(int64_t bet) {
  std::deque<std::vector<int>>& scripted = server().State<SlotScript>().cells;
  if (scripted.empty()) return DrawSlotCells(server().random(), bet);
  // A scripted list is used up by one spin and always yields kCells cells: symbols out of range
  // are clamped, a short list is filled up with symbol 1 and a long one is cut. Spin relies on the
  // full count when it indexes the cells.
  std::vector<SlotCell> cells;
  for (const int symbol : PopFront(scripted)) {
    cells.push_back(MakeSlotCell(std::clamp(symbol, 1, slotSymbol::kMega), bet, server().random()));
  }
  while (std::ssize(cells) < kCells) cells.push_back(MakeSlotCell(1, bet, server().random()));
  cells.resize(kCells);
  return cells;
}

// A bet spin takes the bet; a free spin takes nothing and keeps the run's coins where they
// stuck. The run's last spin pays all its coins besides its lines.
void SlotRoom::Spin(Account& player, int64_t stake, int type) {
  // Indexing adds an entry with nothing left for a player without a run. A refused spin leaves
  // that entry behind, so readers must check `left` and not just whether an entry exists.
  SlotStanding::Run& run = server().State<SlotStanding>().runs[player.id];
  // The open run decides, not the type asked: while spins are left, a request of either type is
  // played as a free spin and its stake is ignored.
  const bool isFree = run.left > 0;
  if ((type != kBetSpin && type != kFreeSpin) || (type == kFreeSpin && !isFree) ||
      (!isFree && !IsBetStep(stake))) {
    return server().PushError(player, ERROR_SPIN_ERROR);
  }
  // The balance is checked here because the result of the debit below is not looked at.
  if (!isFree && stake > player.gold.balance()) {
    return server().PushError(player, ERROR_BET_LESS_MONEY);
  }
  if (isFree) {
    // The answer reports a stake of 0 for a free spin, while lines and coins are still reckoned
    // with the bet that started the run.
    stake = 0;
  } else {
    player.gold.Debit(stake, "slot bet");
    house_.Credit(stake, "slot bet");
    FeedPool(stake, &player);
  }
  const int64_t bet = isFree ? run.bet : stake;

  std::vector<SlotCell> cells = DrawFor(bet);
  // Stuck coins are numbered from 1, so a coin at index 3 replaces cells[2]. They must be laid
  // down before the lines and the coins' value are worked out.
  for (const auto& [index, coin] : run.stuck) cells[index - 1] = coin;
  const std::vector<SlotLine> lines = WinningLines(cells, bet);
  int64_t win = LinesWin(lines);
  std::optional<int64_t> monster;
  std::deque<bool>& scriptedMonster = server().State<SlotScript>().monster;
  // Only paid spins of a sufficient bet can win the monster. Other spins stop at the first two
  // conditions and so use up no scripted outcome.
  if (!isFree && bet >= kSlotMonsterLeastBet &&
      (scriptedMonster.empty() ? server().random().Int(1, kMonsterOneIn) == 1
                               : PopFront(scriptedMonster))) {
    monster = PayMonster(player, bet);
  }

  std::optional<int> freeSpinsLeft;
  if (isFree) {
    for (int index = 1; index <= kCells; ++index) {
      // An index that already holds a coin keeps it, as emplace does not overwrite; only newly
      // landed coins are added.
      if (IsCoin(cells[index - 1].symbol)) run.stuck.emplace(index, cells[index - 1]);
    }
    freeSpinsLeft = --run.left;
    // The cells hold the stuck coins and the new ones together, so this sum covers the whole run.
    // With one spin left before this one, the count drops to 0 and the coins are paid now.
    if (run.left == 0) win += CoinsValue(cells);
  } else if (CountCoins(cells) >= kCoinsForFreeSpins) {
    // The assignment also empties `stuck`, and the coins that started the run are then put in.
    // They pay nothing yet; their value comes with the last free spin. Coins landing during a run
    // neither extend it nor start another.
    run = {.left = kSlotFreeSpins, .bet = bet};
    for (int index = 1; index <= kCells; ++index) {
      if (IsCoin(cells[index - 1].symbol)) run.stuck.emplace(index, cells[index - 1]);
    }
    freeSpinsLeft = run.left;
  }
  // Also removes the empty entry made above for a spin without a run. `run` refers into this map
  // and must not be used from here on, which is why the spins left were copied out.
  if (run.left == 0) server().State<SlotStanding>().runs.erase(player.id);
  if (win > 0) {
    house_.Debit(win, "slot win");
    player.gold.Credit(win, "slot win");
  }
  player.exp += 1;

  SpinResultRspMsg answer;
  SlotInfo& info = *answer.mutable_slot_info();
  Fill(info, cells, lines, stake);
  // PayMonster has already credited the monster, so `win` leaves it out and only the total shown
  // adds it: lines of 500 and a monster of 9,000 show 9,500.
  if (win > 0 || monster) info.set_total_win(win + monster.value_or(0));
  if (monster) info.set_monster_win(*monster);
  answer.set_user_money(player.gold.balance());
  answer.set_monster_pot(pool_.balance());
  if (freeSpinsLeft) answer.set_freespin_count(*freeSpinsLeft);
  FillExp(answer, player, 1);
  server().Push(player, SERVER_SLOT_RSP_SPIN, answer);
  TellTheOthers(player, monster);
}

// The others in the room see the spin on the player's seat, as they see the bots'.
void SlotRoom::TellTheOthers(const Account& spinner, std::optional<int64_t> monster) {
  const int seat = SeatOf(spinner);
  if (seat == kNotSeated) return;
  SpinResultBroadcastMsg push;
  push.set_uid(spinner.id);
  push.set_seat_id(seat);
  push.set_user_money(spinner.gold.balance());
  if (monster) push.set_monster_pot_win(*monster);
  FillExp(push, spinner, 1);
  for (const Account* viewer : players()) {
    if (viewer != &spinner) server().Push(*viewer, SERVER_SLOT_BROADCAST_SPIN, push);
  }
}

void SlotRoom::FeedPool(int64_t bet, const Account* spinner) {
  // Whole division rounds down: a bet of 250 feeds 2, and one below 100 feeds nothing and sends no
  // push.
  const int64_t share = bet * kPoolSharePercent / 100;
  if (share <= 0 || !house_.Debit(share, "monster pool")) return;
  pool_.Credit(share, "slot bet");
  // The spinner is passed over because his own answer carries the pool; for a bot's spin the
  // pointer is null and everyone is told.
  PushPool(spinner);
}

int64_t SlotRoom::PayMonster(Account& winner, int64_t bet) {
  // Read before the debit that empties the pool. On a player's spin it includes the share of the
  // bet just made, as the pool is fed before the monster is drawn.
  const int64_t fromPool = pool_.balance();
  const int64_t fromHouse = kSlotMonsterMultiple * bet;
  pool_.Debit(fromPool, "monster jackpot");
  house_.Debit(fromHouse, "monster jackpot");
  winner.gold.Credit(fromPool + fromHouse, "monster jackpot");
  // The house pays for the new seed, so the next pool starts from kSlotMonsterSeed and not from
  // zero.
  house_.Debit(kSlotMonsterSeed, "monster pool");
  pool_.Credit(kSlotMonsterSeed, "house");
  PushPool(&winner);
  return fromPool + fromHouse;
}

void SlotRoom::PushPool(const Account* except) {
  UpdateRoomInfoMsg push;
  push.set_monster_pot(pool_.balance());
  for (const Account* viewer : players()) {
    if (viewer != except) server().Push(*viewer, SERVER_SLOT_BROADCAST_MONSTER, push);
  }
}

void SlotRoom::BotsSpinLater() {
  const SlotScript& script = server().State<SlotScript>();
  After(script.botSpinSeconds.value_or(server().random().Real(kLeastBotPause, kMostBotPause)),
        [this] {
          // The switch is read when the timer fires and the timer is set again either way, so a
          // test can turn the bots' spins on or off in an open room.
          if (server().State<SlotScript>().botsSpin) BotSpins();
          BotsSpinLater();
        });
}

// A seated bot spins a bet that it can afford, winning its lines and now and then a jackpot.
void SlotRoom::BotSpins() {
  const std::vector<int> botSeats = BotSeats();
  if (botSeats.empty()) return;
  Random& random = server().random();
  const int seat = botSeats[random.Int(0, static_cast<int>(botSeats.size()) - 1)];
  Account& bot = *seats()[seat];
  SlotBotSpin spin = PopFront(server().State<SlotScript>().botSpins);
  // A scripted jackpot keeps its own bet. Otherwise the bet is drawn here, and perhaps a jackpot
  // with it.
  if (spin.jackpot == SlotJackpot::None) {
    // Counts the steps within reach, at least one. A bot with 5,000,000 draws among the steps up
    // to 100,000.
    int affordable = 1;
    while (affordable < std::ssize(kSlotBets) &&
           kSlotBets[affordable] <= bot.gold.balance() / kBetsInABotsPurse) {
      ++affordable;
    }
    spin.bet = kSlotBets[random.Int(0, affordable - 1)];
    // A later hit replaces an earlier one, so Mega goes before Mini and Monster before both. With
    // a bet too small for the monster, Mini remains in 1/8 x 19/20 of the spins, about 12 in 100.
    if (random.Int(1, kBotMiniOneIn) == 1) spin.jackpot = SlotJackpot::Mini;
    if (random.Int(1, kBotMegaOneIn) == 1) spin.jackpot = SlotJackpot::Mega;
    if (spin.bet >= kSlotMonsterLeastBet && random.Int(1, kBotMonsterOneIn) == 1) {
      spin.jackpot = SlotJackpot::Monster;
    }
  }
  // A bot that cannot pay gives up its seat, and no spin is shown.
  if (!bot.gold.Debit(spin.bet, "slot bet")) {
    ClearSeatAndTell(seat);
    return;
  }
  house_.Credit(spin.bet, "slot bet");
  FeedPool(spin.bet, nullptr);
  // A bot's spin pays lines only: coins among its cells start no free spins.
  const int64_t win = LinesWin(WinningLines(DrawSlotCells(random, spin.bet), spin.bet));
  if (win > 0) {
    house_.Debit(win, "slot win");
    bot.gold.Credit(win, "slot win");
  }
  bot.exp += 1;

  SpinResultBroadcastMsg push;
  // Stays 0 for a monster, so the return below keeps that win from becoming an offer.
  int64_t jackpot = 0;
  if (spin.jackpot == SlotJackpot::Monster) {
    push.set_monster_pot_win(PayMonster(bot, spin.bet));
  } else if (spin.jackpot != SlotJackpot::None) {
    const bool isMini = spin.jackpot == SlotJackpot::Mini;
    jackpot = spin.bet * (isMini ? kSlotMiniMultiple : kSlotMegaMultiple);
    house_.Debit(jackpot, "slot jackpot");
    bot.gold.Credit(jackpot, "slot jackpot");
    isMini ? push.set_mini_pot_win(jackpot) : push.set_mega_pot_win(jackpot);
  }
  push.set_uid(bot.id);
  push.set_seat_id(seat);
  push.set_user_money(bot.gold.balance());
  FillExp(push, bot, 1);
  PushAll(SERVER_SLOT_BROADCAST_SPIN, push);
  if (jackpot <= 0) return;
  constexpr std::size_t kMostOffers = 8;
  for (const Account* viewer : players()) {
    // Each viewer gets his own entry, matched later by amount through HasOffer and TakeOffer. A
    // ninth offer pushes out the oldest.
    std::deque<int64_t>& offers = server().State<SlotStanding>().offers[viewer->id];
    offers.push_back(jackpot);
    if (offers.size() > kMostOffers) offers.pop_front();
  }
}

void SlotRoom::BotsComeAndGoLater() {
  After(server().random().Real(kLeastSeatChange, kMostSeatChange), [this] {
    if (server().State<SlotScript>().botsComeAndGo) BotComesOrGoes();
    BotsComeAndGoLater();
  });
}

// A bot leaves, one at least staying, or one takes a free seat.
void SlotRoom::BotComesOrGoes() {
  const std::vector<int> botSeats = BotSeats();
  Random& random = server().random();
  const int free = FreeSeat();
  // On a full table leaving is the only move. With a free seat and two bots or more, it is an even
  // chance; otherwise a bot comes.
  const bool leaves = free == kNotSeated || (botSeats.size() > 1 && random.Int(0, 1) == 0);
  if (leaves && !botSeats.empty()) {
    ClearSeatAndTell(botSeats[random.Int(0, static_cast<int>(botSeats.size()) - 1)]);
    return;
  }
  // Reached with a full table when no bot is there to leave.
  if (free == kNotSeated) return;
  if (std::vector<Account*> idle = IdleBots(); !idle.empty()) Sit(free, *idle.back());
}

void SlotRoom::Describe(slot::UserInfo& info, int seat) const {
  // The seat must be taken, as the account is used without a check.
  const Account& who = *seats().at(seat);
  info.set_uid(who.id);
  info.set_seat_id(seat);
  info.set_user_info(who.PublicInfo());
  info.set_user_money(who.gold.balance());
  FillExp(info, who);
}

void SlotRoom::PushSync(const Account& viewer, int loginType) {
  slot::LoginRoomSuccessRepMsg sync;
  sync.set_room_id(id());
  sync.set_game_id(GameId(game()));
  sync.set_max_seatcnt(kSlotSeats);
  sync.set_prop_price(kSlotPropPrice);
  sync.set_monster_pot(pool_.balance());
  sync.set_bet_level(RecommendedBetLevel(viewer.gold.balance()));
  sync.set_mini_mutiple(kSlotMiniMultiple);
  sync.set_mega_mutiple(kSlotMegaMultiple);
  sync.set_monster_muti(kSlotMonsterMultiple);
  for (const int64_t bet : kSlotBets) sync.add_bet_info(bet);
  for (int seat = 0; seat < kSlotSeats; ++seat) {
    if (seats()[seat]) Describe(*sync.add_user_info(), seat);
  }
  sync.set_mini_extra(0);
  sync.set_mega_extra(0);
  sync.set_min_prop_money(kSlotPropPrice);
  const auto& runs = server().State<SlotStanding>().runs;
  // Found without adding an entry. The count is checked too, since a refused spin can leave an
  // entry with no spins.
  if (const auto run = runs.find(viewer.id); run != runs.end() && run->second.left > 0) {
    sync.set_freespin_count(run->second.left);
  }
  sync.set_login_type(loginType);
  server().Push(viewer, SERVER_SLOT_LOGINROOM_SUCCESS, sync);
}

void AddSlotGames(Server& server) {
  server.rooms().OnGame(GameType::GameSlotMachines, [&server](Account&, RoomSetup setup) {
    // A level of 0 or less becomes 1. The player's gold is not checked here; Spin refuses a bet
    // that he cannot pay.
    setup.level = std::max(setup.level, 1);
    return std::make_unique<SlotRoom>(server, setup);
  });
}

}  // namespace meja::standin
