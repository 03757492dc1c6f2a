// The banker halls: what they send and hear. Both speak one protocol, each in its own messages: the
// hall is written once over the messages of either.
#include <algorithm>

#include "Http/Data/PlayerPublicInfo.h"
#include "Net/GameServerCmd.h"
#include "Net/Proto/RoomServer99H.pb.h"
#include "Net/Proto/RoomServerSakongH.pb.h"
#include "standin/Tables/AreaTalk.h"
#include "standin/Tables/Hall.h"
#include "standin/Tables/RoomRecords.h"

namespace meja::standin {
namespace {

// clang-format off
#define MEJA_HALL_WIRE(Name, ns, tag)                                                            \
  struct Name {                                                                                  \
    using Sync = ns::LoginRoomSuccessRepMsg;                                                     \
    using SitDownAsk = ns::SitDownReqMsg;                                                        \
    using SitDown = ns::SomeSitDownPushMsg;                                                      \
    using Start = ns::StartGamePushMsg;                                                          \
    using BetOpen = ns::StartBetPushMsg;                                                         \
    using BetAsk = ns::BetMoneyReqMsg;                                                           \
    using BetAnswer = ns::BetMoneyRepMsg;                                                        \
    using SeatedBet = ns::SomeOneBetPushMsg;                                                     \
    using CrowdBets = ns::NoSeatUserBetPushMsg;                                                  \
    using CrowdCount = ns::UpdateNoSeatUserCntPushMsg;                                           \
    using CrowdAsk = ns::NoSeatUserListReqMsg;                                                   \
    using CrowdPage = ns::NoSeatUserListRepMsg;                                                  \
    using Result = ns::LotteryPushMsg;                                                           \
    using History = ns::LotteryHistroyPushMsg;                                                   \
    using BankAsk = ns::BeBanerkRepMsg;                                                          \
    using Queued = ns::BeBanerkReqMsg;                                                           \
    using BankerList = ns::BanerkListRepMsg;                                                     \
    using BankerButton = ns::UpdateBankerBtnPushMsg;                                             \
    using PoolPage = ns::BigPotInfo;                                                             \
    using InfoChange = ns::ModifyUserInfoPushMsg;                                                \
    static constexpr int kStopped = ns::TABLE_STATE_STOPED, kDealing = ns::TABLE_STATE_WAITING,  \
        kBetting = ns::TABLE_STATE_BETTING, kSettling = ns::TABLE_STATE_SETTLE;                  \
    static constexpr int kLogin = ns::SERVER_##tag##_LOGINROOM_SUCCESS,                          \
        kSit = ns::CLIENT_##tag##_REQUEST_SIT, kSitDown = ns::SERVER_##tag##_USER_SITDOWN,       \
        kStand = ns::CLIENT_##tag##_REQUEST_STANDUP,                                             \
        kStoodUp = ns::SERVER_##tag##_SOMEONE_STANDUP, kStart = ns::SERVER_##tag##_GAME_START,   \
        kBetOpen = ns::SERVER_##tag##_START_BET, kBetAnswer = ns::SERVER_##tag##_BET_RESULT,     \
        kSeatedBet = ns::SERVER_##tag##_SOMEONE_BET, kBet = ns::CLIENT_##tag##_REQUEST_BET,      \
        kAskHistory = ns::CLIENT_##tag##_GET_HISTROY, kTip = ns::CLIENT_##tag##_REQUEST_TIP,     \
        kTipped = ns::SERVER_##tag##_USER_GIVE_TIP, kProp = ns::CLIENT_##tag##_REQUEST_FACEPROP, \
        kPropFlew = ns::SERVER_##tag##_SOMEONE_FACEPROP, kChat = ns::CLIENT_##tag##_USER_CHAT,   \
        kResult = ns::SERVER_##tag##_GAME_OVER, kLeave = ns::CLIENT_##tag##_LEAVE_ROOM,          \
        kLeft = ns::SERVER_##tag##_REP_LEAVE_ROOM,                                               \
        kDealerPropFlew = ns::SERVER_##tag##_FACEPROP_DEALER,                                    \
        kDealerProp = ns::CLIENT_##tag##_FACEPROP_DEALER,                                        \
        kHistory = ns::SERVER_##tag##_UPDATE_HISTROY,                                            \
        kCrowdBets = ns::SERVER_##tag##_NOSEAT_USER_BET,                                         \
        kCrowdCount = ns::SERVER_##tag##_UPDATE_NOSEAT_CNT,                                      \
        kBank = ns::CLIENT_##tag##_BE_BANKER, kAskBankers = ns::CLIENT_##tag##_WAIT_BANKERLIST,  \
        kBankers = ns::SERVER_##tag##_REP_BANKERLIST,                                            \
        kQueued = ns::SERVER_##tag##_REP_BEBANKER_SUCC,                                          \
        kBankerButton = ns::SERVER_##tag##_UPDATE_BANKERBTN,                                     \
        kAskCrowd = ns::CLIENT_##tag##_GET_NOSEAT_LIST,                                          \
        kCrowdPage = ns::SERVER_##tag##_NOSEAT_USER_LIST,                                        \
        kAskPool = ns::CLIENT_##tag##_GET_POT_INFO, kPool = ns::SERVER_##tag##_POT_INFO;         \
  }
// clang-format on

MEJA_HALL_WIRE(QiuQiuWire, game99h, MSG99H);
// The tag is pasted into the command names: here `kStart` becomes
// `sakongh::SERVER_MSGSAKONGH_GAME_START`. A message or command that either protocol lacks stops
// the build at its own expansion, so a new alias has to exist in both.
MEJA_HALL_WIRE(SamgongWire, sakongh, MSGSAKONGH);

// The player is out of the hall, whether he was in it or not: a player whose answer was lost asks
// again from outside, and is told that he has left.
template <class Wire>
void AnswerLeave(Server& server, Account& player) {
  // Leaving comes first, so that the money and the experience in the reply are read after whatever
  // leaving has changed.
  server.rooms().Leave(player);
  LeaveRoomRepMsg reply;
  reply.set_money(player.gold.balance());
  FillExp(reply, player);
  server.Push(player, Wire::kLeft, reply);
}

// Puts one Hall on the wire. The constructor ties each command to a move of Hall, and the
// overrides turn Hall's state into the messages of `Wire`. Apart from `talk_` nothing is stored
// here, so every push reads the state as it is at that moment.
template <class Wire>
class WiredHall final : public Hall {
 public:
  // The chatter script and the prices are handed over as functions, not values, so that they can
  // be read anew when needed. These callbacks and the handlers below hold `this`: the hall must
  // stay at its address while they can be called.
  WiredHall(Server& server, RoomSetup setup, const HallRules& rules, int64_t stake)
      : Hall(server, setup, rules, stake),
        talk_(*this,
              {Wire::kChat, Wire::kTip, Wire::kTipped, Wire::kProp, Wire::kPropFlew,
               Wire::kDealerProp, Wire::kDealerPropFlew},
              {.charge = [this](Account& player, int64_t price, const char* reason,
                                int refusal) { return Charge(player, price, reason, refusal); },
               .chatters = [this] { return this->server().State<HallScript>().chatter; },
               .tipPrice = [this] { return TipPrice(); },
               .propPrice = [this] { return PropPrice(); }}) {
    OnCommand<typename Wire::SitDownAsk>(
        Wire::kSit, [this](Account& player, const auto& ask) { Sit(player, ask.seat_id()); });
    // Seat 0 is the banker's, and he is refused with an error. A seat above 0 is given up. Below 0
    // nothing happens, and no answer is sent.
    OnCommand(Wire::kStand, [this](Account& player) {
      const int seat = SeatOf(player);
      if (seat == 0) return this->server().PushError(player, ERROR_FORBID_STANDUP_PLAYING);
      if (seat > 0) StandUp(seat);
    });
    OnCommand<typename Wire::BetAsk>(Wire::kBet, [this](Account& player, const auto& ask) {
      OnBet(player, ask.bet_area(), ask.bet_money());
    });
    OnCommand(Wire::kAskHistory, [this](Account& player) { PushHistory(player); });
    // The protocol calls the message that a client sends here `Rep`, and the server's answer
    // `Req`; the aliases `BankAsk` and `Queued` go by the direction instead. Flag 1 applies for
    // the bank, 2 resigns it, and other flags are ignored.
    OnCommand<typename Wire::BankAsk>(Wire::kBank, [this](Account& player, const auto& ask) {
      if (ask.flag() == 1) Apply(player);
      if (ask.flag() == 2) Resign(player);
    });
    OnCommand(Wire::kAskBankers, [this](Account& player) { PushBankerList(player); });
    OnCommand<typename Wire::CrowdAsk>(Wire::kAskCrowd, [this](Account& player, const auto& ask) {
      PushCrowdPage(player, ask.has_recv(), ask.req_seq());
    });
    OnCommand(Wire::kAskPool, [this](Account& player) { PushPoolPage(player); });
    OnCommand(Wire::kLeave, [this](Account& player) { Leave(player); });
    // A changed profile matters to the others only where it is on view, at a seat. For one in the
    // crowd nothing is sent.
    OnCommand(GameServerCmd::User_InfoModify_Rep, [this](Account& player) {
      const int seat = SeatOf(player);
      if (seat == kNoHallSeat) return;
      typename Wire::InfoChange push;
      Describe(*push.mutable_new_info(), seat);
      PushAll(GameServerCmd::User_Info_Modify, push);
    });
  }

