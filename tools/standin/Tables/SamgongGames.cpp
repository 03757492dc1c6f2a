// The Samgong rooms' games, seats and messages.
#include <algorithm>

#include "Http/Data/PlayerPublicInfo.h"
#include "Net/GameServerCmd.h"
#include "Net/Proto/GlobalProtobuf.pb.h"
#include "Net/Proto/RoomServerSamgong.pb.h"
#include "standin/RoomLevels.h"
#include "standin/Tables/RoomRecords.h"
#include "standin/Tables/SamgongRoom.h"

namespace meja::standin {
namespace {

using namespace samgong;
using namespace GameServerCmd;

constexpr double kFirstGameSeconds = 1;
constexpr int kHiddenCard = 0;
constexpr int64_t kHouseGold = 1'000'000'000'000;
constexpr int kLeastShowSeconds = 6;
// The client deals the first three cards of six seats and the house in about two seconds.
constexpr double kDealSeconds = 2;
// A bot draws below the first, stands from the second, and between them tosses a coin.
constexpr int kBotAlwaysDraws = 16;
constexpr int kBotAlwaysStands = 22;
constexpr int64_t kSquareChipsInAntes = 100;

constexpr TalkCommands kSamgongTalk{.chat = RoomChat_Msg_Req,
                                    .tip = Give_Tip_Req,
                                    .tipped = Give_Tip_Res,
                                    .prop = Prop_ToPlayer_Req,
                                    .propFlew = Prop_ToPlayer_Res,
                                    .dealerProp = Prop_ToDealer_Req,
                                    .dealerPropFlew = Prop_ToDealer_Res};

void AddButton(google::protobuf::RepeatedPtrField<OperaInfo>& buttons, int content, bool isOn) {
  OperaInfo& button = *buttons.Add();
  button.set_show_content(content);
  button.set_show_flag(isOn ? SHOW_FLAG_ENABLE : SHOW_FLAG_HIDE);
}

}  // namespace

SamgongRoom::SamgongRoom(Server& server, RoomSetup setup, int64_t ante)
    : TurnTable(server, setup, ante, 0) {
  house().Set(kHouseGold);
  Listen();
  OpenTable(kSamgongTalk);
  FirstGameIn(kFirstGameSeconds, [this] { Ready(); });
}

SamgongRoom::~SamgongRoom() = default;

const std::vector<int>& SamgongRoom::HandOf(int seat) const {
  return seat == kSamgongHouseSeat ? houseHand_.hand : table_.at(seat).hand;
}

bool SamgongRoom::HasStood(int seat) const {
  return seat == kSamgongHouseSeat ? houseHand_.stood : table_.at(seat).stood;
}

std::vector<int64_t> SamgongRoom::BetChoices() const {
  std::vector<int64_t> choices;
  for (const int antes : kSamgongBetAntes) choices.push_back(antes * ante());
  return choices;
}

bool SamgongRoom::IsInHand() const {
  return phase_ == Phase::Betting || phase_ == Phase::Choosing || phase_ == Phase::HouseTurn;
}

double SamgongRoom::ThinkSeconds() { return EvenThought(script().thinkSeconds); }

void SamgongRoom::Listen() {
  OnCommand<UserSitDownReqMsg>(CLIENT_MSG_SAM_REQUEST_SIT,
                               [this](Account& player, const UserSitDownReqMsg& ask) {
                                 TakeSeat(player, ask.has_seat_id() ? ask.seat_id() : kNotSeated);
                               });
  ListenForStandUp();
  OnCommand<UserBetMsg>(CLIENT_MSG_SAM_REQ_BET, [this](Account& player, const UserBetMsg& ask) {
    Bet(player, ask.bet_chips());
  });
  OnCommand<UserChoiceReqMsg>(
      CLIENT_MSG_SAM_REQ_CHOICE,
      [this](Account& player, const UserChoiceReqMsg& ask) { Choose(player, ask.opera_type()); });
  OnCommand(Logout_Room_Req, [this](Account& player) { LeaveWithAnswer(player); });
  ListenForInfoReport<samgong::ModifyUserInfoPushMsg>(
      User_Info_Modify,
      [this](UserInfo& info, int seat, const Account& viewer) { Describe(info, seat, viewer); });
}

void SamgongRoom::OnEnter(Account& player, int loginType) {
  SeatWhoEnters(player, server().State<SamgongScript>().seatsWhoEnters);
  // Back at the table, he plays for himself again.
  if (const int seat = SeatOf(player); seat != kNotSeated) table_[seat].managed = false;
  PushSync(player, loginType);
}

void SamgongRoom::OnLeave(Account& player) {
  const int seat = SeatOf(player);
  TurnRoom::OnLeave(player);
  if (players().empty() && IsInHand()) return PlayToTheEnd();
  PlaySoonFor(seat);
}

void SamgongRoom::OnDisconnect(Account& player) {
  TurnRoom::OnDisconnect(player);
  PlaySoonFor(SeatOf(player));
}

// The game under way goes on for a player who left it or lost the connection.
void SamgongRoom::PlaySoonFor(int seat) {
  if (seat == kNotSeated || !IsInHand() || !seats()[seat] || !table_[seat].playing) return;
  server().After(bots_, kManagedSeconds, [this, seat] { PlayFor(seat); });
}

void SamgongRoom::KickOut(Account& player, int reason) {
  if (server().rooms().Of(player) != this) return;
  server().rooms().Leave(player);
  samgong::TickoutRoomPushMsg push;
  push.set_reson(reason);
  push.set_user_money(player.gold.balance());
  FillExp(push, player);
  server().Push(player, Kickout_Room_Push, push);
}

void SamgongRoom::Sit(int seat, Account& who) {
  seatList()[seat] = &who;
  ClearPlace(seat);
  SomeSitDownPushMsg push;
  for (const Account* viewer : players()) {
    if (viewer == &who) continue;
    Describe(*push.mutable_user_info(), seat, *viewer);
    server().Push(*viewer, SERVER_MSG_SAM_RSP_SITDOWN, push);
  }
}

void SamgongRoom::ClearPlace(int seat) {
  table_.at(seat) = Place{};
  missedGames_.at(seat) = 0;
}

// A watching player takes a free seat, and the whole table hears it; the sit-down alone turns his
// ring. He plays from the next game on.
void SamgongRoom::TakeSeat(Account& player, int seat) {
  if (!MayTakeSeat(player, seat)) return;
  Sit(seat, player);
  SomeSitDownPushMsg answer;
  Describe(*answer.mutable_user_info(), seat, player);
  server().Push(player, SERVER_MSG_SAM_RSP_SITDOWN, answer);
}

// A bet that comes late, twice or from a seat not in the game is ignored; one of another amount
// than those offered, or of more than the player has, is refused.
void SamgongRoom::Bet(Account& player, int64_t amount) {
  const int seat = SeatOf(player);
  if (phase_ != Phase::Betting || seat == kNotSeated || !table_[seat].playing ||
      table_[seat].bet > 0) {
    return;
  }
  if (std::ranges::count(BetChoices(), amount) == 0) {
    return server().PushError(player, ERROR_INVALID_DATA);
  }
  if (amount > player.gold.balance()) return server().PushError(player, ERROR_BET_LESS_MONEY);
  table_[seat].betHimself = true;
  missedGames_[seat] = 0;
  PlaceBet(seat, amount);
}

void SamgongRoom::PlaceBet(int seat, int64_t amount) {
  Account& who = *seats()[seat];
  if (!who.gold.Debit(amount, "samgong bet")) return;
  house().Credit(amount, "samgong bet");
  table_[seat].bet = amount;
  BroadcastUserBetMsg push;
  push.set_uid(who.id);
  push.set_seat_id(seat);
  push.set_bet_chips(amount);
  push.set_user_money(who.gold.balance());
  PushAll(SERVER_MSG_SAM_RSP_BET, push);
  if (AllBet()) Next(kSamgongPauseSeconds, [this] { Deal(); });
}

// A draw or a stand outside the player's choosing (after his stand, or the server's for him) is
// ignored; another operation is refused.
void SamgongRoom::Choose(Account& player, int operation) {
  const int seat = SeatOf(player);
  if (phase_ != Phase::Choosing || seat == kNotSeated || !table_[seat].playing ||
      table_[seat].stood) {
    return;
  }
  if (operation == OPERA_TYPE_GETCARD) return Draw(seat);
  if (operation == OPERA_TYPE_MAKESURE) return Stand(seat);
  server().PushError(player, ERROR_INVALID_DATA);
}

// A bot or a player whom the server plays for: a bet, then cards until the hand looks good enough.
// The server bets the least for a player and stands for him.
void SamgongRoom::PlayFor(int seat) {
  Place& place = table_.at(seat);
  Account* const who = seats()[seat];
  // A player who came back plays for himself again.
  if (!who || !place.playing || (!who->isBot && !place.managed && !place.left)) return;
  Random& random = server().random();
  if (phase_ == Phase::Betting && place.bet == 0) {
    std::vector<int64_t> affordable = BetChoices();
    std::erase_if(affordable, [&](int64_t amount) { return amount > who->gold.balance(); });
    if (affordable.empty()) return;
    const int64_t amount = who->isBot
                               ? affordable[random.Int(0, static_cast<int>(affordable.size()) - 1)]
                               : affordable.front();
    return PlaceBet(seat, amount);
  }
  if (phase_ != Phase::Choosing || place.stood) return;
  const int points = JudgeSamgong(place.hand).points;
  const bool draws = who->isBot && SamgongCanDraw(place.hand) &&
                     (points < kBotAlwaysDraws || (points < kBotAlwaysStands && random.Int(0, 1)));
  if (!draws) return Stand(seat);
  Draw(seat);
  if (!place.stood) server().After(bots_, ThinkSeconds(), [this, seat] { PlayFor(seat); });
}

// Players who were played for too often leave, those who cannot pay a game stand up, the bots are
// seen to, and with a seat taken the next game is announced.
void SamgongRoom::Ready() {
  const auto wait = [this] {
    phase_ = Phase::Waiting;
    deadline_ = server().time() + 1;
    Next(1, [this] { Ready(); });
  };
  if (!server().State<SamgongScript>().dealing) return wait();
  KickWhoMissed();
  if (players().empty()) return;
  StandUpWhoCannotPay();
  FillBotSeats();
  if (std::ranges::none_of(seats(), [](Account* who) { return who != nullptr; })) return wait();
  phase_ = Phase::Ready;
  houseHand_ = Place{};
  // Who is offline is still played for.
  for (Place& place : table_) {
    const bool managed = place.managed;
    place = Place{};
    place.managed = managed;
  }
  deadline_ = server().time() + kSamgongReadySeconds;
  GameReadyPushMsg push;
  push.set_delay_time(static_cast<int>(kSamgongReadySeconds));
  PushAll(SERVER_MSG_SAM_BROADCAST_READY, push);
  Next(kSamgongReadySeconds, [this] { StartGame(); });
}

void SamgongRoom::KickWhoMissed() {
  const int most = server().State<SamgongScript>().missedGamesToKick;
  for (int seat = 0; seat < kSamgongSeats; ++seat) {
    Account* const who = seats()[seat];
    if (who && !who->isBot && missedGames_[seat] >= most) KickOut(*who, KICKOUT_TIMEOUT);
  }
}

// Every seated player who can pay the least bet is in the game. The bet buttons show a second
// after the start, and the countdown runs from there.
void SamgongRoom::StartGame() {
  const SamgongScript& script = server().State<SamgongScript>();
  bots_.Clear();
  int dealt = 0;
  for (int seat = 0; seat < kSamgongSeats; ++seat) {
    const Account* const who = seats()[seat];
    table_[seat].playing = who && who->gold.balance() >= ante();
    if (table_[seat].playing) ++dealt;
  }
  if (dealt == 0) return Ready();
  phase_ = Phase::Betting;
  deadline_ = server().time() + kSamgongStartSeconds + script.betSeconds;
  StartGamePushMsg start;
  for (const Account* viewer : players()) {
    start.Clear();
    start.set_bet_time(script.betSeconds);
    start.set_bank_seatid(kSamgongHouseSeat);
    const int own = SeatOf(*viewer);
    if (own != kNotSeated && table_[own].playing) {
      start.mutable_opera_info()->set_show_content(SHOW_CONT_BET);
      start.mutable_opera_info()->set_show_flag(SHOW_FLAG_ENABLE);
    }
    for (int seat = 0; seat < kSamgongSeats; ++seat) {
      if (table_[seat].playing) Describe(*start.add_user_info(), seat, *viewer);
    }
    server().Push(*viewer, SERVER_MSG_SAM_GAME_START, start);
  }
  for (int seat = 0; seat < kSamgongSeats; ++seat) {
    const Place& place = table_[seat];
    if (!place.playing) continue;
    if (seats()[seat]->isBot) {
      server().After(bots_, kSamgongStartSeconds + ThinkSeconds(), [this, seat] { PlayFor(seat); });
    } else if (place.managed || place.left) {
      server().After(bots_, kSamgongStartSeconds + kManagedSeconds,
                     [this, seat] { PlayFor(seat); });
    }
  }
  Next(kSamgongStartSeconds + script.betSeconds + kSamgongGraceSeconds, [this] { BetTimeUp(); });
}

// The server bets the least for whoever has not bet; a player who cannot pay even that sits the
// game out.
void SamgongRoom::BetTimeUp() {
  for (int seat = 0; seat < kSamgongSeats && phase_ == Phase::Betting; ++seat) {
    Place& place = table_[seat];
    if (!place.playing || place.bet > 0) continue;
    if (!seats()[seat]->isBot) ++missedGames_[seat];
    if (seats()[seat]->gold.balance() < BetChoices().front()) {
      place.playing = false;
      continue;
    }
    PlaceBet(seat, BetChoices().front());
  }
  if (phase_ != Phase::Betting) return;
  if (std::ranges::none_of(table_, [](const Place& place) { return place.playing; })) {
    return Ready();
  }
  Next(kSamgongPauseSeconds, [this] { Deal(); });
}

bool SamgongRoom::AllBet() const {
  return std::ranges::none_of(table_,
                              [](const Place& place) { return place.playing && place.bet == 0; });
}

bool SamgongRoom::AllStood() const {
  return std::ranges::none_of(table_,
                              [](const Place& place) { return place.playing && !place.stood; });
}

int SamgongRoom::DrawCard(Place& place) {
  if (!place.stacked.empty()) {
    const int card = place.stacked.front();
    place.stacked.pop_front();
    return card;
  }
  const int card = deck_.back();
  deck_.pop_back();
  return card;
}

// Three cards to every hand in the game and to the house, the scripted ones first; then the
// choosing begins. A hand that cannot draw stands at once.
void SamgongRoom::Deal() {
  SamgongScript& script = server().State<SamgongScript>();
  bots_.Clear();
  std::map<int, std::vector<int>> stacked;
  if (!script.hands.empty()) {
    stacked = script.hands.front();
    script.hands.pop_front();
  }
  deck_ = FullDeck();
  for (const auto& [seat, cards] : stacked) {
    for (const int card : cards) std::erase(deck_, card);
  }
  server().random().Shuffle(deck_);
  const auto stack = [&](Place& place, int seat) {
    if (const auto found = stacked.find(seat); found != stacked.end()) {
      place.stacked.assign(found->second.begin(), found->second.end());
    }
  };
  phase_ = Phase::Choosing;
  std::vector<int> dealt;
  for (int seat = 0; seat < kSamgongSeats; ++seat) {
    Place& place = table_[seat];
    if (!place.playing) continue;
    stack(place, seat);
    for (int i = 0; i < kSamgongFirstCards; ++i) place.hand.push_back(DrawCard(place));
    dealt.push_back(seat);
  }
  stack(houseHand_, kSamgongHouseSeat);
  for (int i = 0; i < kSamgongFirstCards; ++i) houseHand_.hand.push_back(DrawCard(houseHand_));
  dealt.push_back(kSamgongHouseSeat);

  deadline_ = server().time() + script.choiceSeconds;
  PushDeal(dealt, kSamgongFirstCards, true);
  Next(script.choiceSeconds + kSamgongGraceSeconds, [this] { ChoiceTimeUp(); });
  for (int seat = 0; seat < kSamgongSeats; ++seat) {
    const Place& place = table_[seat];
    if (!place.playing) continue;
    if (!SamgongCanDraw(place.hand)) {
      Stand(seat);
    } else if (seats()[seat]->isBot) {
      server().After(bots_, kDealSeconds + ThinkSeconds(), [this, seat] { PlayFor(seat); });
    } else if (place.managed || place.left) {
      server().After(bots_, kDealSeconds + kManagedSeconds, [this, seat] { PlayFor(seat); });
    }
  }
}

// One more card; a hand that can take no more after it stands.
void SamgongRoom::Draw(int seat) {
  Place& place = table_.at(seat);
  if (!SamgongCanDraw(place.hand)) return Stand(seat);
  place.hand.push_back(DrawCard(place));
  PushDeal({seat}, 1, false);
  if (!SamgongCanDraw(place.hand)) Stand(seat);
}

void SamgongRoom::Stand(int seat) {
  Place& place = table_.at(seat);
  if (place.stood) return;
  place.stood = true;
  ChoiceResultRepMsg push;
  push.set_uid(seats()[seat]->id);
  push.set_seat_id(seat);
  PushAll(SERVER_MSG_SAM_RSP_OPERA_OK, push);
  if (AllStood()) Next(kSamgongPauseSeconds, [this] { HouseTurn(); });
}

// The countdown ran out: the server stands for everyone who has not.
void SamgongRoom::ChoiceTimeUp() {
  for (int seat = 0; seat < kSamgongSeats && phase_ == Phase::Choosing; ++seat) {
    if (table_[seat].playing && !table_[seat].stood) Stand(seat);
  }
}

// The house draws below its mark, a card at a time, and then stands.
void SamgongRoom::HouseTurn() {
  phase_ = Phase::HouseTurn;
  bots_.Clear();
  std::vector<int>& hand = houseHand_.hand;
  if (SamgongCanDraw(hand) && JudgeSamgong(hand).points < kSamgongHouseStandsOn) {
    hand.push_back(DrawCard(houseHand_));
    PushDeal({kSamgongHouseSeat}, 1, false);
    Next(kSamgongHouseDrawSeconds, [this] { HouseTurn(); });
    return;
  }
  houseHand_.stood = true;
  ChoiceResultRepMsg push;
  push.set_uid(kSamgongHouseId);
  push.set_seat_id(kSamgongHouseSeat);
  PushAll(SERVER_MSG_SAM_RSP_OPERA_OK, push);
  Next(kSamgongPauseSeconds, [this] { GameOver(); });
}

void SamgongRoom::PlayToTheEnd() {
  bots_.Clear();
  if (phase_ == Phase::Betting) {
    for (int seat = 0; seat < kSamgongSeats; ++seat) {
      if (table_[seat].playing && table_[seat].bet == 0) table_[seat].playing = false;
    }
    if (std::ranges::none_of(table_, [](const Place& place) { return place.playing; })) {
      phase_ = Phase::Waiting;
      return;
    }
    Deal();
  }
  ChoiceTimeUp();
  while (!houseHand_.stood) HouseTurn();
  GameOver();
}

// Each hand is settled against the house's: a winner has his bet back and his winnings from the
// room's ledger, a loser pays what his hand lost beyond his bet, at most what he has.
void SamgongRoom::GameOver() {
  const SamgongScript& script = server().State<SamgongScript>();
  const SamgongHand houseHand = JudgeSamgong(houseHand_.hand);
  std::map<int, int64_t> net;
  std::map<const Account*, int64_t> byPlayer;
  int64_t houseNet = 0;
  for (int seat = 0; seat < kSamgongSeats; ++seat) {
    const Place& place = table_[seat];
    if (!place.playing) continue;
    Account& who = *seats()[seat];
    const int64_t result = SamgongResult(JudgeSamgong(place.hand), houseHand, place.bet);
    if (result >= 0) {
      house().Debit(place.bet + result, "samgong win");
      who.gold.Credit(place.bet + result, "samgong win");
      net[seat] = result;
    } else {
      const int64_t more = std::min(-result - place.bet, who.gold.balance());
      who.gold.Debit(more, "samgong loss");
      house().Credit(more, "samgong loss");
      net[seat] = -(place.bet + more);
    }
    houseNet -= net[seat];
    byPlayer[&who] = net[seat];
  }
  CountRound(byPlayer);

  phase_ = Phase::Over;
  const int show = std::max(script.showSeconds, kLeastShowSeconds);
  const double untilNext = show + kSamgongClearSeconds + kSamgongRestSeconds;
  deadline_ = server().time() + untilNext;
  Next(untilNext, [this] { Ready(); });
  GameOverPushMsg push;
  push.set_show_time(show);
  for (const auto& [seat, gain] : net) {
    const Account& who = *seats()[seat];
    WinUserInfo& row = *push.add_user_info();
    Describe(*row.mutable_user_info(), seat, who);
    row.mutable_user_info()->mutable_exp_info()->set_add_exp(2);
    row.set_add_money(gain);
    const GameStat stat = GetGameData(ReadGameStats(who.rounds), game()).value_or(GameStat{});
    row.set_win_tms(static_cast<int>(stat.won_times));
    row.set_lose_tms(static_cast<int>(stat.lost_times));
  }
  WinUserInfo& houseRow = *push.add_user_info();
  DescribeHouse(*houseRow.mutable_user_info());
  houseRow.set_add_money(houseNet);
  PushAll(SERVER_MSG_SAM_GAME_OVER, push);
  for (int seat = 0; seat < kSamgongSeats; ++seat) {
    if (table_[seat].left) StandUp(seat);
  }
}

int SamgongRoom::StatusOf(int seat) const {
  const Place& place = table_.at(seat);
  if (!place.playing) {
    return phase_ == Phase::Ready ? USER_STATE_READY : USER_STATE_WAIT;
  }
  if (phase_ == Phase::Over) return USER_STATE_SETTLE;
  return place.stood ? USER_STATE_MAKESURE : USER_STATE_CHOICING;
}

// Every hand shows once the game is over; before, only its own player sees its faces.
bool SamgongRoom::IsShown(int seat, const Account& viewer) const {
  return phase_ == Phase::Over || (seat != kSamgongHouseSeat && seats().at(seat) == &viewer);
}

// A hidden hand is as many zeros, without a type or points.
void SamgongRoom::FillHand(UserInfo& info, const Place& place, bool isShown) const {
  for (const int card : place.hand) info.add_poker_data(isShown ? card : kHiddenCard);
  const bool isJudged = isShown && !place.hand.empty();
  const SamgongHand judged = isJudged ? JudgeSamgong(place.hand) : SamgongHand{};
  info.set_poker_type(isJudged ? judged.type : CARD_TYPE_NONE);
  info.set_poker_point(judged.points);
}

void SamgongRoom::FillDealt(PushCardInfo& entry, int seat, int dealt, const Account& viewer) const {
  const Place& place = seat == kSamgongHouseSeat ? houseHand_ : table_.at(seat);
  const bool isShown = IsShown(seat, viewer);
  entry.set_uid(seat == kSamgongHouseSeat ? kSamgongHouseId : seats().at(seat)->id);
  entry.set_seat_id(seat);
  const auto newCards = place.hand.end() - std::min<std::ptrdiff_t>(dealt, std::ssize(place.hand));
  for (auto card = newCards; card != place.hand.end(); ++card) {
    entry.add_cur_card(isShown ? *card : kHiddenCard);
  }
  for (const int card : place.hand) entry.add_poker_data(isShown ? card : kHiddenCard);
  const SamgongHand judged = isShown ? JudgeSamgong(place.hand) : SamgongHand{};
  entry.set_poker_type(isShown ? judged.type : CARD_TYPE_NONE);
  entry.set_poker_point(judged.points);
}

// The same cards to every viewer, hidden but to their owner; the player whose hand is among them
// has his buttons with it, and the first deal brings the countdown.
void SamgongRoom::PushDeal(const std::vector<int>& dealtTo, int dealt, bool withChoiceTime) {
  DealPokerPushMsg push;
  for (const Account* viewer : players()) {
    push.Clear();
    for (const int seat : dealtTo) FillDealt(*push.add_push_info(), seat, dealt, *viewer);
    if (withChoiceTime) push.set_choice_time(SecondsLeft());
    const int own = SeatOf(*viewer);
    if (own != kNotSeated && std::ranges::count(dealtTo, own) > 0) {
      const Place& place = table_[own];
      const bool choosing = !place.stood && SamgongCanDraw(place.hand);
      AddButton(*push.mutable_opera_info(), SHOW_CONT_GETCARD, choosing);
      AddButton(*push.mutable_opera_info(), SHOW_CONT_MAKESURE, choosing);
    }
    server().Push(*viewer, SERVER_MSG_SAM_PUSH_CARD, push);
  }
}

void SamgongRoom::Describe(UserInfo& info, int seat, const Account& viewer) const {
  const Account& who = *seats().at(seat);
  const Place& place = table_.at(seat);
  info.Clear();
  info.set_uid(who.id);
  info.set_seat_id(seat);
  info.set_user_status(StatusOf(seat));
  info.set_user_money(who.gold.balance());
  info.set_bet_money(place.bet);
  info.set_user_info(who.PublicInfo());
  FillHand(info, place, IsShown(seat, viewer));
  FillExp(info, who);
}

void SamgongRoom::DescribeHouse(UserInfo& info) const {
  info.Clear();
  info.set_uid(kSamgongHouseId);
  info.set_seat_id(kSamgongHouseSeat);
  const int status = phase_ == Phase::Over ? USER_STATE_SETTLE
                     : !IsInHand()         ? USER_STATE_READY
                     : houseHand_.stood    ? USER_STATE_MAKESURE
                                           : USER_STATE_CHOICING;
  info.set_user_status(status);
  info.set_user_info(PlayerPublicInfo{.name = "Bandar", .sex = 0}.ToString());
  FillHand(info, houseHand_, phase_ == Phase::Over);
}

void SamgongRoom::PushSync(const Account& viewer, int loginType) {
  LoginRoomSuccessRepMsg sync;
  // The house offers no fruit slot.
  FillTerms(sync, 0);
  constexpr ETableState kStates[] = {TABLE_STATE_STOPED, TABLE_STATE_READY,    TABLE_STATE_BETTING,
                                     TABLE_STATE_CHOICE, TABLE_STATE_PUSHCARD, TABLE_STATE_SETTLE};
  sync.set_room_status(kStates[static_cast<int>(phase_)]);
  sync.set_count_down(SecondsLeft());
  sync.set_bank_seatid(kSamgongHouseSeat);
  if (const int own = SeatOf(viewer); own != kNotSeated && table_[own].playing) {
    const Place& place = table_[own];
    if (phase_ == Phase::Betting && place.bet == 0) {
      AddButton(*sync.mutable_opera_info(), SHOW_CONT_BET, true);
    } else if (phase_ == Phase::Choosing && !place.stood) {
      AddButton(*sync.mutable_opera_info(), SHOW_CONT_GETCARD, true);
      AddButton(*sync.mutable_opera_info(), SHOW_CONT_MAKESURE, true);
    }
  }
  sync.set_split_chips(kSquareChipsInAntes * ante());
  for (int seat = 0; seat < kSamgongSeats; ++seat) {
    if (seats()[seat]) Describe(*sync.add_user_info(), seat, viewer);
  }
  DescribeHouse(*sync.add_user_info());
  sync.set_login_type(loginType);
  sync.set_table_type(TABLE_TYPE_NORMAL);
  for (const int64_t amount : BetChoices()) sync.add_bet_choice(amount);
  server().Push(viewer, SERVER_MSG_SAM_LOGINROOM_SUCCESS, sync);
}

void AddSamgongGames(Server& server) {
  OnSeatedGame(server, GameType::GameSamgong, [&server](RoomSetup setup, int64_t ante) {
    return std::make_unique<SamgongRoom>(server, setup, ante);
  });
}

}  // namespace meja::standin
