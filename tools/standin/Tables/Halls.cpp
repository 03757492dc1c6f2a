// The banker halls: what they send and hear. Both speak one protocol, each in its own messages: the
// hall is written once over the messages of either.
#include <algorithm>

#include "Http/Data/PlayerPublicInfo.h"
#include "Net/GameServerCmd.h"
#include "Net/Proto/RoomServer99H.pb.h"
#include "Net/Proto/RoomServerSakongH.pb.h"
#include "Net/RoomPayloads.h"
#include "standin/RoomLevels.h"
#include "standin/Tables/Bots.h"
#include "standin/Tables/Hall.h"

namespace meja::standin {
namespace {

constexpr int kCrowdPage = 10;
constexpr int kLastPaidProp = 7;  // Those after it are free, and for VIPs only.
constexpr int kLastProp = 10;
constexpr int kMostPropsAtOnce = 10;
constexpr double kLeastSilence = 15;
constexpr double kMostSilence = 45;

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
MEJA_HALL_WIRE(SamgongWire, sakongh, MSGSAKONGH);

template <class Record>
void FillExp(Record& record, const Account& player, int gained = 0) {
  record.mutable_exp_info()->set_add_exp(gained);
  record.mutable_exp_info()->set_all_exp(player.exp);
}

template <class Wire>
class WiredHall final : public Hall {
 public:
  WiredHall(Server& server, RoomSetup setup, const HallRules& rules, int64_t stake)
      : Hall(server, setup, rules, stake) {
    OnCommand<typename Wire::SitDownAsk>(
        Wire::kSit, [this](Account& player, const auto& ask) { Sit(player, ask.seat_id()); });
    OnCommand(Wire::kStand, [this](Account& player) {
      const int seat = SeatOf(player);
      if (seat == 0) return this->server().PushError(player, ERROR_FORBID_STANDUP_PLAYING);
      if (seat > 0) StandUp(seat);
    });
    OnCommand<typename Wire::BetAsk>(Wire::kBet, [this](Account& player, const auto& ask) {
      OnBet(player, ask.bet_area(), ask.bet_money());
    });
    OnCommand(Wire::kAskHistory, [this](Account& player) { PushHistory(player); });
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
    OnCommand(GameServerCmd::User_InfoModify_Rep, [this](Account& player) {
      const int seat = SeatOf(player);
      if (seat == kNoHallSeat) return;
      typename Wire::InfoChange push;
      Describe(*push.mutable_new_info(), seat);
      PushAll(GameServerCmd::User_Info_Modify, push);
    });
    ListenToTalk();
    ChatterLater();
  }

 private:
  void ListenToTalk() {
    for (const int command : {GameServerCmd::MsgSync_Req, GameServerCmd::Update_MsgSync_Req}) {
      OnRawCommand(command,
                   [this, command](Account&, std::string_view body) { PushAll(command, body); });
    }
    // Those without a seat keep their chat to themselves.
    OnRawCommand(Wire::kChat, [this](Account& player, std::string_view body) {
      if (SeatOf(player) != kNoHallSeat) PushAll(Wire::kChat, body);
    });
    OnCommand(Wire::kTip, [this](Account& player) { Tip(player); });
    OnCommand<GivePropReqMsg>(Wire::kProp, [this](Account& player, const GivePropReqMsg& ask) {
      Account* const target = this->server().accounts().Find(ask.dest_uid());
      const bool isHere = target && std::ranges::count(players(), target) > 0;
      if (!target || (!isHere && SeatOf(*target) == kNoHallSeat)) {
        return this->server().PushError(player, ERROR_INVALID_SEAT_ID);
      }
      UserGivePropPushMsg push;
      push.set_dest_uid(target->id);
      push.set_dest_seatid(SeatOf(*target));
      Throw(player, push, Wire::kPropFlew, ask.prop_id(), ask.prop_cnt());
    });
    OnCommand<GivePropToDealerReqMsg>(Wire::kDealerProp,
                                      [this](Account& player, const GivePropToDealerReqMsg& ask) {
                                        Throw(player, UserGivePropDealerPushMsg(),
                                              Wire::kDealerPropFlew, ask.prop_id(), ask.prop_cnt());
                                      });
  }

  void ChatterLater() {
    After(server().random().Real(kLeastSilence, kMostSilence), [this] {
      if (server().State<HallScript>().chatter) Chatter();
      ChatterLater();
    });
  }

  // A seated bot speaks, shows an expression, throws a prop or tips the dealer.
  void Chatter() {
    Random& random = server().random();
    std::vector<int> bots;
    for (int seat = 1; seat < kHallSeats; ++seat) {
      if (seats()[seat] && seats()[seat]->isBot) bots.push_back(seat);
    }
    if (bots.empty()) return;
    random.Shuffle(bots);
    Account& bot = *seats()[bots[0]];
    switch (random.Int(0, 3)) {
      case 0:
        return Say(bot, std::string(BotLine(random)));
      case 1:
        return Say(bot, "", BotExpression(random));
      case 2:
        if (bots.size() > 1) {
          UserGivePropPushMsg push;
          push.set_dest_uid(seats()[bots[1]]->id);
          push.set_dest_seatid(bots[1]);
          return Throw(bot, push, Wire::kPropFlew, random.Int(1, kLastPaidProp), 1);
        }
        [[fallthrough]];
      default:
        return Tip(bot);
    }
  }

