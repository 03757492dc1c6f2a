/*
 * Gives a betting table its chat, thrown props and tips, and keeps its bots talking. The
 * constructor hooks the handlers to the table's commands and starts a timer that renews itself.
 * Players' chat goes out to the table as the raw body it came in, while a bot's line is built anew
 * for each viewer. Requests for props and tips first resolve the player to a seat, whereas bots
 * call the same methods directly, so both pay through one charge and are announced by the same
 * pushes.
 */
#include "standin/Tables/TableTalk.h"

#include "Net/GameServerCmd.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"
#include "Net/RoomPayloads.h"
#include "standin/Core/Wording.h"
#include "standin/Tables/BettingTable.h"
#include "standin/Tables/Bots.h"

namespace meja::standin {
namespace {

// Chatter draws its number between the first and the last of these, and its default case tips, so
// a new kind needs a place before kTip and a case of its own.
enum Remark { kLine, kExpression, kProp, kTip };

}  // namespace

TableTalk::TableTalk(BettingTable& table) : table_(table) {
  const GameFacts& facts = table.facts();
  // These bodies are echoed under the command they came by, with no check for a seat, so a
  // spectator's goes out too.
  for (const int command : {GameServerCmd::MsgSync_Req, GameServerCmd::Update_MsgSync_Req}) {
    table.OnRawCommand(command, [this, command](Account&, std::string_view body) {
      table_.PushAll(command, body);
    });
  }
  // Chat from a player without a seat is dropped silently; tips and props answer him with an
  // error.
  table.OnRawCommand(facts.chat, [this](Account& player, std::string_view body) {
    if (table_.SeatOf(player)) table_.PushAll(table_.facts().chat, body);
  });
  table.OnCommand(facts.tip, [this](Account& player) {
    if (Seat* const seat = Seated(player, ERROR_TIPS_MUST_SITDOWN)) Tip(*seat);
  });
  table.OnCommand<GivePropReqMsg>(facts.prop, [this](Account& player, const GivePropReqMsg& ask) {
    Seat* const seat = Seated(player, ERROR_PROP_MUST_SITDOWN);
    if (!seat) return;
    // An unknown uid and an account with no seat here end in the same refusal.
    const Account* const other = table_.server().accounts().Find(ask.dest_uid());
    const Seat* const target = other ? table_.SeatOf(*other) : nullptr;
    if (!target) return table_.server().PushError(player, ERROR_INVALID_SEAT_ID);
    Throw(*seat, target, ask.prop_id(), ask.prop_cnt());
  });
  table.OnCommand<GivePropToDealerReqMsg>(
      facts.dealerProp, [this](Account& player, const GivePropToDealerReqMsg& ask) {
        Seat* const seat = Seated(player, ERROR_PROP_MUST_SITDOWN);
        if (seat) Throw(*seat, nullptr, ask.prop_id(), ask.prop_cnt());
      });
  ChatterLater();
}

void TableTalk::Say(const Seat& from, std::string line, int expressionId) {
  // Only bots speak here: each player reads the line in his own language.
  for (const Account* viewer : table_.players()) {
    ChatMsgPushMsg push;
    push.set_chat_msg(WriteRoomChatPayload({.expressionId = expressionId,
                                            .msgContent = Reword(line, viewer->language),
                                            .senderId = from.id,
                                            .senderName = from.who->name,
                                            .sex = from.who->sex,
                                            .playerId = from.who->id}));
    table_.server().Push(*viewer, table_.facts().chat, push);
  }
}

// Ids up to kLastPaidProp cost propPrice apiece; those above are free but need a vip level. The
// checks come before the charge, so a refused throw costs nothing and a count below 1 never
// reaches the price. A null target is the dealer.
void TableTalk::Throw(Seat& from, const Seat* target, int propId, int count) {
  const bool isFree = propId > kLastPaidProp;
  if (propId < 1 || propId > kLastProp || count < 1 || count > kMostPropsAtOnce ||
      (isFree && from.who->vip == 0)) {
    return table_.server().PushError(*from.who, ERROR_INVALID_DATA);
  }
  const int64_t price = isFree ? 0 : table_.terms().propPrice;
  if (!isFree && !Charge(from, price * count, "prop", ERROR_PROP_LESS_MONEY)) return;

  // Taking the push by value lets one body fill both message types and keeps the target fields set
  // beforehand. The money sent is the price of one: three props at 200 debit 600, but the push
  // says 200 with a count of 3.
  const auto send = [&](auto push, int command) {
    push.set_src_uid(from.who->id);
    push.set_src_seatid(from.id);
    push.set_prop_money(price);
    push.set_prop_type(isFree);
    push.set_prop_id(propId);
    push.set_prop_cnt(count);
    push.set_user_money(table_.rules().UserMoney(from));
    push.set_carry_money(from.chips);
    table_.PushAll(command, push);
  };
  if (!target) return send(UserGivePropDealerPushMsg(), table_.facts().dealerPropPush);
  UserGivePropPushMsg push;
  push.set_dest_uid(target->who->id);
  push.set_dest_seatid(target->id);
  send(push, table_.facts().propPush);
}

void TableTalk::Tip(Seat& from) {
  if (!Charge(from, table_.terms().tip, "tip", ERROR_TIP_LESS_MONEY)) return;
  UserGiveTipsPushMsg push;
  push.set_uid(from.who->id);
  push.set_seat_id(from.id);
  push.set_tip_money(table_.terms().tip);
  push.set_user_money(table_.rules().UserMoney(from));
  push.set_carry_money(from.chips);
  table_.PushAll(table_.facts().tipPush, push);
}

// On null the refusal has already been sent, so callers just return.
Seat* TableTalk::Seated(const Account& player, int refusal) {
  Seat* const seat = table_.SeatOf(player);
  if (!seat) table_.server().PushError(player, refusal);
  return seat;
}

// CoverCarry runs whether or not the debit succeeded, and before the callers read the seat's chips
// for their pushes.
bool TableTalk::Charge(Seat& seat, int64_t price, const char* reason, int refusal) {
  const bool paid = seat.who->gold.Debit(price, reason);
  if (!paid) table_.server().PushError(*seat.who, refusal);
  table_.CoverCarry(seat);
  return paid;
}

// The script is read at each firing, so turning chatter off only mutes the bots while the timer
// runs on. Each call starts a chain of its own.
void TableTalk::ChatterLater() {
  table_.After(table_.server().random().Real(kLeastSilence, kMostSilence), [this] {
    if (table_.script().chatter) Chatter();
    ChatterLater();
  });
}

void TableTalk::Chatter() {
  Random& random = table_.server().random();
  std::vector<Seat*> seated;
  for (Seat& seat : table_.seats()) {
    if (seat.who) seated.push_back(&seat);
  }
  // The shuffle picks both speaker and target, who are never the same seat. When a player comes
  // first nobody speaks: with two bots among five seated, three firings in five stay silent on
  // average.
  random.Shuffle(seated);
  if (seated.size() < 2 || !seated[0]->who->isBot) return;
  Seat& bot = *seated[0];
  switch (random.Int(kLine, kTip)) {
    case kLine:
      return Say(bot, std::string(BotLine(random)));
    case kExpression:
      return Say(bot, "", BotExpression(random));
    case kProp:
      return Throw(bot, seated[1], random.Int(1, kLastPaidProp));
    default:
      return Tip(bot);
  }
}

}  // namespace meja::standin