 private:
  // The same answer as the one that AddHall gives to a player outside, so that a repeated request
  // ends alike.
  void Leave(Account& player) { AnswerLeave<Wire>(server(), player); }

  // Bet decides, and 0 means that it took the bet. The bettor gets an answer either way; the
  // others hear of the bet only when it was taken.
  void OnBet(Account& player, int area, int64_t amount) {
    const int code = Bet(player, area, amount);
    // A refusal goes out twice: as the general error, and as the code within the bet's answer.
    if (code != 0) server().PushError(player, code);
    PushBetAnswer(player, area, amount, code);
    if (code != 0) return;
    const int seat = SeatOf(player);
    if (seat != kNoHallSeat) return PushSeatedBet(seat, area, amount);
    // A bet from the crowd is told without a name: 500 on area 2 goes out as {2: 500}. The bettor
    // is left out, since he has had his answer.
    PushCrowdBets({{area, amount}}, &player);
  }

  // Fills a seat's record in any of the messages that carry one, as long as their fields share
  // these names.
  template <class Record>
  void Describe(Record& record, int seat) {
    // An empty seat is described as the house. That is right for seat 0 alone, so callers must not
    // pass another empty seat.
    const Account* const who = seats()[seat];
    record.set_uid(who ? who->id : kHouseDealerId);
    record.set_seat_id(seat);
    record.set_user_status(0);
    record.set_user_info(who ? who->PublicInfo() : HouseInfo());
    record.set_user_money(Money(who));
    record.set_bet_money(0);
    record.mutable_exp_info()->set_add_exp(0);
    record.mutable_exp_info()->set_all_exp(who ? who->exp : 0);
  }

