/*
 * Describes the kinds of broadcast in one constant table and answers lookups in it. BroadcastPush
 * finds the row by the message's type, hands its name to Json::Watch, and later judges a read
 * member by that name through Reads. The table steers no delivery: a new case in
 * BroadcastPush::OnBroadcast works without it, but its reads are then not described here.
 */
#include "Controller/BroadcastCatalog.h"

#include <algorithm>

#include "Http/HttpCatalog.h"
#include "Net/BroadcastType.h"

namespace meja::BroadcastCatalog {
namespace {

// What a line of the marquee holds besides its text.
#define MEJA_MARQUEE "nick:text mid:number url:text delay:number speed:number"

// The compiler joins neighbouring literals, so the blank that ends a string before MEJA_MARQUEE or
// MEJA_REWARD_FIELDS is needed: without it "args:list" and "nick:text" would run together as
// "args:listnick:text". A dotted path such as `c.pos` reaches into a nested object. UpdateTask and
// UpdateGameProgress have empty texts because OnBroadcast has no case for them; their rows still
// let Find recognise the type. Names must stay unique, since IsReadInCatalog stops at the first
// row with the name it was given.
constexpr Kind kKinds[] = {
    {MsgType::UpdateMoney, "UpdateMoney",
     "the gold is now `money`: this is how a purchase of gold, or any other change made by the "
     "server, arrives. `scene` names the offer that was paid (one that begins with `Firstpay` "
     "turns the first-purchase offer off). With a `msg`, the reward effect shows `realnum` gold "
     "once the payment overlay has closed; for the `scene` `BankTransfer` the `msg` shows in a "
     "box instead",
     "scene:text money:number msg:text realnum:number"},
    {MsgType::Broadcast, "Broadcast",
     "a system message: `show_type` 2 (the default) runs `msg` along the marquee, 3 shows it in "
     "a prize box and sets the gold to `money`. A season's result has `no` and `args`, the "
     "winner's name, place and prize",
     "show_type:number msg:text money:number no:any args:list " MEJA_MARQUEE},
    {MsgType::SendHorn, "SendHorn",
     "a player's horn message `msg` runs along the marquee, marked with the game of `gameid` (0 "
     "for none)",
     "msg:text gameid:number " MEJA_MARQUEE},
    {MsgType::UpdateTask, "UpdateTask", "", ""},
    {MsgType::GetHorn, "GetHorn", "horns bought: `horn` is the new count, `horn_add` those added",
     "horn:number horn_add:number"},
    {MsgType::GetNobleGift, "GetNobleGift",
     "the noble gift pack was bought: the totals and the reward, and `expire_days`",
     "expire_days:number " MEJA_REWARD_FIELDS},
    {MsgType::GetChest, "GetChest",
     "the mystery chest was bought: `box1` is the gold won, `box2` and `box3` what the other "
     "boxes held, `money` the new gold",
     "box1:number box2:number box3:number money:number"},
    {MsgType::UpdateReddot, "UpdateReddot",
     "merged into the red dots of `Base.init`'s `reddottips`: under each key a number, or an "
     "object of numbers (`activity`), and only the number 1 lights one",
     "*:any *.*:number"},
    {MsgType::UpdateVip, "UpdateVip",
     "the VIP level changed: the same members as the login's `player.vipinfo`",
     "vip:number vipmax:number currency:text payup:number"},
    {MsgType::GetTrimTool, "GetTrimTool", "tools bought: the totals and the reward",
     MEJA_REWARD_FIELDS},
    {MsgType::UpdateIndiana, "UpdateIndiana",
     "news of a lottery item, named in `c` by its server position `pos`, goods `gid` and issue "
     "`bid`: `t` 3 codes sold (`num`), 4 the draw (`no`, the winning codes), 5 the next issue; "
     "the open lottery hall follows it",
     "t:number c:object c.pos:any c.gid:any c.bid:any c.num:any c.no:any c.no[]:any"},
    {MsgType::UpdateGameProgress, "UpdateGameProgress", "", ""},
    {MsgType::GetPesta, "GetPesta",
     "the card-flip lottery was bought: the card `card_id` turns up the gold `poker`, and `money` "
     "is the new gold",
     "card_id:number poker:number money:number"},
    {MsgType::UpdateMatch, "UpdateMatch", "matches for the lanterns: a toast counts `fire`",
     "fire:text"},
    {MsgType::UpgradeLevel, "UpgradeLevel",
     "the player reached `level` and won `addMoney`; the gold is now `money`. At a table the "
     "effect shows after the hand's result",
     "level:number addMoney:number money:number"},
    {MsgType::UpdateSwitch, "UpdateSwitch", "merged into the switches of the login's `switch`",
     "*:number"},
};

#undef MEJA_MARQUEE

}  // namespace

// The span views a constant array, so it stays valid for the whole run and may be kept.
std::span<const Kind> Kinds() { return kKinds; }

// Compares the `type` member of the rows in turn. An unknown type gives null, which the caller
// must test; otherwise the pointer leads into the constant table and needs no release.
const Kind* Find(int type) {
  const auto found = std::ranges::find(kKinds, type, &Kind::type);
  return found == std::end(kKinds) ? nullptr : &*found;
}

// Leaves the matching to HttpCatalog, so a row's `reads` must keep the syntax that catalog
// understands.
bool Reads(const Kind& kind, std::string_view path) {
  return HttpCatalog::ListReads(kind.reads, path);
}

}  // namespace meja::BroadcastCatalog
