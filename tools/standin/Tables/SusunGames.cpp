// The Susun rooms' games, seats and messages.
#include <algorithm>

#include "Net/GameServerCmd.h"
#include "Net/Proto/GlobalProtobuf.pb.h"
#include "Net/Proto/RoomServerSusun.pb.h"
#include "standin/Tables/RoomRecords.h"
#include "standin/Tables/SusunRoom.h"

namespace meja::standin {
namespace {

using namespace susun;
using namespace GameServerCmd;

constexpr double kFirstGameSeconds = 1;
constexpr int kHiddenCard = 0;
constexpr int64_t kSlotMinInAntes = 10;
constexpr double kLeastThought = 3;

}  // namespace

SusunRoom::SusunRoom(Server& server, RoomSetup setup, int64_t ante)
    : TurnTable(server, setup, ante, 0) {
  Listen();
  OpenTable(kSharedTalk);
  FirstGameIn(kFirstGameSeconds, [this] { Ready(); });
}

SusunRoom::~SusunRoom() = default;

bool SusunRoom::IsInHand() const { return phase_ == Phase::Dealing || phase_ == Phase::Arranging; }

double SusunRoom::ThinkSeconds() {
  const SusunScript& script = server().State<SusunScript>();
  if (script.thinkSeconds) return *script.thinkSeconds;
  // A bot takes its time over thirteen cards, but never all of it.
  const double most = std::max(kLeastThought, script.arrangeSeconds / 2.0);
  return server().random().Real(kLeastThought, most);
}

// The fruit slot is offered in every room but those of the first level.
int64_t SusunRoom::slotMin() const { return level() == 1 ? 0 : kSlotMinInAntes * ante(); }

double SusunRoom::ShowSeconds(const std::vector<SusunPlayerOut>& scores) {
  double seconds = kSusunShowSeconds;
  if (std::ranges::any_of(scores, [](const SusunPlayerOut& one) { return one.rows.isBust; })) {
    seconds += kSusunBustSeconds;
  }
  for (const SusunPlayerOut& one : scores) {
    seconds += kSusunShotSeconds * static_cast<double>(one.shots.size());
    if (!one.allShot.empty()) seconds += kSusunAllShotSeconds;
    if (one.special != kNoSpecial) seconds += kSusunSpecialSeconds;
  }
  return seconds;
}

void SusunRoom::Listen() {
  OnCommand<UserSitDownReqMsg>(CLIENT_MSGSU_REQUEST_SITDOWN,
                               [this](Account& player, const UserSitDownReqMsg& ask) {
                                 TakeSeat(player, ask.has_seat_id() ? ask.seat_id() : kNotSeated);
                               });
  ListenForStandUp();
  OnCommand<UserExchangPosReqMsg>(
      CLIENT_MSGSU_REQUEST_CHANGE, [this](Account& player, const UserExchangPosReqMsg& ask) {
        std::vector<std::array<int, 4>> swaps;
        for (const PokerExchangInfo& swap : ask.exchange_poker()) {
          swaps.push_back({swap.start_poker(), swap.start_pos(), swap.end_data(), swap.end_pos()});
        }
        Swap(player, swaps);
      });
  OnCommand<UserFinishExchangReqMsg>(
      CLIENT_MSGSU_FINISH_CHANGE, [this](Account& player, const UserFinishExchangReqMsg& ask) {
        const int seat = SeatOf(player);
        // A submit that crossed the server's own for the player is late, and has its answer.
        if (phase_ != Phase::Arranging || seat == kNotSeated || !table_[seat].playing ||
            table_[seat].submitted) {
          return;
        }
        std::vector<int> rows(ask.poker_data().begin(), ask.poker_data().end());
        if (!std::ranges::is_permutation(rows, table_[seat].hand)) {
          return server().PushError(player, ERROR_INVALID_POKER_DATA);
        }
        table_[seat].hand = std::move(rows);
        Submit(seat);
      });
  OnCommand(CLIENT_MSGSU_REQ_GROUP_TIP, [this](Account& player) { AskTips(player); });
  OnCommand<ExchangePokerFromGroupTips>(
      SERVER_MSGSU_EXCHANGE_TIPS, [this](Account& player, const ExchangePokerFromGroupTips& ask) {
        TakeTip(player, ask.has_tips_index() ? ask.tips_index() : -1);
      });
  OnCommand(Logout_Room_Req,
            [this](Account& player) { LeaveWithAnswer(player, SERVER_MSGSU_REP_LEAVE_ROOM); });
  ListenForInfoReport<ModifyUserInfoPushMsg>(
      User_Info_Modify,
      [this](PlayerInfo& info, int seat, const Account& viewer) { Describe(info, seat, viewer); });
}

void SusunRoom::OnEnter(Account& player, int loginType) {
  SeatWhoEnters(player, server().State<SusunScript>().seatsWhoEnters);
  // Back at the table, he plays for himself again.
  if (const int seat = SeatOf(player); seat != kNotSeated) table_[seat].managed = false;
  PushSync(player, loginType);
}

void SusunRoom::Sit(int seat, Account& who) {
  seatList()[seat] = &who;
  table_[seat] = Place{};
  SomeSitDownPushMsg push;
  for (const Account* viewer : players()) {
    if (viewer == &who) continue;
    Describe(*push.mutable_player_info(), seat, *viewer);
    server().Push(*viewer, SERVER_MSGSU_USER_SITDOWN, push);
  }
}

// A watching player takes a free seat: the whole table hears it, and he gets the table again, now
// from his seat, for only a table sync seats him. He plays from the next game on.
void SusunRoom::TakeSeat(Account& player, int seat) {
  if (!MayTakeSeat(player, seat)) return;
  Sit(seat, player);
  SomeSitDownPushMsg answer;
  Describe(*answer.mutable_player_info(), seat, player);
  server().Push(player, SERVER_MSGSU_USER_SITDOWN, answer);
  PushSync(player, LOGIN_TYPE_UNKOWN);
}

// Each swap names the two positions and the cards that stood there; the whole request is refused
// when one of them does not match the hand.
void SusunRoom::Swap(Account& player, const std::vector<std::array<int, 4>>& swaps) {
  const int seat = SeatOf(player);
  if (phase_ != Phase::Arranging || seat == kNotSeated || !table_[seat].playing ||
      table_[seat].submitted) {
    return;
  }
  std::vector<int> hand = table_[seat].hand;
  for (const auto& [startCard, start, endCard, end] : swaps) {
    if (start < 0 || start >= kSusunHand || end < 0 || end >= kSusunHand ||
        hand[start] != startCard || hand[end] != endCard) {
      return server().PushError(player, ERROR_INVALID_POKER_DATA);
    }
    std::swap(hand[start], hand[end]);
  }
  table_[seat].hand = std::move(hand);
}

// The group-tips prop: one of the player's props a game, another ask in the same game costs
// nothing more. The suggestions stay until the next game, for the player to pick one.
void SusunRoom::AskTips(Account& player) {
  const int seat = SeatOf(player);
  if (phase_ != Phase::Arranging || seat == kNotSeated || !table_[seat].playing ||
      table_[seat].submitted) {
    return server().PushError(player, ERROR_GAME_HAS_OVER);
  }
  Place& place = table_[seat];
  if (!place.usedTips) {
    if (player.sortCards <= 0) return server().PushError(player, ERROR_LESS_PROP);
    --player.sortCards;
    place.usedTips = true;
    place.suggestions = Arrangements(place.hand, kSusunSuggestions);
  }
  PokerGroupTips reply;
  for (const std::vector<int>& arranged : place.suggestions) {
    PokerData& data = *reply.add_poker_data();
    for (const int card : arranged) data.add_poker_data(card);
    data.set_special_type(kNoSpecial);
    const SusunRows rows = JudgeRows(arranged);
    for (int row = 0; row < kSusunRows; ++row)
      data.add_poker_group()->set_poker_type(rows.types[row]);
  }
  reply.set_prop_cnt(player.sortCards);
  server().Push(player, SERVER_MSGSU_REP_GROUP_TIP, reply);
}

void SusunRoom::TakeTip(Account& player, int index) {
  const int seat = SeatOf(player);
  if (phase_ != Phase::Arranging || seat == kNotSeated || table_[seat].submitted) return;
  Place& place = table_[seat];
  if (index < 0 || index >= std::ssize(place.suggestions)) {
    return server().PushError(player, ERROR_INVALID_DATA);
  }
  place.hand = place.suggestions[index];
}

// Players who cannot pay a game stand up, the bots are seen to, and with two seats that can play
// the next game begins.
void SusunRoom::Ready() {
  const auto wait = [this] {
    phase_ = Phase::Waiting;
    deadline_ = server().time() + 1;
    Next(1, [this] { Ready(); });
  };
  if (!server().State<SusunScript>().dealing) return wait();
  StandUpWhoCannotPay();
  FillBotSeats();
  if (std::ranges::count_if(seats(), [](Account* who) { return who != nullptr; }) < 2) {
    return wait();
  }
  StartGame();
}

void SusunRoom::StartGame() {
  int dealt = 0;
  for (int seat = 0; seat < kSusunSeats; ++seat) {
    const Account* const who = seats()[seat];
    // Who is offline is still played for.
    const bool managed = table_[seat].managed;
    table_[seat] = Place{};
    table_[seat].managed = managed;
    table_[seat].playing = who && who->gold.balance() >= leastMoney();
    if (table_[seat].playing) ++dealt;
  }
  if (dealt < 2) return Ready();
  phase_ = Phase::Dealing;
  deadline_ = server().time() + kSusunDealSeconds;
  Deal();
  StartGamePushMsg start;
  for (const Account* viewer : players()) {
    start.Clear();
    start.mutable_room_info()->set_room_status(TABLE_STATE_WAIT_POKER);
    start.mutable_room_info()->set_count_down(SecondsLeft());
    for (int seat = 0; seat < kSusunSeats; ++seat) {
      if (seats()[seat]) Describe(*start.add_player_info(), seat, *viewer);
    }
    server().Push(*viewer, SERVER_MSGSU_GAME_START, start);
  }
  DealPokerPushMsg deal;
  for (const Account* viewer : players()) {
    deal.Clear();
    for (int seat = 0; seat < kSusunSeats; ++seat) {
      if (table_[seat].playing) deal.add_seat_id(seat);
    }
    if (const int seat = SeatOf(*viewer); seat != kNotSeated && table_[seat].playing) {
      FillHand(*deal.mutable_poker_data(), seat, true);
    }
    server().Push(*viewer, SERVER_MSGSU_DEAL_CARDS, deal);
  }
  Next(kSusunDealSeconds, [this] { StartArranging(); });
}

// Thirteen cards a seat, the scripted ones first, each hand by rank.
void SusunRoom::Deal() {
  SusunScript& script = server().State<SusunScript>();
  std::map<int, std::vector<int>> stacked;
  if (!script.hands.empty()) {
    stacked = script.hands.front();
    script.hands.pop_front();
  }
  std::vector<int> rest = FullDeck();
  for (const auto& [seat, cards] : stacked) {
    for (const int card : cards) std::erase(rest, card);
  }
  server().random().Shuffle(rest);
  for (int seat = 0; seat < kSusunSeats; ++seat) {
    Place& place = table_[seat];
    if (!place.playing) continue;
    std::vector<int>& hand = place.hand;
    if (const auto found = stacked.find(seat); found != stacked.end()) hand = found->second;
    while (std::ssize(hand) < kSusunHand && !rest.empty()) {
      hand.push_back(rest.back());
      rest.pop_back();
    }
    hand.resize(std::min<std::size_t>(hand.size(), kSusunHand));
    // A scripted hand keeps its order.
    if (!stacked.contains(seat)) hand = AsDealt(hand);
    place.special = SpecialOf(hand);
  }
}

// Every seat in the game hears which hold a special hand, which need no arranging. The bots
// arrange theirs in a while; the players have the countdown.
void SusunRoom::StartArranging() {
  const SusunScript& script = server().State<SusunScript>();
  phase_ = Phase::Arranging;
  deadline_ = server().time() + script.arrangeSeconds;
  StartExchangPokerPushMsg push;
  push.set_count_down(script.arrangeSeconds);
  bots_.Clear();
  for (int seat = 0; seat < kSusunSeats; ++seat) {
    Place& place = table_[seat];
    if (!place.playing) continue;
    ExchangInfo& info = *push.add_special_info();
    info.set_seat_id(seat);
    info.set_special_type(place.special);
    if (place.special != kNoSpecial) {
      place.submitted = true;
    } else if (seats()[seat]->isBot || place.managed || place.left) {
      server().After(bots_, seats()[seat]->isBot ? ThinkSeconds() : kManagedSeconds,
                     [this, seat] { Submit(seat); });
    }
  }
  PushAll(SERVER_MSGSU_START_CHANGE, push);
  Next(script.arrangeSeconds + kSusunGraceSeconds, [this] { TimeUp(); });
  if (std::ranges::none_of(table_,
                           [](const Place& place) { return place.playing && !place.submitted; })) {
    Next(kSusunLastSubmitSeconds, [this] { GameOver(); });
  }
}

// The seat's rows as they stand. A bot takes the best arrangement it finds; the server leaves a
// player's rows as he left them.
void SusunRoom::Submit(int seat) {
  Place& place = table_[seat];
  if (phase_ != Phase::Arranging || !place.playing || place.submitted) return;
  if (seats()[seat]->isBot && server().State<SusunScript>().botsArrange) {
    const auto best = Arrangements(place.hand, 1);
    if (!best.empty()) place.hand = best.front();
  }
  place.submitted = true;
  FinishExchangPosPushMsg push;
  push.set_uid(seats()[seat]->id);
  push.set_seat_id(seat);
  PushAll(SERVER_MSGSU_FINISH_CHANGE, push);
  if (std::ranges::none_of(table_,
                           [](const Place& place) { return place.playing && !place.submitted; })) {
    Next(kSusunLastSubmitSeconds, [this] { GameOver(); });
  }
}

// The countdown ran out: the server submits the rows of everyone who has not, as they stand.
void SusunRoom::TimeUp() {
  for (int seat = 0; seat < kSusunSeats && phase_ == Phase::Arranging; ++seat) {
    if (table_[seat].playing && !table_[seat].submitted) Submit(seat);
  }
}

// The hands are opened and scored; each pair settles its points in antes, a loser paying what he
// has at most. The players stay in the game's state until the next game.
void SusunRoom::GameOver() {
  std::vector<SusunPlayerIn> in;
  for (int seat = 0; seat < kSusunSeats; ++seat) {
    if (table_[seat].playing) in.push_back({seat, table_[seat].hand, table_[seat].special});
  }
  const std::vector<SusunPlayerOut> scores = ScoreSusun(in);
  std::map<int, int64_t> net;
  for (const SusunPlayerOut& a : scores) {
    for (const SusunPlayerOut& b : scores) {
      const int points = a.from[b.seat];
      if (points <= 0) continue;
      Account& loser = *seats()[b.seat];
      const int64_t paid = std::min(ante() * points, loser.gold.balance());
      loser.gold.Debit(paid, "susun loss");
      seats()[a.seat]->gold.Credit(paid, "susun win");
      net[b.seat] -= paid;
      net[a.seat] += paid;
    }
  }
  std::map<const Account*, int64_t> byPlayer;
  for (const SusunPlayerOut& one : scores) byPlayer[seats()[one.seat]] = net[one.seat];
  CountRound(byPlayer);

  phase_ = Phase::Over;
  const double show = ShowSeconds(scores) + kSusunRestSeconds;
  deadline_ = server().time() + show;
  Next(show, [this] { Ready(); });
  GameOverPushMsg push;
  push.set_calcu_process(VS_PROCESS_UNKNOWN);
  for (const SusunPlayerOut& one : scores) {
    const Place& place = table_[one.seat];
    const Account& who = *seats()[one.seat];
    PlayerInfo& info = *push.add_player_info();
    info.set_uid(who.id);
    info.set_seat_id(one.seat);
    info.mutable_base_info()->set_user_status(USER_STATE_VS_POKER);
    info.mutable_base_info()->set_user_info(who.PublicInfo());
    info.mutable_money_info()->set_user_money(who.gold.balance());
    info.mutable_money_info()->set_all_addmoney(net[one.seat]);
    PokerData& data = *info.mutable_poker_data();
    for (const int card : place.hand) data.add_poker_data(card);
    data.set_special_type(place.special);
    if (place.special == kNoSpecial) {
      for (int row = 0; row < kSusunRows; ++row) {
        PokerGroup& group = *data.add_poker_group();
        group.set_poker_type(one.rows.results[row]);
        group.set_scores1(one.rowPoints[row]);
        group.set_scores2(one.rowBonus[row]);
      }
      data.set_is_bust(one.rows.isBust);
    }
    CalcuInfo& events = *info.mutable_caclu_info();
    const auto fill = [](auto& list, const std::vector<SusunScoreChange>& changes) {
      for (const SusunScoreChange& change : changes) {
        ScoresInfo& entry = *list.Add();
        entry.set_seat_id(change.seat);
        entry.set_shot_score_a(change.scorerTotal);
        entry.set_shot_score_b(change.seatTotal);
      }
    };
    fill(*events.mutable_shot_list(), one.shots);
    fill(*events.mutable_all_shot(), one.allShot);
    fill(*events.mutable_special_list(), one.specials);
    FillExp(info, who, 2);
  }
  PushAll(SERVER_MSGSU_GAME_OVER, push);
  for (int seat = 0; seat < kSusunSeats; ++seat) {
    if (table_[seat].left) StandUp(seat);
  }
}

void SusunRoom::FillHand(PokerData& data, int seat, bool isShown) const {
  const Place& place = table_.at(seat);
  data.Clear();
  for (const int card : place.hand) data.add_poker_data(isShown ? card : kHiddenCard);
  // Who holds a special hand is told to the whole table once the arranging begins.
  if (isShown || phase_ == Phase::Arranging || phase_ == Phase::Over) {
    data.set_special_type(place.special);
  }
}

int SusunRoom::StatusOf(int seat) const {
  const Place& place = table_[seat];
  if (!place.playing) return USER_STATE_READY;
  switch (phase_) {
    case Phase::Dealing:
      return USER_STATE_WAIT_POKER;
    case Phase::Arranging:
      return place.submitted ? USER_STATE_FINICARDS : USER_STATE_DEALCARDS;
    case Phase::Over:
      return USER_STATE_VS_POKER;
    case Phase::Waiting:
      break;
  }
  return USER_STATE_READY;
}

void SusunRoom::Describe(PlayerInfo& info, int seat, const Account& viewer) const {
  const Account& who = *seats().at(seat);
  FillTurnPlayer(info, who, seat, StatusOf(seat), game());
  if (table_[seat].playing) FillHand(*info.mutable_poker_data(), seat, &viewer == &who);
}

void SusunRoom::PushSync(const Account& viewer, int loginType) {
  LoginRoomSuccessRepMsg sync;
  FillTerms(*sync.mutable_room_config(), slotMin());
  RoomInfo& room = *sync.mutable_room_info();
  constexpr ETableState kStates[] = {TABLE_STATE_WAITING, TABLE_STATE_WAIT_POKER,
                                     TABLE_STATE_DEALCARDS, TABLE_STATE_SETTLE};
  room.set_room_status(kStates[static_cast<int>(phase_)]);
  room.set_count_down(SecondsLeft());
  for (int seat = 0; seat < kSusunSeats; ++seat) {
    if (seats()[seat]) Describe(*sync.add_player_info(), seat, viewer);
  }
  sync.set_login_type(loginType);
  server().Push(viewer, SERVER_MSGSU_LOGINROOM_SUCCESS, sync);
}

void AddSusunGames(Server& server) {
  OnSeatedGame(server, GameType::GameSusun, [&server](RoomSetup setup, int64_t ante) {
    return std::make_unique<SusunRoom>(server, setup, ante);
  });
}

}  // namespace meja::standin