  // The switch has no default, so that a compiler can warn of a phase left out. Stopped leaves it
  // for the return at the end.
  int TableState() const {
    switch (phase()) {
      case Phase::Dealing:
        return Wire::kDealing;
      case Phase::Betting:
        return Wire::kBetting;
      case Phase::Settling:
        return Wire::kSettling;
      case Phase::Stopped:
        break;
    }
    return Wire::kStopped;
  }

  // The whole hall as one viewer sees it. His own bets, the terms, the banker button and the
  // experience are his, so the message can't be shared among players.
  void PushSync(const Account& viewer, int loginType) override {
    typename Wire::Sync sync;
    sync.set_room_id(id());
    sync.set_game_id(GameId(game()));
    sync.set_room_lvl(level());
    sync.set_room_status(TableState());
    sync.set_room_money(OnTable());
    sync.set_max_seatcnt(kHallSeats);
    sync.set_count_down(SecondsLeft());
    // Seat 0 goes out even when nobody holds it, because the house then banks. Other empty seats
    // are left out.
    for (int seat = 0; seat < kHallSeats; ++seat) {
      if (seat == 0 || seats()[seat]) Describe(*sync.add_user_info(), seat);
    }
    for (int area = 1; area <= kHallAreas; ++area) {
      auto& info = *sync.add_area_info();
      info.set_area_id(area);
      info.set_all_money(AreaTotal(area));
      info.set_own_money(OnArea(viewer, area));
    }
    // The hands lie face down until the result.
    for (int hand = 0; HasHands() && hand < kHallHands; ++hand) {
      // The count is sent without any pieces. The type is -1 because 0 is a real one: a hand
      // without points.
      auto& info = *sync.add_poker_info();
      info.set_poker_cnt(rules().piecesEach);
      info.set_poker_type(-1);
    }
    for (const int64_t chip : chipValues()) sync.add_bet_scale(chip);
    FillTerms(sync, viewer);
    sync.set_bank_show_flag(BankerButton(viewer));
    sync.set_banker_index(bankerRoundsDone());
    sync.set_max_banks(server().State<HallScript>().bankerRounds);
    // The last chip value is taken, so the list must hold at least one: `back()` of an empty
    // vector is undefined.
    sync.set_split_chips(chipValues().back());
    sync.set_login_type(loginType);
    FillExp(sync, viewer);
    sync.set_pot_chips(pool().balance());
    server().Push(viewer, Wire::kLogin, sync);
  }