  void Say(const Account& bot, std::string line, int expressionId = 0) {
    ChatMsgPushMsg push;
    push.set_chat_msg(WriteRoomChatPayload({.expressionId = expressionId,
                                            .msgContent = std::move(line),
                                            .senderId = SeatOf(bot),
                                            .senderName = bot.name,
                                            .sex = bot.sex,
                                            .playerId = bot.id}));
    PushAll(Wire::kChat, push);
  }

  void Tip(Account& player) {
    if (!Charge(player, TipPrice(), "tip", ERROR_TIP_LESS_MONEY)) return;
    UserGiveTipsPushMsg push;
    push.set_uid(player.id);
    push.set_seat_id(SeatOf(player));
    push.set_tip_money(TipPrice());
    push.set_user_money(player.gold.balance());
    PushAll(Wire::kTipped, push);
  }

  template <class Push>
  void Throw(Account& player, Push push, int command, int propId, int count) {
    const bool isFree = propId > kLastPaidProp;
    if (propId < 1 || propId > kLastProp || count < 1 || count > kMostPropsAtOnce ||
        (isFree && player.vip == 0)) {
      return server().PushError(player, ERROR_INVALID_DATA);
    }
    const int64_t price = isFree ? 0 : PropPrice();
    if (!Charge(player, price * count, "prop", ERROR_PROP_LESS_MONEY)) return;
    push.set_src_uid(player.id);
    push.set_src_seatid(SeatOf(player));
    push.set_prop_money(price);
    push.set_prop_type(isFree);
    push.set_prop_id(propId);
    push.set_prop_cnt(count);
    push.set_user_money(player.gold.balance());
    PushAll(command, push);
  }

  void Leave(Account& player) {
    server().rooms().Leave(player);
    LeaveRoomRepMsg reply;
    reply.set_money(player.gold.balance());
    FillExp(reply, player);
    server().Push(player, Wire::kLeft, reply);
  }

  void OnBet(Account& player, int area, int64_t amount) {
    const int code = Bet(player, area, amount);
    if (code != 0) server().PushError(player, code);
    PushBetAnswer(player, area, amount, code);
    if (code != 0) return;
    const int seat = SeatOf(player);
    if (seat != kNoHallSeat) return PushSeatedBet(seat, area, amount);
    PushCrowdBets({{area, amount}}, &player);
  }

  template <class Record>
  void Describe(Record& record, int seat) {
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

  void PushSync(const Account& viewer, int loginType) override {
    typename Wire::Sync sync;
    sync.set_room_id(id());
    sync.set_game_id(GameId(game()));
    sync.set_room_lvl(level());
    sync.set_room_status(TableState());
    sync.set_room_money(OnTable());
    sync.set_max_seatcnt(kHallSeats);
    sync.set_count_down(SecondsLeft());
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
      auto& info = *sync.add_poker_info();
      info.set_poker_cnt(rules().piecesEach);
      info.set_poker_type(-1);
    }
    for (const int64_t chip : chipValues()) sync.add_bet_scale(chip);
    sync.set_min_tip_money(TipPrice());
    sync.set_min_prop_money(PropPrice());
    sync.set_prop_price(PropPrice());
    sync.set_remain_bet(RemainingBet(viewer));
    sync.set_nosetat_cnt(static_cast<int>(Crowd().size()));
    sync.set_own_money(viewer.gold.balance());
    sync.set_min_sitmoney(leastSit());
    sync.set_bank_show_flag(BankerButton(viewer));
    sync.set_banker_index(bankerRoundsDone());
    sync.set_max_banks(server().State<HallScript>().bankerRounds);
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

  void PushStandUp(const Account& who, int seat) override {
    SomeStandUpPushMsg push;
    push.set_uid(who.id);
    push.set_seat_id(seat);
    push.set_user_money(who.gold.balance());
    PushAll(Wire::kStoodUp, push);
  }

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
    typename Wire::BetAnswer answer;
    answer.set_bet_area(area);
    answer.set_bet_money(amount);
    answer.set_bet_ret(code == 0 ? 1 : 0);
    answer.set_user_money(player.gold.balance());
    const bool isArea = area >= 1 && area <= kHallAreas;
    answer.set_allbet_money(isArea ? AreaTotal(area) : 0);
    answer.set_ownbet_money(isArea ? OnArea(player, area) : 0);
    answer.set_err_code(code);
    answer.set_remain_bet(RemainingBet(player));
    server().Push(player, Wire::kBetAnswer, answer);
  }

  void PushSeatedBet(int seat, int area, int64_t amount) override {
    const Account& who = *seats()[seat];
    typename Wire::SeatedBet push;
    push.set_uid(who.id);
    push.set_seat_id(seat);
    push.set_bet_money(amount);
    push.set_bet_area(area);
    push.set_allbet_money(AreaTotal(area));
    push.set_user_money(who.gold.balance());
    // The bettor has the answer.
    for (const Account* viewer : players()) {
      if (viewer != &who) server().Push(*viewer, Wire::kSeatedBet, push);
    }
  }

