// The dice games' rounds, seats and messages, and the areas of each game's bet table.
#include "standin/Tables/DiceRoom.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "Http/Data/PlayerPublicInfo.h"
#include "Net/GameServerCmd.h"
#include "Net/Proto/RoomServer.pb.h"
#include "standin/Tables/AreaTalk.h"
#include "standin/Tables/RoomRecords.h"

namespace meja::standin {
namespace {

using namespace GameServerCmd;

constexpr double kFirstRoundSeconds = 2;
constexpr int kBotMoveChance = 5;  // One round in this many, a seated bot makes way for another.
constexpr int kPastRounds = 8;     // Shown before the first round of a room.
// The house ledger opens with this sum, so Reckon can debit winnings from it before any losing bet
// has been credited to it.
constexpr int64_t kHouseGold = 1'000'000'000'000;

// Each die is its own draw. The braces fix the order of the draws from left to right, so the same
// random numbers give the same dice.
Dice RandomDice(Random& random) { return {random.Int(1, 6), random.Int(1, 6), random.Int(1, 6)}; }
int Sum(const Dice& dice) { return dice[0] + dice[1] + dice[2]; }
bool IsTriple(const Dice& dice) { return dice[0] == dice[1] && dice[1] == dice[2]; }
// The count of dice that show kFace serves directly as the multiple: a throw of 2, 2, 5 pays twice
// on the two, once on the five, and 0, a lost stake, on the rest. As a template argument the face
// needs no capture, so the address fits the plain function pointer in DiceArea.
template <int kFace>
int Face(const Dice& dice) {
  return static_cast<int>(std::ranges::count(dice, kFace));
}

// A triple loses the even-money bets.
constexpr DiceArea kSicBoAreas[] = {
    {"small", [](const Dice& d) { return !IsTriple(d) && Sum(d) <= 10 ? 1 : 0; }},
    {"big", [](const Dice& d) { return !IsTriple(d) && Sum(d) >= 11 ? 1 : 0; }},
    {"odd", [](const Dice& d) { return !IsTriple(d) && Sum(d) % 2 == 1 ? 1 : 0; }},
    {"even", [](const Dice& d) { return !IsTriple(d) && Sum(d) % 2 == 0 ? 1 : 0; }},
    {"one", &Face<1>},
    {"two", &Face<2>},
    {"three", &Face<3>},
    {"four", &Face<4>},
    {"five", &Face<5>},
    {"six", &Face<6>},
    {"any triple", [](const Dice& d) { return IsTriple(d) ? 24 : 0; }},
};

// Each face pays once for every die that shows it.
constexpr DiceArea kFishPrawnCrabAreas[] = {
    {"fish", &Face<1>},    {"prawn", &Face<2>}, {"crab", &Face<3>},
    {"rooster", &Face<4>}, {"gourd", &Face<5>}, {"deer", &Face<6>},
};

// The order of the areas is their numbering in the messages: small is area 1 and any triple is
// area 11. Moving an entry would change what a client's bet means.
constexpr DiceRules kSicBo{.game = GameType::BigSmall,
                           .seats = 7,
                           .seatsWhoEnters = true,
                           .loginCommand = Login_Room_Res,
                           .chips = 4,
                           .areas = kSicBoAreas};
constexpr DiceRules kFishPrawnCrab{.game = GameType::ExtendH,
                                   .seats = 6,
                                   .seatsWhoEnters = false,
                                   .loginCommand = Login_RoomHiloH_Res,
                                   .chips = 5,
                                   .areas = kFishPrawnCrabAreas};

}  // namespace

// Both rule sets live as long as the program, which matters because a room keeps its rules by
// reference and AddDiceGame captures them by reference.
const DiceRules& SicBoRules() { return kSicBo; }
const DiceRules& FishPrawnCrabRules() { return kFishPrawnCrab; }

// The base learns the number of areas from the rules, so a new entry in an area table needs no
// other count changed. The first round is scheduled last, when the seats, the handlers and the
// talk are in place.
DiceRoom::DiceRoom(Server& server, RoomSetup setup, const DiceRules& rules, int64_t stake)
    : AreaRoom(server, setup,
               {.seats = rules.seats,
                .firstBotSeat = 0,
                .areas = static_cast<int>(rules.areas.size()),
                .chips = rules.chips},
               stake),
      rules_(rules) {
  house_.Set(kHouseGold);
  // The "p" keeps these made-up rounds apart from played ones: in a room with id 12 they run from
  // 12p00 to 12p07, while Reckon names its first round 12000001.
  for (int round = 0; round < kPastRounds; ++round) {
    history_.push_back({RandomDice(server.random()), fmt::format("{}p{:02}", id(), round)});
  }
  const DiceScript& script = server.State<DiceScript>();
  SeatBots(script.botSeats, script.crowd, !rules.seatsWhoEnters);
  Listen();
  // The talk receives functions and not values, so it reads the script's chatter switch and the
  // prices anew at each use. Inside them this-> is needed because the constructor's parameter
  // hides the method server().
  talk_ = std::make_unique<AreaTalk>(
      *this,
      TalkCommands{RoomChat_Msg_Req, Give_Tip_Req, Give_Tip_Res, Prop_ToPlayer_Req,
                   Prop_ToPlayer_Res, Prop_ToDealer_Req, Prop_ToDealer_Res},
      TalkRules{.charge = [this](Account& player, int64_t price, const char* reason,
                                 int refusal) { return Charge(player, price, reason, refusal); },
                .chatters = [this] { return this->server().State<DiceScript>().chatter; },
                .tipPrice = [this] { return TipPrice(); },
                .propPrice = [this] { return PropPrice(); }});
  Next(kFirstRoundSeconds, [this] { StartRound(); });
}

// Defined here because the header only declares AreaTalk, and the unique_ptr needs the complete
// type to delete it.
DiceRoom::~DiceRoom() = default;

// The cast gives null both for a player in no room and for one in a room of another kind, so
// callers must check the result.
DiceRoom* DiceRoom::Of(Server& server, const Account& player) {
  return dynamic_cast<DiceRoom*>(server.rooms().Of(player));
}

void DiceRoom::Listen() {
  OnCommand<BetMoneyReqMsg>(Player_Bet_Req, [this](Account& player, const BetMoneyReqMsg& ask) {
    const int area = ask.bet_area();
    const int64_t amount = ask.bet_money();
    const int code = Bet(player, area, amount);
    // A refused bet sends its player an error and also an answer that carries the code; the other
    // players hear nothing of it.
    if (code != 0) server().PushError(player, code);
    server().Push(player, Player_Bet_Res,
                  BetAnswer<BetMoneyRepMsg>(*this, player, area, amount, code));
    if (code != 0) return;
    // The others see a seated player's bet at his seat. A bet from someone without a seat goes out
    // as a bet of the crowd, here a map with a single area.
    const int seat = SeatOf(player);
    if (seat != kNoDiceSeat) return PushSeatedBet(seat, area, amount);
    PushCrowdBets({{area, amount}}, &player);
  });
  OnCommand(Lottery_Histroy_Req, [this](Account& player) { PushHistory(player); });
  OnCommand(Logout_Room_Req, [this](Account& player) { LeaveWithAnswer(player); });
  OnCommand(User_InfoModify_Rep, [this](Account& player) {
    const int seat = SeatOf(player);
    if (seat == kNoDiceSeat) return;
    ModifyUserInfoPushMsg push;
    Describe(*push.mutable_new_info(), seat);
    // One message is reused for all viewers, so the remaining bet must be set on each pass.
    // Otherwise the player's own figure would go on to the viewers after him.
    for (const Account* viewer : players()) {
      push.set_remain_bet(viewer == &player ? RemainingBet(player) : 0);
      server().Push(*viewer, User_Info_Modify, push);
    }
  });
  // From here on the commands concern choosing a seat and listing the crowd. A table that seats
  // whoever enters does not register them.
  if (rules_.seatsWhoEnters) return;
  OnCommand<SitDownReqMsg>(User_SitDown_Req, [this](Account& player, const SitDownReqMsg& ask) {
    Sit(player, ask.seat_id());
  });
  OnCommand(User_StandUp_Req, [this](Account& player) {
    if (const int seat = SeatOf(player); seat != kNoDiceSeat) StandUp(seat);
  });
  OnCommand<NoSeatUserListReqMsg>(NoSeat_UserList_Req,
                                  [this](Account& player, const NoSeatUserListReqMsg& ask) {
                                    NoSeatUserListRepMsg page;
                                    FillCrowdPage(page, Crowd(), ask.has_recv(), ask.req_seq());
                                    server().Push(player, NoSeat_UserList_Res, page);
                                  });
}

void DiceRoom::OnEnter(Account& player, int loginType) {
  if (rules_.seatsWhoEnters && SeatOf(player) == kNoDiceSeat) {
    if (const int seat = MakeRoom(); seat != kNoDiceSeat) {
      // The seat is filled before the sync, so the player finds himself in it. The others learn of
      // him from the sit-down message, which leaves him out.
      seatList()[seat] = &player;
      PushSync(player);
      PushSitDown(seat, &player);
      return;
    }
  }
  PushSync(player);
  if (loginType != LOGIN_TYPE_CONNECT_BACK) PushCrowdCount();
}

void DiceRoom::OnLeave(Account& player) {
  // A bet stays on the table and settles with the round, as a server keeps it.
  if (const int seat = SeatOf(player); seat != kNoDiceSeat) StandUp(seat);
  // This also covers a player who had no seat, for whom no StandUp has sent the new count.
  PushCrowdCount();
  ReturnBetsOnClosing();
}

// A seated player's place is emptied at once and announced as offline, not as standing up. The
// base class handles the disconnection afterwards, when the seat is already free.
void DiceRoom::OnDisconnect(Account& player) {
  if (const int seat = SeatOf(player); seat != kNoDiceSeat) {
    seatList()[seat] = nullptr;
    SomeOneOfflinePushMsg push;
    push.set_seat_id(seat);
    push.set_uid(player.id);
    PushAll(Player_Offline_Push, push);
    PushCrowdCount();
  }
  AreaRoom::OnDisconnect(player);
}

// The lowest free seat comes first. Failing that, the first seated bot without a bet has to stand
// up; players and bots with a bet keep their seats, so the answer can still be kNoDiceSeat.
int DiceRoom::MakeRoom() {
  for (int seat = 0; seat < rules_.seats; ++seat) {
    if (!seats()[seat]) return seat;
  }
  // The first loop found no empty seat, so every seat can be dereferenced here.
  for (int seat = 0; seat < rules_.seats; ++seat) {
    if (seats()[seat]->isBot && bets().count(seats()[seat]) == 0) {
      StandUp(seat);
      return seat;
    }
  }
  return kNoDiceSeat;
}

// When TakeSeat refuses, nothing is announced. On success the one who sits down gets the message
// too, unlike in OnEnter, where the sync has already told him.
void DiceRoom::Sit(Account& player, int seat) {
  if (!TakeSeat(player, seat)) return;
  PushSitDown(seat);
  PushCrowdCount();
}

void DiceRoom::StandUp(int seat) {
  if (ClearSeatAndTell(seat)) PushCrowdCount();
}

// A seated bot leaves, and another takes a free seat.
void DiceRoom::MoveBots() {
  Random& random = server().random();
  // The script's switch is tested first, so with it off no random number is drawn and the sequence
  // for the dice stays undisturbed.
  if (!server().State<DiceScript>().botsMove || random.Int(1, kBotMoveChance) != 1) return;
  const std::vector<int> botSeats = BotSeats();
  if (!botSeats.empty()) StandUp(botSeats[random.Int(0, static_cast<int>(botSeats.size()) - 1)]);
  std::vector<Account*> idle = server().accounts().bots();
  // Only bots without a seat and with gold enough to sit remain. The bot that has just stood up
  // may be among them and can be drawn again.
  std::erase_if(idle, [&](Account* bot) {
    return SeatOf(*bot) != kNoDiceSeat || bot->gold.balance() < leastSit();
  });
  // At a full table the search ends one past the last seat, which equals rules_.seats and is
  // caught below.
  const int seat = static_cast<int>(std::ranges::find(seats(), nullptr) - seats().begin());
  if (idle.empty() || seat == rules_.seats) return;
  Account* const bot = idle[random.Int(0, static_cast<int>(idle.size()) - 1)];
  // The bot must leave the crowd's list as it sits down, or it would be in both places. Erasing
  // does nothing if it was not in the list.
  std::erase(crowdBots(), bot);
  seatList()[seat] = bot;
  PushSitDown(seat);
  PushCrowdCount();
}

bool DiceRoom::Charge(Account& player, int64_t price, const char* reason, int refusal) {
  return ChargeInto(house_, player, price, reason, refusal);
}

// Gives 0 when the bet was placed. With any other code no bet has been placed, and telling the
// players is left to the caller.
int DiceRoom::Bet(Account& player, int area, int64_t amount) {
  const int code = CheckBet(player, area, amount, IsBetting());
  if (code == 0) PlaceBet(player, area, amount);
  return code;
}

Dice DiceRoom::Throw() {
  // The reference matters: taking a throw from the front must change the script itself, or the
  // same dice would fall every round.
  auto& scripted = server().State<DiceScript>().dice;
  if (!scripted.empty()) {
    const Dice dice = scripted.front();
    scripted.pop_front();
    return dice;
  }
  return RandomDice(server().random());
}

void DiceRoom::StartRound() {
  // While dealing is switched off the room tries again every second and keeps its phase, its bets
  // and its round number as they are.
  if (!server().State<DiceScript>().dealing) return Next(1, [this] { StartRound(); });
  MoveBots();
  ++round_;
  ClearBets();
  phase_ = Phase::Shaking;
  // The next step is scheduled before the message is filled, so that the countdown sent is that of
  // the new phase. The other phases keep the same order.
  Next(kShakeSeconds, [this] { OpenBetting(); });
  StartRollDicePushMsg push;
  push.set_count_down(SecondsLeft());
  PushAll(Start_Game_Push, push);
}

void DiceRoom::OpenBetting() {
  // Bet accepts nothing unless this phase is set, so it must come before the bots start. They
  // start after the push, when the clients know that betting is open.
  phase_ = Phase::Betting;
  Next(server().State<DiceScript>().betSeconds, [this] { Settle(); });
  StartBetPushMsg push;
  push.set_count_down(SecondsLeft());
  PushAll(Start_Bet_Push, push);
  BotsBet([this] { return server().State<DiceScript>().botsBet; });
}

// The order matters: bots stop and the phase changes before the dice fall, so no bet can come
// after them. Reckon reads the bets, so they are cleared only afterwards, and the results go out
// last, with the new countdown.
void DiceRoom::Settle() {
  StopBots();
  phase_ = Phase::Settling;
  const Outcome outcome = Reckon(Throw());
  history_.push_back({outcome.dice, outcome.gamblingId});
  if (std::ssize(history_) > kDiceHistoryLength) history_.pop_front();
  ClearBets();
  Next(kDiceSettleSeconds, [this] { StartRound(); });
  for (const Account* viewer : players()) PushResult(*viewer, outcome);
}

// The stake was debited when the bet was made, so a loss only credits the house, while a win
// returns the stake with the winnings. For 100 on the two and a throw of 2, 2, 5 the house pays
// 200, the player is credited 300 and his net rises by 200.
DiceRoom::Outcome DiceRoom::Reckon(const Dice& dice) {
  Outcome outcome{.gamblingId = fmt::format("{}{:06}", id(), round_), .dice = dice};
  for (int area = 1; area <= areaCount(); ++area) {
    // Areas count from 1 in bets and messages, but the span of rules counts from 0.
    const int multiple = rules_.areas[area - 1].pays(dice);
    AreaOutcome win{.area = area, .multiple = multiple};
    for (const auto& [who, areas] : bets()) {
      const int64_t bet = areas.at(area);
      // Skipping empty stakes keeps those who did not bet out of the net, and PushResult relies on
      // that to tell who took part.
      if (bet == 0) continue;
      if (multiple == 0) {
        house_.Credit(bet, "dice loss");
        // The net adds up over the areas: 100 lost on one and 200 won on another leave the player
        // at plus 100.
        outcome.net[who] -= bet;
        continue;
      }
      const int64_t winnings = bet * multiple;
      house_.Debit(winnings, "dice win");
      who->gold.Credit(bet + winnings, "dice win");
      outcome.net[who] += winnings;
      win.housePays += winnings;
      win.payees.push_back({who, SeatOf(*who), bet + winnings});
      if (SeatOf(*who) == kNoDiceSeat) outcome.crowdWins += bet + winnings;
    }
    // A winning area is reported even if nobody had a stake on it; its list of payees is then
    // empty.
    if (multiple > 0) outcome.wins.push_back(std::move(win));
  }
  // Counted once, from the net over all areas, and before any result is sent, so the won and lost
  // counts in PushResult include this round.
  CountRound(outcome.net);
  return outcome;
}

// The seat must be occupied, since its account is dereferenced without a check.
template <class Record>
void DiceRoom::Describe(Record& record, int seat) const {
  const Account& who = *seats().at(seat);
  record.set_uid(who.id);
  record.set_seat_id(seat);
  record.set_user_status(0);
  record.set_user_info(who.PublicInfo());
  record.set_user_money(who.gold.balance());
  record.set_bet_money(0);
  FillExp(record, who);
}

void DiceRoom::PushSync(const Account& viewer) {
  LoginRoomSuccessRepMsg sync;
  sync.set_room_id(id());
  sync.set_game_id(GameId(game()));
  sync.set_room_lvl(level());
  // Indexed by the phase, so the entries must stay in the order of the Phase enum.
  constexpr int kStatus[] = {0, 6, 3, 5};  // Waiting, shaking, betting, settling.
  sync.set_room_status(kStatus[static_cast<int>(phase_)]);
  sync.set_room_money(OnTable());
  sync.set_max_seatcnt(rules_.seats);
  sync.set_count_down(SecondsLeft());
  for (int seat = 0; seat < rules_.seats; ++seat) {
    if (seats()[seat]) Describe(*sync.add_user_info(), seat);
  }
  for (int area = 1; area <= areaCount(); ++area) {
    auto& info = *sync.add_area_info();
    info.set_area_id(area);
    info.set_all_money(AreaTotal(area));
    info.set_own_money(OnArea(viewer, area));
  }
  // Chip values beyond the number in the rules are sent as 0 and not read from the list. The fifth
  // field stays unset at a table of four chips.
  const auto scale = [&](int i) { return i < rules_.chips ? chipValues()[i] : 0; };
  sync.set_bet_scale1(scale(0));
  sync.set_bet_scale2(scale(1));
  sync.set_bet_scale3(scale(2));
  sync.set_bet_scale4(scale(3));
  if (rules_.chips > 4) sync.set_bet_scale5(scale(4));
  FillTerms(sync, viewer);
  server().Push(viewer, rules_.loginCommand, sync);
}

void DiceRoom::PushSitDown(int seat, const Account* except) {
  SomeSitDownPushMsg push;
  Describe(*push.mutable_user_info(), seat);
  for (const Account* viewer : players()) {
    if (viewer != except) server().Push(*viewer, Player_SitDown_Push, push);
  }
}

void DiceRoom::PushHistory(const Account& viewer) {
  LotteryHistroyPushMsg push;
  // Rounds are appended at the back, so the client gets the oldest first.
  for (const HistoryRow& row : history_) {
    auto& past = *push.add_dice_info();
    past.set_dice_pt1(row.dice[0]);
    past.set_dice_pt2(row.dice[1]);
    past.set_dice_pt3(row.dice[2]);
    past.set_point_sum(Sum(row.dice));
    past.set_gambling_id(row.gamblingId);
  }
  push.set_max_len(kDiceHistoryLength);
  server().Push(viewer, Lottery_Histroy_Push, push);
}

void DiceRoom::PushCrowdCount() {
  // A table that seats whoever enters sends no crowd count, so callers need not ask which game
  // they are in.
  if (rules_.seatsWhoEnters) return;
  UpdateNoSeatUserCntPushMsg push;
  push.set_nosetat_cnt(static_cast<int>(Crowd().size()));
  PushAll(Update_NoSeatUserCnt_Push, push);
}

void DiceRoom::PushSeatedBet(int seat, int area, int64_t amount) {
  // The bettor has the answer.
  PushToAllBut(seats()[seat], Player_Bet_Push,
               SeatedBet<SomeOneBetPushMsg>(*this, seat, area, amount));
}

void DiceRoom::PushCrowdBets(const std::map<int, int64_t>& byArea, const Account* except) {
  PushToAllBut(except, NoSeat_UserBet_Push, CrowdBets<NoSeatUserBetPushMsg>(*this, byArea));
}

void DiceRoom::PushResult(const Account& viewer, const Outcome& outcome) {
  LotteryPushMsg push;
  // A viewer without an entry did not bet this round: his result is marked as not to be shown, and
  // his gain is 0.
  const auto net = outcome.net.find(&viewer);
  const GameStat stat = GetGameData(ReadGameStats(viewer.rounds), game()).value_or(GameStat{});
  push.set_is_show(net != outcome.net.end());
  push.set_add_momey(net != outcome.net.end() ? net->second : 0);
  push.set_dice_pt1(outcome.dice[0]);
  push.set_dice_pt2(outcome.dice[1]);
  push.set_dice_pt3(outcome.dice[2]);
  push.set_game_id(GameId(game()));
  push.set_win_tms(static_cast<int>(stat.won_times));
  push.set_lose_tms(static_cast<int>(stat.lost_times));
  for (const AreaOutcome& win : outcome.wins) {
    auto& info = *push.add_winarea_info();
    info.set_area_id(win.area);
    info.set_area_momey(win.housePays);
    info.set_area_mult(win.multiple);
    // Reckon gave every payee an entry in the net, so the lookup with at() finds one.
    for (const Payee& payee : win.payees) {
      FillWinner(*info.add_winuser_info(), *payee.who, payee.seat, payee.paid,
                 outcome.net.at(payee.who));
    }
  }
  push.set_show_time(kDiceShowSeconds);
  push.set_gambling_id(outcome.gamblingId);
  push.set_dice_sum(Sum(outcome.dice));
  push.set_count_down(SecondsLeft());
  push.set_remain_bet(RemainingBet(viewer));
  push.set_noseat_win(outcome.crowdWins);
  for (const auto& [who, gained] : outcome.net) {
    // Experience is sent for the viewer and for seated bettors; others who bet from the crowd are
    // left out.
    if (who != &viewer && SeatOf(*who) == kNoDiceSeat) continue;
    auto& info = *push.add_user_info();
    info.set_uid(who->id);
    info.set_seat_id(SeatOf(*who));
    FillExp(info, *who, 2);
  }
  server().Push(viewer, Game_Result_Push, push);
}

namespace {

void AddDiceGame(Server& server, const DiceRules& rules) {
  OnSeatedGame(server, rules.game, [&server, &rules](RoomSetup setup, int64_t stake) {
    return std::make_unique<DiceRoom>(server, setup, rules, stake);
  });
}

}  // namespace

void AddDiceGames(Server& server) {
  AddDiceGame(server, SicBoRules());
  AddDiceGame(server, FishPrawnCrabRules());
}

}  // namespace meja::standin