  void PushSitDown(int seat, bool isNewBanker) override {
    typename Wire::SitDown push;
    Describe(*push.mutable_user_info(), seat);
    push.set_is_newbanker(isNewBanker);
    PushAll(Wire::kSitDown, push);
  }

  // The account is passed in rather than looked up by seat, so the push doesn't depend on the seat
  // still being filled.
  void PushStandUp(const Account& who, int seat) override {
    SomeStandUpPushMsg push;
    push.set_uid(who.id);
    push.set_seat_id(seat);
    push.set_user_money(who.gold.balance());
    PushAll(Wire::kStoodUp, push);
  }

  // Sent viewer by viewer, unlike PushBetting, because the banker button differs from one player
  // to the next.
  void PushStart(const Account& viewer) override {
    typename Wire::Start push;
    push.set_count_down(SecondsLeft());
    push.set_bank_show_flag(BankerButton(viewer));
    push.set_banker_index(bankerRoundsDone());
    push.set_max_banks(server().State<HallScript>().bankerRounds);
    server().Push(viewer, Wire::kStart, push);
  }

  void PushBetting() override {
    typename Wire::BetOpen push;
    push.set_count_down(SecondsLeft());
    PushAll(Wire::kBetOpen, push);
  }

  void PushBetAnswer(const Account& player, int area, int64_t amount, int code) override {
    server().Push(player, Wire::kBetAnswer,
                  BetAnswer<typename Wire::BetAnswer>(*this, player, area, amount, code));
  }

  void PushSeatedBet(int seat, int area, int64_t amount) override {
    // The bettor has the answer.
    PushToAllBut(seats()[seat], Wire::kSeatedBet,
                 SeatedBet<typename Wire::SeatedBet>(*this, seat, area, amount));
  }

