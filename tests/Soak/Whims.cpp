#include "Soak/Whims.h"

#include <fmt/ranges.h>

#include "Host/Io/Encoding.h"
#include "Http/Data/LevelTable.h"
#include "Http/Data/VipConfig.h"
#include "Net/BroadcastType.h"
#include "Net/GameServerCmd.h"
#include "Net/Proto/GlobalProtobuf.pb.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"
#include "Net/RoomPayloads.h"
#include "standin/FreeGold.h"
#include "standin/FriendChat.h"
#include "standin/Friends.h"
#include "standin/Lottery.h"
#include "standin/Luckwheel.h"
#include "standin/Monopoly.h"
#include "standin/Scratch.h"
#include "standin/Tables/BettingTable.h"
#include "standin/Tables/Game4ARoom.h"
#include "standin/Tables/Hall.h"
#include "standin/Tables/RemiRoom.h"
#include "standin/Tables/SamgongRoom.h"
#include "standin/Tables/SeatedRoom.h"
#include "standin/Tables/SlotReels.h"
#include "standin/Tables/SlotRoom.h"
#include "standin/Tables/SusunRoom.h"

namespace meja::soak {
namespace {

constexpr const char* kSwitches[] = {"paycancel", "payconfirm", "firstpay", "otherpay",
                                     "season_pop"};
constexpr int64_t kFortunes[] = {0, 3'000, 500'000, 20'000'000, 20'000'000, 5'000'000'000};
constexpr int kKickOutReasons[] = {KICKOUT_TIMEOUT, KICKOUT_SERVER_RETIRED, KICKOUT_OVER_OUT};
// Short turns run out while the player still looks on.
constexpr int kTurnSeconds[] = {15, 15, 15, 5};
// A short draw pile ends a Remi hand, often without a winner, before the player wanders off.
constexpr std::optional<int> kRemiPiles[] = {{}, 10, 4, 4};
// A short arranging time runs out while the player still drags, and the client submits for him.
constexpr int kArrangeSeconds[] = {40, 40, 12};
// Short Samgong countdowns run out before the player bets or stands, and the server plays for him.
constexpr int kSamgongSeconds[] = {8, 12, 12, 3};
constexpr double kSetsSwitch = 0.3;
constexpr double kLocksBank = 0.25;
constexpr double kForcesUpdate = 0.3;
constexpr auto kBankPassword = "111111";
// What may wait at the next login: a gift for coming back, gifts pushed to the phone, a day of the
// newcomer's reward, the free-gold centre opening by itself, a lucky wheel whose fund is full, and
// the scratch cards' five pieces, whose big prize is then claimed.
constexpr double kOffersAtLogin = 0.25;
// The stand-in's dice board: its cells, and those that offer a video.
constexpr int kBoardCells = 20;
constexpr int kVideoCells[] = {5, 13};
constexpr int kDieFaces = 6;
constexpr double kLoadsTheBoardsDie = 0.8;
constexpr int kNewcomerDays = 7;
constexpr double kSeatsAtOnce = 0.8;
constexpr double kKickOut = 0.002;
constexpr double kStandUp = 0.002;
constexpr double kLevelUp = 0.004;
constexpr double kFriendRequest = 0.004;
constexpr double kPassesMidnight = 0.003;
constexpr double kFriendWrites = 0.004;
constexpr const char* kFriendLines[] = {"Hi! Are you at the tables?", "Main bareng yuk", "สวัสดีครับ",
                                        "Thanks for the gold!"};
// A claim that the server turns down, as for a prize already sent, or a request it cannot read.
constexpr double kRefusesClaim = 0.002;
constexpr int kClaimRefusals[] = {4, 5, 500};
// The prizes of the lottery, the dice board, the scratch cards, sports guessing, the partner app,
// the free gold and the top-up bonus.
constexpr const char* kClaims[] = {
    "One.getReward",         "Monopoly.getStageReward",  "Monopoly.goReward",
    "Scratch.scratchReward", "Scratch.collectAllReward", "SportGuess.getMoney",
    "AppGuide.reward",       "Base.getMoneyReward",      "PayMoney.reward"};
// At times the bots queue to bank, and a banker's turn may be short, so that the queue moves.
constexpr double kBotsBank = 0.7;
constexpr int kBankerRounds[] = {5, 5, 2, 1};
// No bot buys a lottery code now and then, so that an issue may end unsold and undrawn.
constexpr double kCrowdBuys = 0.8;
// The player's next slot spin lands coins enough for free spins.
constexpr double kStartsFreeSpins = 0.01;

// What the version check may offer: an app from the store, or resources to download, which the
// player must or may take. The offer holds for one check, as `Weather` restores each method that
// was answered, so that a forced update leaves no dead end.
constexpr int kStoreUpdate = 1;
constexpr int kResourceUpdate = 2;
constexpr std::optional<int> kUpdates[] = {{}, {}, kStoreUpdate, kResourceUpdate};
constexpr auto kVersionCheck = "Base.upgrade";

}  // namespace

Whims::Whims(TestServer& server, Dice& dice) : server_(server), dice_(dice) {
  server_.Extend("User.login", [this](standin::Account&) {
    Json switches = Json::Object();
    for (const char* name : kSwitches) {
      if (dice_.Chance(kSetsSwitch)) switches.Set(name, dice_.Int(0, 1));
    }
    return Json{{"switch", switches}};
  });
}

void Whims::ChangeFortune() {
  standin::Account& player = server_.account();
  server_.rooms().Leave(player);
  player.gold.Set(dice_.OneOf(kFortunes));
  player.vip = dice_.Int(0, VipConfig::MaxLevel);
  player.vipMax = std::max(player.vip, player.vipMax);
  player.bankPassword = dice_.Chance(kLocksBank) ? Md5(kBankPassword) : "";
  journal_.Note(fmt::format("  server: sets {} gold, VIP {}, {} bank password",
                            player.gold.balance(), player.vip,
                            player.bankPassword.empty() ? "no" : "a"));
  OfferAtLogin(player);
  OfferUpdate();
}

void Whims::OfferAtLogin(const standin::Account& player) {
  auto& freeGold = server_.State<standin::FreeGold>();
  standin::FreeGold::Standing& standing = freeGold.byPlayer[player.id];
  standing.awayDays = dice_.Chance(kOffersAtLogin) ? dice_.Int(3, 40) : 0;
  standing.pushesWaiting = dice_.Chance(kOffersAtLogin) ? dice_.Int(1, 3) : 0;
  if (dice_.Chance(kOffersAtLogin)) standing.registerDay = dice_.Int(1, kNewcomerDays);
  freeGold.greetsAtLogin = dice_.Chance(kOffersAtLogin);
  auto& wheel = server_.State<standin::Luckwheel>().byPlayer[player.id];
  if (dice_.Chance(kOffersAtLogin))
    wheel.fund = std::max(wheel.fund, standin::Luckwheel::kFundMinimum);
  auto& pieces = server_.State<standin::Scratch>().byPlayer[player.id].pieces;
  if (dice_.Chance(kOffersAtLogin)) {
    for (int64_t& piece : pieces) piece = std::max<int64_t>(piece, 1);
  }
  // The board's throw, rarely made, seldom lands where a video is offered: now and then the die
  // waiting for it takes the piece there.
  standin::Monopoly::Standing& piece = server_.State<standin::Monopoly>().byPlayer[player.id];
  bool loadsDie = false;
  if (dice_.Chance(kLoadsTheBoardsDie)) {
    for (const int cell : kVideoCells) {
      const int ahead = (cell - piece.lattice + kBoardCells) % kBoardCells;
      if (ahead < 1 || ahead > kDieFaces) continue;
      piece.dice = ahead;
      loadsDie = true;
      break;
    }
  }
  journal_.Note(
      fmt::format("  server: a recall gift after {} days, {} pushed gifts, newcomer's "
                  "day {}, {} greeting, {} IDR in the wheel's fund, {} scratch pieces{}",
                  standing.awayDays, standing.pushesWaiting, standing.registerDay,
                  freeGold.greetsAtLogin ? "a" : "no", wheel.fund, fmt::join(pieces, " "),
                  loadsDie ? ", the board's next throw to a video" : ""));
}

void Whims::OfferUpdate() {
  const std::optional<int> type = dice_.OneOf(kUpdates);
  if (!type) return server_.Restore(kVersionCheck);
  const Json update{{"type", *type}, {"enforce", dice_.Chance(kForcesUpdate) ? 1 : 0},
                    {"showtips", 1}, {"url", server_.Url("/page/update")},
                    {"size", 4096},  {"content", "Faster tables, and new gifts"}};
  journal_.Note("  server: offers an update, " + update.Dump());
  server_.Answer(kVersionCheck, {{"debug", 0}, {"version", "2.0"}, {"list", update}});
}

void Whims::Indulge() {
  if (dice_.Chance(kPassesMidnight)) {
    // The day's free gold starts afresh, whatever the player has open.
    server_.PassMidnight();
    journal_.Note("  server: a new day begins");
  }
  standin::Account& player = server_.account();
  if (dice_.Chance(kFriendWrites)) FriendWrites(player);
  if (dice_.Chance(kRefusesClaim)) {
    const char* claim = dice_.OneOf(kClaims);
    const int code = dice_.OneOf(kClaimRefusals);
    journal_.Note(fmt::format("  server: refuses the next claim of {} with {}", claim, code));
    server_.Refuse(claim, code, "This request is not valid.");
  }
  auto& hall = server_.State<standin::HallScript>();
  hall.botsBank = dice_.Chance(kBotsBank);
  hall.bankerRounds = dice_.OneOf(kBankerRounds);
  server_.State<standin::Lottery>().doesCrowdBuy = dice_.Chance(kCrowdBuys);
  auto& script = server_.State<standin::TableScript>();
  script.autoSit = dice_.Chance(kSeatsAtOnce);
  // At the Remi table the player may enter watching, and his turns may run out into hosted play.
  auto& remi = server_.State<standin::RemiScript>();
  remi.seatsWhoEnters = dice_.Chance(kSeatsAtOnce);
  remi.turnSeconds = dice_.OneOf(kTurnSeconds);
  remi.pileSize = dice_.OneOf(kRemiPiles);
  // At the Susun table, likewise watching, and the arranging may run out.
  auto& susun = server_.State<standin::SusunScript>();
  susun.seatsWhoEnters = dice_.Chance(kSeatsAtOnce);
  susun.arrangeSeconds = dice_.OneOf(kArrangeSeconds);
  // At the Samgong table, likewise watching, and the bet or the choice may run out.
  auto& samgong = server_.State<standin::SamgongScript>();
  samgong.seatsWhoEnters = dice_.Chance(kSeatsAtOnce);
  samgong.betSeconds = dice_.OneOf(kSamgongSeconds);
  samgong.choiceSeconds = dice_.OneOf(kSamgongSeconds);
  // At the card-compare table his turns may run out into hosted play.
  server_.State<standin::Game4AScript>().turnSeconds = dice_.OneOf(kTurnSeconds);
  if (auto* room = dynamic_cast<standin::SeatedRoom*>(server_.rooms().Of(player))) {
    return AtSeatedRoom(*room, player);
  }
  standin::BettingTable* table = standin::BettingTable::Of(server_, player);
  if (!table) script.turnSeconds = dice_.OneOf(kTurnSeconds);
  if (!table || MatchGame(table->game())) return;
  standin::Seat* seat = table->SeatOf(player);
  if (dice_.Chance(kKickOut)) {
    journal_.Note("  server: kicks the player out");
    table->KickOut(player, dice_.OneOf(kKickOutReasons));
  } else if (seat && dice_.Chance(kStandUp)) {
    journal_.Note("  server: stands the player up");
    table->StandUp(*seat);
  } else if (seat && dice_.Chance(kLevelUp)) {
    RaiseLevel(player);
  } else if (dice_.Chance(kFriendRequest)) {
    std::vector<const standin::Seat*> taken;
    for (const standin::Seat& other : table->seats()) {
      if (other.who) taken.push_back(&other);
    }
    if (taken.empty()) return;
    const standin::Seat& from = *dice_.OneOf(taken);
    const standin::Seat& to = *dice_.OneOf(taken);
    if (!from.who->isBot || &from == &to) return;
    journal_.Note(fmt::format("  server: seat {} asks seat {} to be friends", from.id, to.id));
    table->PushAll(GameServerCmd::MsgSync_Push, WriteRoomRelay({from.who->id, from.id, to.id}));
  }
}

// A hall, a dice room or a turn table has no kick-out of its own; a bot on a seat, a hall's banker
// included, may ask another.
void Whims::AtSeatedRoom(standin::SeatedRoom& room, standin::Account& player) {
  auto& slot = server_.State<standin::SlotScript>();
  if (dynamic_cast<standin::SlotRoom*>(&room) && slot.cells.empty() &&
      dice_.Chance(kStartsFreeSpins)) {
    using namespace standin::slotSymbol;
    journal_.Note("  server: the next spin starts free spins");
    slot.cells.push_back({kCoin, 1, 2, kCoin, 3, 4, kMini, 5, 6, 7, 8, 9, 1, 2, 3});
  }
  // The kick-out is pushed to the player, so it needs him connected.
  if (dice_.Chance(kKickOut) && server_.IsConnected()) {
    const int reason = dice_.OneOf(kKickOutReasons);
    journal_.Note(fmt::format("  server: kicks the player out of the room, for {}", reason));
    server_.rooms().Leave(player);
    TickoutRoomPushMsg push;
    push.set_reson(reason);
    push.set_user_money(player.gold.balance());
    push.mutable_exp_info()->set_add_exp(0);
    push.mutable_exp_info()->set_all_exp(player.exp);
    return server_.Push(GameServerCmd::Kickout_Room_Push, push);
  }
  if (!dice_.Chance(kFriendRequest)) return;
  const std::vector<standin::Account*>& seats = room.seats();
  std::vector<int> taken;
  for (int seat = 0; seat < std::ssize(seats); ++seat) {
    if (seats[seat]) taken.push_back(seat);
  }
  if (taken.empty()) return;
  const int from = dice_.OneOf(taken);
  const int to = dice_.OneOf(taken);
  if (!seats[from]->isBot || from == to) return;
  journal_.Note(fmt::format("  server: room seat {} asks seat {} to be friends", from, to));
  room.PushAll(GameServerCmd::MsgSync_Push, WriteRoomRelay({seats[from]->id, from, to}));
}

// A friend writes, whether the player's chat is open or not.
void Whims::FriendWrites(standin::Account& player) {
  const std::vector<standin::Account*> friends =
      server_.State<standin::FriendBook>().FriendsOf(player);
  if (friends.empty()) return;
  const standin::Account& from = *dice_.OneOf(friends);
  journal_.Note(fmt::format("  server: friend {} writes", from.id));
  server_.State<standin::FriendChat>().Send(from, player, dice_.OneOf(kFriendLines));
}

// As after a hand that earned the next level: its experience, and its award.
void Whims::RaiseLevel(standin::Account& player) {
  const int level = GetPresentLevel(player.exp) + 1;
  if (level > kMaxPlayerLevel) return;
  const LevelRow& row = GetUpgradeConfigArgs()[level - 1];
  player.exp = row.grade;
  player.gold.Credit(row.awardGold, "level up");
  journal_.Note(fmt::format("  server: raises the player to level {}", level));
  server_.Broadcast(
      player, MsgType::UpgradeLevel,
      {{"level", level}, {"addMoney", row.awardGold}, {"money", player.gold.balance()}});
}

}  // namespace meja::soak