  void PushCrowdBets(const std::map<int, int64_t>& byArea, const Account* except) override {
    typename Wire::CrowdBets push;
    for (const auto& [area, amount] : byArea) {
      auto& info = *push.add_bet_info();
      info.set_area_id(area);
      info.set_all_money(amount);
      info.set_bet_users(1);
      info.set_allbet_money(AreaTotal(area));
    }
    for (const Account* viewer : players()) {
      if (viewer != except) server().Push(*viewer, Wire::kCrowdBets, push);
    }
  }

  void PushCrowdCount() override {
    typename Wire::CrowdCount push;
    push.set_nosetat_cnt(static_cast<int>(Crowd().size()));
    PushAll(Wire::kCrowdCount, push);
  }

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
    push.set_max_len(30);
    server().Push(viewer, Wire::kHistory, push);
  }

  void PushCrowdPage(const Account& viewer, int received, int sequence) {
    const std::vector<Account*> crowd = Crowd();
    typename Wire::CrowdPage page;
    const int first = std::clamp(received, 0, static_cast<int>(crowd.size()));
    const int end = std::min(first + kCrowdPage, static_cast<int>(crowd.size()));
    for (int i = first; i < end; ++i) {
      const Account& who = *crowd[i];
      auto& row = *page.add_noseat_user();
      row.set_uid(who.id);
      row.set_all_momey(who.gold.balance());
      row.set_user_name(who.name);
      row.set_photo(who.avatarUrl);
      row.set_sex(who.sex);
      row.set_vip_lvl(who.vip);
    }
    page.set_is_end(end == static_cast<int>(crowd.size()));
    page.set_req_seq(sequence);
    server().Push(viewer, Wire::kCrowdPage, page);
  }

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

  void PushResult(const Account& viewer, const Outcome& outcome) override {
    typename Wire::Result push;
    const auto net = outcome.net.find(&viewer);
    const bool isBanker = banker() == &viewer;
    const GameStat stat = GetGameData(ReadGameStats(viewer.rounds), game()).value_or(GameStat{});
    push.set_is_show(net != outcome.net.end() || isBanker);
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
        paid.set_uid(payee.who->id);
        paid.set_seatid(payee.seat);
        paid.set_win_momey(payee.paid);
        paid.set_add_momey(outcome.net.at(payee.who));
        paid.set_all_momey(payee.who->gold.balance());
        paid.set_bet_money(outcome.bets.at(payee.who).at(area));
      }
      if (own == outcome.bets.end() || own->second.at(area) == 0) continue;
      info.set_win_money(OwnResult(outcome, viewer, area));
    }
    for (const auto& [who, gained] : outcome.net) {
      if (who != &viewer && SeatOf(*who) == kNoHallSeat) continue;
      auto& info = *push.add_user_info();
      info.set_uid(who->id);
      info.set_seat_id(SeatOf(*who));
      FillExp(info, *who, 2);
    }
    AddHits(push, viewer, outcome);
    push.set_add_pot_chips(outcome.poolShares);
    push.set_pot_chips(pool().balance());
    if constexpr (requires { push.add_lose_info(); }) {
      for (const PayIn& payIn : outcome.payIns) {
        auto& info = *push.add_lose_info();
        info.set_uid(payIn.who->id);
        info.set_seatid(payIn.seat);
        int64_t total = 0;
        for (int area = 1; area <= kHallAreas; ++area) {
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
    const int64_t bet = outcome.bets.at(&viewer).at(area);
    const AreaOutcome& result = outcome.areas[area];
    if (result.flag == 2) {
      int64_t paidIn = 0;
      for (const PayIn& payIn : outcome.payIns) {
        if (payIn.who == &viewer) paidIn = payIn.areas[area];
      }
      return -bet - paidIn;
    }
    for (const Payee& payee : result.payees) {
      if (payee.who == &viewer) return payee.paid - bet;
    }
    return 0;
  }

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
    hitPot.set_pot_chips(pool().balance());
  }
};

template <class Wire>
void AddHall(Server& server, const HallRules& rules) {
  server.rooms().OnGame(rules.game, [&server, &rules](Account& player, RoomSetup setup) {
    if (setup.level <= 0) setup.level = RecommendedLevel(rules.game, player.gold.balance());
    const RoomLevel level = GetRoomLevel(rules.game, setup.level);
    setup.level = level.level;
    std::unique_ptr<Room> hall;
    if (player.gold.balance() < level.minCarry) {
      server.PushError(player, ERROR_LOGIN_LESS_MONEY, {level.minCarry});
    } else {
      hall = std::make_unique<WiredHall<Wire>>(server, setup, rules, level.stake);
    }
    return hall;
  });
}

}  // namespace

void AddHalls(Server& server) {
  AddHall<QiuQiuWire>(server, QiuQiuHallRules());
  AddHall<SamgongWire>(server, SamgongHallRules());
}

}  // namespace meja::standin