  // Takes sums by area, so one message can carry one bet or many. `except` is the player who must
  // not hear of it again.
  void PushCrowdBets(const std::map<int, int64_t>& byArea, const Account* except) override {
    PushToAllBut(except, Wire::kCrowdBets, CrowdBets<typename Wire::CrowdBets>(*this, byArea));
  }

  void PushCrowdCount() override {
    typename Wire::CrowdCount push;
    push.set_nosetat_cnt(static_cast<int>(Crowd().size()));
    PushAll(Wire::kCrowdCount, push);
  }

  // The comparison is by address among the players present, so a caller may name someone who is no
  // longer in the hall: he gets nothing.
  void PushBankerButton(const Account& player) override {
    if (std::ranges::count(players(), &player) == 0) return;
    typename Wire::BankerButton push;
    push.set_bank_show_flag(BankerButton(player));
    server().Push(player, Wire::kBankerButton, push);
  }

  void PushQueued(const Account& player, int ahead) override {
    typename Wire::Queued push;
    push.set_wait_cnt(ahead);
    server().Push(player, Wire::kQueued, push);
  }

  // The first row is the banker, or the house when `banker()` is null, with the rounds done so
  // far. Those waiting follow in the order of the queue with 0 rounds: after a banker with 3
  // rounds and two waiting, the rows read 3, 0, 0.
  void PushBankerList(const Account& viewer) {
    typename Wire::BankerList list;
    const auto add = [&](const Account* who, int rounds) {
      auto& row = *list.add_bank_info();
      row.set_uid(who ? who->id : kHouseDealerId);
      row.set_seat_id(who ? SeatOf(*who) : 0);
      row.set_bank_tms(rounds);
      row.set_user_info(who ? who->PublicInfo() : HouseInfo());
      row.set_user_money(Money(who));
      row.mutable_exp_info()->set_add_exp(0);
      row.mutable_exp_info()->set_all_exp(who ? who->exp : 0);
    };
    add(banker(), bankerRoundsDone());
    for (const Account* waiting : queue()) add(waiting, 0);
    list.set_min_money(leastBank());
    list.set_max_banks(server().State<HallScript>().bankerRounds);
    list.set_bank_show_flag(BankerButton(viewer));
    server().Push(viewer, Wire::kBankers, list);
  }

  void PushHistory(const Account& viewer) {
    typename Wire::History push;
    for (const HistoryRow& row : history()) {
      auto& past = *push.add_his_info();
      for (const int flag : row.flags) past.add_result(flag);
      past.set_gambling_id(row.gamblingId);
    }
    // This only tells the client a length; the rows above are not cut to it here.
    push.set_max_len(30);
    server().Push(viewer, Wire::kHistory, push);
  }

  void PushCrowdPage(const Account& viewer, int received, int sequence) {
    typename Wire::CrowdPage page;
    FillCrowdPage(page, Crowd(), received, sequence);
    server().Push(viewer, Wire::kCrowdPage, page);
  }

  // Each winner listed here must be an account, for `who` is read unchecked. In AddHits a null
  // `who` stands for the house.
  void PushPoolPage(const Account& viewer) {
    typename Wire::PoolPage page;
    for (const HallPoolWinner& winner : poolWinners()) {
      auto& row = *page.add_user_info();
      row.set_uid(winner.who->id);
      row.set_user_info(winner.who->PublicInfo());
      row.set_allot_money(winner.amount);
    }
    for (const int share : rules().poolShares) page.add_pot_ratio(share);
    page.set_sys_recover(4);
    page.set_pot_recover(2);
    server().Push(viewer, Wire::kPool, page);
  }

  // The result for one viewer. The hands, the areas and the pool are the same for all, while the
  // net, the record of wins, the remaining bet and the experience rows depend on him. Hall must
  // have settled before this, since balances are read as they stand.
  void PushResult(const Account& viewer, const Outcome& outcome) override {
    typename Wire::Result push;
    const auto net = outcome.net.find(&viewer);
    // When the house banks, `banker()` is null and matches no viewer.
    const bool isBanker = banker() == &viewer;
    // A player with no record for this game gets zeros instead of an empty optional.
    const GameStat stat = GetGameData(ReadGameStats(viewer.rounds), game()).value_or(GameStat{});
    push.set_is_show(net != outcome.net.end() || isBanker);
    // The banker's net comes from its own field, a bettor's from the map. One who did neither gets
    // 0, and `is_show` is false for him.
    push.set_add_momey(isBanker ? outcome.bankerNet : net != outcome.net.end() ? net->second : 0);
    push.set_game_id(GameId(game()));
    push.set_win_tms(static_cast<int>(stat.won_times));
    push.set_lose_tms(static_cast<int>(stat.lost_times));
    push.set_show_time(kHallShowSeconds);
    push.set_gambling_id(outcome.gamblingId);
    push.set_count_down(kHallSettleSeconds);
    push.set_remain_bet(RemainingBet(viewer));
    push.set_banker_addmoney(outcome.bankerNet);
    push.set_banker_allmoney(Money(banker()));
    auto& history = *push.mutable_lottery_his();
    history.set_gambling_id(outcome.gamblingId);
    // Areas count from 1, so entry 0 of the outcome's areas is never read.
    for (int area = 1; area <= kHallAreas; ++area) history.add_result(outcome.areas[area].flag);
    for (const HallHand& hand : outcome.hands) {
      auto& info = *push.add_poker_info();
      info.set_poker_cnt(static_cast<int>(hand.pieces.size()));
      info.set_poker_type(hand.type);
      for (const int piece : hand.pieces) info.add_poker_data(piece);
    }
    const auto own = outcome.bets.find(&viewer);
    for (int area = 1; area <= kHallAreas; ++area) {
      const AreaOutcome& result = outcome.areas[area];
      auto& info = *push.add_winarea_info();
      info.set_area_id(area);
      info.set_area_momey(result.bankerPays);
      info.set_win_multi(result.multiple);
      for (const Payee& payee : result.payees) {
        auto& paid = *info.add_winuser_info();
        // `at` throws when an entry is missing: each payee must be an account that has both a net
        // and a bet on this area in the outcome.
        FillWinner(paid, *payee.who, payee.seat, payee.paid, outcome.net.at(payee.who));
        paid.set_bet_money(outcome.bets.at(payee.who).at(area));
      }
      // A bettor's entry must hold a value for every area, 0 where he bet nothing. Such areas are
      // skipped, and their `win_money` stays unset.
      if (own == outcome.bets.end() || own->second.at(area) == 0) continue;
      info.set_win_money(OwnResult(outcome, viewer, area));
    }
    for (const auto& [who, gained] : outcome.net) {
      // Experience is shown for seated bettors and for the viewer himself. The rest of the crowd
      // is left out, which keeps the message short in a full hall.
      if (who != &viewer && SeatOf(*who) == kNoHallSeat) continue;
      auto& info = *push.add_user_info();
      info.set_uid(who->id);
      info.set_seat_id(SeatOf(*who));
      FillExp(info, *who, 2);
    }
    AddHits(push, viewer, outcome);
    push.set_add_pot_chips(outcome.poolShares);
    push.set_pot_chips(pool().balance());
    // Only a protocol whose result has `add_lose_info` gets this part. The test runs at compile
    // time, and for the other wire the block isn't instantiated, so the missing fields do no harm.
    if constexpr (requires { push.add_lose_info(); }) {
      for (const PayIn& payIn : outcome.payIns) {
        auto& info = *push.add_lose_info();
        info.set_uid(payIn.who->id);
        info.set_seatid(payIn.seat);
        int64_t total = 0;
        for (int area = 1; area <= kHallAreas; ++area) {
          // Areas without a pay-in get no row. One who pays in 200 on area 1 and 300 on area 3
          // gets two rows and a total of 500.
          if (payIn.areas[area] == 0) continue;
          auto& lost = *info.add_lose_info();
          lost.set_area_id(area);
          lost.set_lose_money(payIn.areas[area]);
          total += payIn.areas[area];
        }
        info.set_totoal_lose(total);
        info.set_all_money(payIn.moneyAfter);
      }
    }
    server().Push(viewer, Wire::kResult, push);
  }

  // The viewer's gain on one area, the pay-in included.
  static int64_t OwnResult(const Outcome& outcome, const Account& viewer, int area) {
    // Throws for a viewer who made no bet, so PushResult looks him up first.
    const int64_t bet = outcome.bets.at(&viewer).at(area);
    const AreaOutcome& result = outcome.areas[area];
    // Flag 2 is an area lost to the banker. The pay-in comes on top of the bet: with 100 bet and
    // 200 paid in, the result is -300. Without a pay-in it is -100.
    if (result.flag == 2) {
      int64_t paidIn = 0;
      for (const PayIn& payIn : outcome.payIns) {
        if (payIn.who == &viewer) paidIn = payIn.areas[area];
      }
      return -bet - paidIn;
    }
    for (const Payee& payee : result.payees) {
      // What is paid includes the stake, so 300 paid on a bet of 100 is a gain of 200.
      if (payee.who == &viewer) return payee.paid - bet;
    }
    return 0;
  }

  // Lists who took from the pool: the seated winners by name, the crowd as one sum, and the viewer
  // by name even when he stands in the crowd.
  void AddHits(typename Wire::Result& push, const Account& viewer, const Outcome& outcome) {
    auto& hitPot = *push.mutable_hit_pot();
    for (const PotHit& hit : outcome.hits) {
      auto& info = *hitPot.add_pot_info();
      info.set_area_id(hit.hand);
      info.set_allot_chips(hit.allot);
      info.set_pot_chips(hit.poolAfter);
      int64_t crowdGain = 0;
      for (const Payee& winner : hit.winners) {
        const bool isSeated = winner.seat != kNoHallSeat;
        // Added before the skip below, so that unnamed winners count too. If seat 3 wins 500 and
        // two in the crowd win 200 and 300, the first of those two sees seat 3, himself, and 500
        // for the crowd.
        if (!isSeated) crowdGain += winner.paid;
        if (!isSeated && winner.who != &viewer) continue;
        auto& user = *info.add_user_info();
        user.set_uid(winner.who ? winner.who->id : kHouseDealerId);
        user.set_seatid(winner.seat);
        user.set_win_momey(winner.paid);
        user.set_all_momey(Money(winner.who));
      }
      if (crowdGain > 0) info.set_looker_add_chips(crowdGain);
    }
    // The pool as it stands now, set even when there was no hit; each row above tells the pool
    // right after its own hit.
    hitPot.set_pot_chips(pool().balance());
  }

  // Built after the Hall base, which it needs: it takes `*this`, and its callbacks call Hall's
  // methods.
  AreaTalk talk_;
};

// Registers a hall's game and the answer to a leave request from outside it. Both handlers keep
// references, so the server and the rules must outlive them.
template <class Wire>
void AddHall(Server& server, const HallRules& rules) {
  server.OnCommand(Wire::kLeave, [&server](Account& player) { AnswerLeave<Wire>(server, player); });
  OnSeatedGame(server, rules.game, [&server, &rules](RoomSetup setup, int64_t stake) {
    return std::make_unique<WiredHall<Wire>>(server, setup, rules, stake);
  });
}

}  // namespace

// A further hall of this kind needs its wire, its rules and a line here.
void AddHalls(Server& server) {
  AddHall<QiuQiuWire>(server, QiuQiuHallRules());
  AddHall<SamgongWire>(server, SamgongHallRules());
}

}  // namespace meja::standin
