/*
 * Holds a constant table that tells, for each HTTP method in it, when the client calls it, what a
 * refusal leads to, which params go out and which fields of the answer are read. Params and
 * answers are strings of "path:type" words parted by spaces, spliced from macros where several
 * rows share a piece. Find picks a row by name; Sends and Reads then question it, cutting its
 * string afresh through Fields and Split, with Matches comparing the paths. Nothing is cached or
 * changed, so the calls can come in any order, and each pays for its own parse.
 */
#include "Http/HttpCatalog.h"

#include <algorithm>
#include <ranges>

// A scratch card's prize, its play record, and the five pieces under a member (or at the top).
#define MEJA_SCRATCH_PRIZE "type:number id:number amount:number num:number icon:text name:text"
// The member is given without a dot, because the macro also writes the entry of the object itself:
// "play" becomes "play:object play.times:any play.maxtimes:any play.num:any play.cnt:any". The
// pieces are joined as neighbouring literals, so the argument must be a string literal and not a
// variable. No space follows the last type, so a field added after it has to bring one, as "
// act_time:text" does in the row of Scratch.index.
#define MEJA_SCRATCH_PLAY(member)                                                          \
  member ":object " member ".times:any " member ".maxtimes:any " member ".num:any " member \
         ".cnt:any"
// Here the prefix brings its own dot, unlike the member above: "puzzles." gives "puzzles.*:object
// puzzles.*.id:number" and so on. Without the dot the result would be "puzzles*", which is plain
// text to Matches, since a star counts only as a whole part. The macro does not list the object
// that holds the pieces, so the rows that use "puzzles." write "puzzles:any" themselves.
#define MEJA_SCRATCH_PIECES(prefix)                                                               \
  prefix "*:object " prefix "*.id:number " prefix "*.amount:number " prefix "*.icon:text " prefix \
         "*.name:text"
// A lottery item, as the hall and the item page read it.
#define MEJA_LOTTERY_ITEM(prefix)                                                      \
  prefix "pos:number " prefix "gpos:any " prefix "id:any " prefix "num:any " prefix    \
         "status:number " prefix "start_secs:number " prefix "end_secs:number " prefix \
         "open_reward_secs:number " prefix "price:number " prefix "title:text " prefix \
         "tab:number " prefix "reward_t:number " prefix "reward_num:number " prefix    \
         "icon:text " prefix "no:any " prefix "buy_times:number " prefix "total_times:number"

namespace meja::HttpCatalog {
namespace {

using enum Refusal;

// Ends without a space, so it stands last in its row; the literal before it in Base.gameinfo ends
// with the space that keeps the words apart. User.login reads the same four fields below
// "player.vipinfo", but spells them out in its own row, so a change here does not reach the login.
#define MEJA_VIP                                             \
  "vipinfo:object vipinfo.vip:number vipinfo.vipmax:number " \
  "vipinfo.currency:text vipinfo.payup:number"
// The frame of a paged answer. The rows that use it also send page and attach, so attach is both
// read from an answer and sent with a request. The frame names the list but not what its items
// hold: each row adds its own "list[]." entries, because "list:list" alone does not make a path
// such as "list[].id" count as read.
#define MEJA_PAGE "attach:number has:number list:list"
// A sports match as a list row or a bet record shows it.
#define MEJA_MATCH                                                                        \
  "list[].id:any list[].team1_name:text list[].team2_name:text list[].team1_icon:text "   \
  "list[].team2_icon:text list[].delta:any list[].start_date:text list[].team1_rate:any " \
  "list[].team2_rate:any list[].attend_cnt:number list[].reward_pool:number"
// Shared by the deposit, the withdrawal and the transfer, so a field added here counts as read
// from all three. The two password calls stay apart: they read bankmoney without money, and the
// secret and the limits besides.
#define MEJA_BANK "money:number bankmoney:number"
// One question at the top level of the answer, as the two sending calls read it back.
// MEJA_QUESTIONS repeats the six fields under "list[]." in a string of its own, so a new field has
// to go into both for a question just sent and a loaded one to be read alike.
#define MEJA_QUESTION "qtime:text q:text qimg:text atime:text a:text aimg:text"
// The entry "list:list" is needed beside the others. The path "list" has one part and "list[].q"
// has two, so the item entries do not cover the list itself.
#define MEJA_QUESTIONS                                                            \
  "list:list list[].qtime:text list[].q:text list[].qimg:text list[].atime:text " \
  "list[].a:text list[].aimg:text"
// A room activity's play record, whose numbers may come as text.
#define MEJA_ROOM_ACTIVITY(key)                                                   \
  key ":object " key ".game_id:list " key ".game_id[]:any " key ".times:any " key \
      ".maxtimes:any " key ".num:any " key ".cnt:any "
// The dice board's stages, and its state with them, which most of its answers carry.
#define MEJA_STAGES                                                                \
  "score:any userStage:any stageStatus:object stageStatus.*:any stageReward:list " \
  "stageReward[].gift:any stageReward[].score:any stageReward[].num:any"
// Joins the stages to the cell, the dice and the throws left, for the answers to opening the
// board, throwing and claiming a stage. Ad.playEnd uses MEJA_STAGES alone and lists avail itself,
// as a number, where it is "any" here; a field meant for the video's answer too therefore belongs
// in MEJA_STAGES.
#define MEJA_BOARD "lattice:any dice:any avail:any " MEJA_STAGES
// Only the fields of a ranked row; Match.popup and Match.top write "list:list " before it, with
// the space. Match.top also reads the player's own row, with the same seven fields and a season
// under "user.", and spells those out, so a field added here does not appear there.
#define MEJA_RANKED                                                         \
  "list[].mid:number list[].nick:text list[].sex:number list[].fbuid:text " \
  "list[].rank:number list[].point:number list[].reward:text"

// Designated initializers have to follow the order in which the struct declares its members, so a
// new row keeps to name, calledWhen, refusal, onRefusal, params, answer, isOptionalAtStart, and
// leaves out what can stay at its default. The compiler checks the members but not the words
// inside the strings: a misspelled type or a space lost between two literals still builds. A name
// should occur once, because Find stops at the first row that has it.
constexpr Method kMethods[] = {
    // The start, in the order of its calls.
    {.name = "Base.upgrade",
     .calledWhen = "first, at every start; nothing else waits for it",
     .refusal = Stops,
     .onRefusal = "the start waits on a retry button",
     .params = "device_main:text device_less:text device_name:text",
     .answer = "debug:number appid:text version:text list:object list.type:number "
               "list.showtips:number list.enforce:number list.url:text list.size:number "
               "list.content:text list.reward:text"},
    {.name = "User.login",
     .calledWhen = "at every start, after the update check, and at each login",
     .refusal = Blocks,
     .params = "sid:number device_main:text device_less:text device_name:text push_code:text "
               "push_id:text imsi:text os_version:text dpi:text net_type:text "
               "appsflyer_id:text token_for_business:text fb_app_uid:text access_token:text "
               "nick:text sex:number email:text",
     .answer = "player:object player.mid:number player.xxx:number player.token:text "
               "player.nick:text player.sex:number player.money:number player.exp:number "
               "player.horn:number player.sortcard:number player.remi_note:number "
               "player.gaple_note:number player.paysum:number player.giftnoble_days:number "
               "player.avatar:text player.register_days:number player.vipinfo:object "
               "player.vipinfo.vip:number player.vipinfo.vipmax:number "
               "player.vipinfo.currency:text player.vipinfo.payup:number player.rounds:list "
               "player.rounds[].gameid:number player.rounds[].won_times:number "
               "player.rounds[].lost_times:number player.bank:object player.bank.secret:number "
               "player.bank.bankmoney:number player.bank.remainlimit:number "
               "player.bank.transferlimit:number server:object server.ip:text "
               "server.port:number switch:object reward:object reward.bankrupt:object "
               "reward.bankrupt.trigger_money:number reward.bankrupt.grant_times:number "
               "reward.register:list reward.register[]:number reward.register_expire:text "
               "reward_remain_times:object reward_remain_times.register:number "
               "reward_remain_times.giftnoble:number reward_remain_times.bankrupt:number "
               "reward_remain_times.bankruptad:number reward_remain_times.bankrupt_money:number "
               "reward_remain_times.noble_daymoney:number reward_remain_times.playbox:object "
               "reward_remain_times.playbox.playtime:number ratingslink:text fbfanslink:text "
               "other:object other.slotFruit:object other.slotFruit.betRate:list "
               "other.slotFruit.betRate[]:any"},
    {.name = "Store.goodsList",
     .calledWhen = "after the login, before the socket; again when the pay-way switch changes",
     .refusal = Blocks,
     .onRefusal = "at a login; a later reload keeps the list it has",
     .params = "apiversion:any",
     .answer = "apiversion:any goodslist:list goodslist[].id:number goodslist[].type:number "
               "goodslist[].mode_id:number goodslist[].price:number goodslist[].currency:text "
               "goodslist[].identifier:text goodslist[].num_origin:number "
               "goodslist[].num_real:number goodslist[].num_daily:number goodslist[].name:text "
               "goodslist[].image:text goodslist[].percent:number goodslist[].label:number "
               "goodslist[].expired_day:number store:object store.tabs:list store.modes:list "
               "store.hots:list store.maps:object store.maps.*:list store.percent:object "
               "store.percent.*:number giftlist:object giftlist.multi_mode_ids:list "
               "giftlist.*:object giftlist.*.mode_list:list giftlist.*.multi_goods:object "
               "giftlist.*.multi_goods.rate:number giftlist.*.multi_goods.default_price:number "
               "giftlist.*.multi_goods.giftmulti:text"},
    {.name = "Base.init",
     .calledWhen = "when the socket's lobby login is answered",
     .onRefusal = "no pop-ups follow the login",
     .answer = "open_status:object reddottips:object reddottips.activity:object "
               "reddottips.activity.*:any reddottips.sportguess:object "
               "reddottips.sportguess.*:any img_url:text gift_icon:text "
               "gift_id:number match_rank:text " MEJA_ROOM_ACTIVITY("wheel_room_icon")
                   MEJA_ROOM_ACTIVITY("scratch") MEJA_ROOM_ACTIVITY(
                       "monopoly") "recall:object recall.distance_days:number recall.rewards:list "
                                   "recall.rewards[].icon:text recall.rewards[].name:text "
                                   "recall.last_game:number "
                                   "push_info:object push_info.title:text push_info.desc:text "
                                   "push_info.rewards:list "
                                   "push_info.rewards[].icon:text push_info.rewards[].name:text "
                                   "push_info.push_attach:text push_info.push_ver:number",
     .isOptionalAtStart = true},
    {.name = "Rank.wealth",
     .calledWhen = "when the lobby opens: the wealth strip; a tab of the wealth rank",
     .onRefusal = "the wealth strip stays hidden; the tab is asked again when next chosen",
     .params = "type:text",
     .answer = "list:list list[].mid:number list[].nick:text list[].sex:number list[].fbuid:text "
               "list[].rank:number list[].money:number list[].vip:number list[].site:number "
               "myrank:number",
     .isOptionalAtStart = true},

    // The lobby and its dialogs.
    {.name = "Base.gameinfo",
     .calledWhen = "when a web page that the marquee opened closes",
     .answer = "money:number exp:number horn:number sortcard:number remi_note:number "
               "gaple_note:number " MEJA_VIP},
    {.name = "Base.todayPlayInfo",
     .calledWhen = "the exit box",
     .onRefusal = "the box leaves out how many games are missing",
     .answer = "need_nums:number today_play:number"},
    {.name = "Base.sendHorn",
     .calledWhen = "the horn's send button",
     .onRefusal = "the text stays in the box",
     .params = "msg:text",
     .answer = "horn:number"},
    {.name = "Friend.refresh",
     .calledWhen = "every `refresh_interval` seconds while the friends dialog is open",
     .onRefusal = "the list stops refreshing until the dialog opens again",
     .answer = "list:list"},
    {.name = "Friend.addfriend",
     .calledWhen = "a friend request from a player's box, profile or the add-friend panel",
     .params = "tomid:number"},
    {.name = "Friend.delfriend",
     .calledWhen = "the deletion of a friend from the profile",
     .params = "tomid:number",
     .answer = "tomid:number"},
    {.name = "Friend.friends",
     .calledWhen = "the friends dialog, the friend picker and the bank's choice of a friend",
     .onRefusal = "the list keeps its loading mark",
     .answer = "qty:number refresh_interval:number list:list"},

    // Around the friend list: requests, new friends, gifts and the share.
    {.name = "Friend.apply",
     .calledWhen = "the friends dialog's requests",
     .onRefusal = "the tab stays empty until the dialog opens again",
     .answer = "qty:number list:list"},
    {.name = "Friend.approve",
     .calledWhen = "a request accepted or refused",
     .onRefusal = "the request stays",
     .params = "type:number tomid:number",
     .answer = "mid:number nick:text sex:number fbuid:text site:number ante:number vip:number"},
    {.name = "Friend.recommend",
     .calledWhen = "the panel for new friends, and its refresh",
     .onRefusal = "the recommended players stay as they were",
     .answer = "list:list"},
    {.name = "Friend.search",
     .calledWhen = "a search by player id, and a profile opened",
     .onRefusal = "nobody is shown; a profile stays empty",
     .params = "tomid:number",
     .answer = "mid:number nick:text sex:number fbuid:text status:number vip:number money:number "
               "exp:number isfriend:number site:number match_rank:any gift:object gift.list:list "
               "gift.list[].id:number gift.list[].name:text gift.list[].icon:text "
               "gift.list[].exdesc:text gift.curr:object gift.curr.id:number gift.curr.icon:text"},
    {.name = "Friend.giftList",
     .calledWhen = "the friends dialog's gifts",
     .onRefusal = "the tab stays empty until the dialog opens again",
     .answer = "list:list max_accept_money:number"},
    {.name = "Friend.acceptGift",
     .calledWhen = "a friend's gift accepted",
     .onRefusal = "the gift stays",
     .params = "tomid:number day:any",
     .answer = "reward:number money:number"},
    {.name = "Friend.sendGift",
     .calledWhen = "a friend row's gift button",
     .onRefusal = "the button stays as it was",
     .params = "tomid:number"},
    {.name = "Facebook.shareCallback",
     .calledWhen = "the friends dialog's share",
     .onRefusal = "the share button stays hidden until the tab is chosen again",
     .answer = "shared:number"},

    // The store and payments.
    {.name = "Pay.createOrder",
     .calledWhen = "a purchase from the store or an offer",
     .onRefusal = "the payment overlay closes",
     .params = "goods_id:number scene:text attach:text money:number",
     .answer = "dealno:text goods_id:number mode_id:number name:text price:number "
               "pay_url:text transaction_id:text attach:text"},
    {.name = "Pay.googlePay",
     .calledWhen = "a Google Play receipt, at once, 5 seconds later, and at each login",
     .onRefusal = "the receipt stays on the device and goes again at the next login",
     .params = "dealno:text bankno:text sign_data:text signture:text"},
    {.name = "Pay.applePay",
     .calledWhen = "an App Store receipt, at once, 5 seconds later, and at each login",
     .onRefusal = "the receipt stays on the device and goes again at the next login",
     .params = "dealno:text receipt:text transaction_id:text"},
    {.name = "Pay.sdkCode",
     .calledWhen = "a payment that the platform reported as failed",
     .params = "msg:text dealno:text code:number"},
    {.name = "Store.paylog",
     .calledWhen = "the purchase record",
     .answer = "list:list list[].name:text list[].amount:text list[].time:number"},
    {.name = "Store.DelPaylog",
     .calledWhen = "the purchase record's clear button",
     .onRefusal = "the rows stay"},
    {.name = "Store.bagInfo",
     .calledWhen = "the noble gift pack",
     .onRefusal = "the pack does not open",
     .params = "type:list",
     .answer = "noble_icon3:list noble_icon3[].id:number noble_icon3[].type:number "
               "noble_icon3[].mode_id:number noble_icon3[].price:number "
               "noble_icon3[].currency:text noble_icon3[].identifier:text "
               "noble_icon3[].num_origin:number noble_icon3[].num_real:number "
               "noble_icon3[].num_daily:number noble_icon3[].name:text noble_icon3[].image:text "
               "noble_icon3[].percent:number noble_icon3[].label:number "
               "noble_icon3[].expired_day:number noble_icon3[].gift_id:number "
               "noble_icon3[].reward:object noble_icon3[].reward.realnum:number"},
    {.name = "PayMoney.index",
     .calledWhen = "the recharge rebate",
     .answer = "start:number end:number total:number unit:text list:list list[].num:any "
               "list[].reward:number list[].sts:number"},
    {.name = "PayMoney.reward",
     .calledWhen = "a claim in the recharge rebate",
     .params = "num:any",
     .answer = MEJA_REWARD_FIELDS},
    {.name = "PayPoker.index",
     .calledWhen = "the card-flip lottery",
     .onRefusal = "the lottery shows no cards",
     .params = "mode_id:number",
     .answer = "list:list list[].pos:number list[].money:number"},
    {.name = "PayPoker.reset",
     .calledWhen = "the card-flip lottery closing after a draw",
     .params = "mode_id:number"},

    // Rewards.
    {.name = "Base.getMoneyReward",
     .calledWhen = "a claim of the noble gift, of a room reward, of a gift code, of a mail's "
                   "reward, in the free-gold centre or for a share of the game's link",
     .onRefusal = "the claim's dialog closes; in the free-gold centre the tab stays as it was; "
                  "a refused gift code stays in its field; a mail keeps its reward to claim",
     .params = "type:text inviteid:any taskid:any msgid:any daysum:any appfriends:any code:any "
               "sdk_ret:any access_token:any game_id:any push_attach:any push_ver:any",
     .answer = MEJA_REWARD_FIELDS
     " playtime:number remain_times:number task:object "
     "task.id:number task.title:text "
     "task.icon:text task.progress_top:number task.type:number "
     "task.num:number task.progress_type:text task.status:number "
     "task.guide:text randmoney:number interval:number ad:number "
     "push_info:object push_info.title:text push_info.desc:text push_info.rewards:list "
     "push_info.rewards[].icon:text push_info.rewards[].name:text push_info.push_attach:text "
     "push_info.push_ver:number shared:number"},
    {.name = "Ad.playEnd",
     .calledWhen = "a video watched to its end, for the video offer, the play gift, the dice "
                   "board's bonus or the scratch cards' second prize",
     .onRefusal = "the video pays nothing",
     .params = "type:number source:text adreqid:text reward:any",
     .answer =
         MEJA_REWARD_FIELDS " avail:number score_add:any " MEJA_STAGES " " MEJA_SCRATCH_PRIZE},
    {.name = "Base.freeMoneyBankrupt",
     .calledWhen = "a relief video watched to its end",
     .onRefusal = "the video pays nothing and the relief dialog stays open",
     .params = "source:text adreqid:text",
     .answer = "money:number money_add:number money_add2:number bankruptad:number"},
    {.name = "Base.freeMoneyLogin",
     .calledWhen = "the free-gold centre's sign-in, once an opening",
     .onRefusal = "the week stays as it was last drawn",
     .answer = "login:object login.daily:list login.daily[]:number login.heap:object "
               "login.heap.*:object login.heap.*.money:number login.heap.*.horn:number "
               "login.heap.*.sortcard:number login.heap.*.remi_note:number "
               "login.heap.*.gaple_note:number login.heap.*.gifts:list "
               "login.heap.*.gifts[]:text login.gotdaily:list login.gotdaily[]:number "
               "login.gotsum:list login.gotsum[]:text login.today:number"},
    {.name = "Task.daily",
     .calledWhen = "the free-gold centre's daily tasks, once an opening",
     .onRefusal = "the tab shows no tasks",
     .answer = "list:list list[].id:number list[].title:text list[].type:number "
               "list[].num:number list[].icon:text list[].progress_type:text "
               "list[].progress_top:number list[].status:number list[].guide:text "
               "progress:object progress.*:number"},
    {.name = "Base.welfare",
     .calledWhen = "each showing of the timed login reward, and after its video",
     .onRefusal = "the wait stays as it was shown",
     .params = "source:text adreqid:text",
     .answer = "interval:number ad:number ad_mins:number"},
    {.name = "Base.playGifts",
     .calledWhen = "the free-gold centre's play gift, once an opening",
     .onRefusal = "the tab stays empty",
     .answer = "need_nums:number today_play:number gift_money:number status:number "
               "giftnum:number"},
    {.name = "Base.freeMoneyVideo",
     .calledWhen = "the video offer, in the lobby or the free-gold centre",
     .onRefusal = "the offer keeps the looks of its prefab",
     .answer = "total:number played:number reward:list reward[].name:text reward[].cnt:number"},
    {.name = "Base.freeMoneyRoom",
     .calledWhen = "the room rewards at a table",
     .params = "game_id:number type:any ids:any",
     .answer = "welfare:object welfare.interval:number playbox:object playbox.secs:number "
               "task:object task.list:list task.list[].id:number task.list[].title:text "
               "task.list[].icon:text task.list[].progress_top:number "
               "task.list[].progress_type:text task.progress:object task.progress.*:number "
               "*:number"},

    // The activity centre's mail and notices.
    {.name = "Base.notice",
     .calledWhen = "the activity centre, first of its lists at every opening",
     .onRefusal = "the centre keeps loading, and asks for no further list",
     .answer = "list:list list[].title:text list[].time:text list[].content:text "
               "list[].url:text"},
    {.name = "Message.syslog",
     .calledWhen = "the activity centre, after its notices",
     .onRefusal = "the centre keeps loading, and asks for no further list",
     .answer = "list:list list[].id:any list[].type:number list[].status:number "
               "list[].time:text list[].content:text list[].jump_id:number "
               "list[].jump_args:object list[].jump_args.gameId:number "
               "list[].jump_args.tabId:number list[].jump_args.tabRootId:number "
               "list[].jump_args.payMode:number list[].jump_args.payScene:text "
               "list[].jump_args.giftState:number list[].jump_args.playerId:number "
               "list[].jump_args.url:text"},
    {.name = "Message.del",
     .calledWhen = "a mail deleted in the activity centre's delete mode",
     .onRefusal = "the mail stays in the list",
     .params = "msgids:any type:text"},

    // The dice board.
    {.name = "Monopoly.index",
     .calledWhen = "each opening of the dice board",
     .onRefusal = "the board keeps its spinner, and a throw goes from where the last answer put it",
     .answer = "act_time:text play:object play.num:any play.cnt:any play.times:any "
               "pass_starting_score:any latticeCfg:any latticeCfg[]:any latticeCfg.*:any "
               "latticeCfg[].type:any latticeCfg[].icon:text latticeCfg[].num:any "
               "latticeCfg.*.type:any latticeCfg.*.icon:text latticeCfg.*.num:any " MEJA_BOARD},
    {.name = "Monopoly.goReward",
     .calledWhen = "a throw of the die on the dice board",
     .onRefusal = "the piece goes back to its cell and no throw is spent",
     .answer = MEJA_REWARD_FIELDS " play:object play.num:any play.cnt:any play.times:any "
                                  "ad_money_add:any ad_score_add:any score_add:any " MEJA_BOARD},
    {.name = "Monopoly.getStageReward",
     .calledWhen = "a claim of a stage reached on the dice board",
     .onRefusal = "the stage stays claimable",
     .params = "stage:number",
     .answer = MEJA_REWARD_FIELDS " " MEJA_BOARD},
    {.name = "Monopoly.rankList",
     .calledWhen = "the dice board's rank tab, at each choice of it",
     .onRefusal = "the rank shows what it showed",
     .answer = "list:list list[].rank:any list[].nick:text list[].score:any"},
    {.name = "Monopoly.getRewardRecord",
     .calledWhen = "the dice board's record tab, at each choice of it",
     .onRefusal = "the record shows what it showed",
     .answer = "list:list list[].cdate:text list[].ctime:text list[].name:text"},
    {.name = "Monopoly.closeAd",
     .calledWhen = "the dice board's bonus declined",
     .onRefusal = "nothing: the bonus is gone"},

    // The bank.
    {.name = "Bank.checkPassword",
     .calledWhen = "the bank's password",
     .params = "password:text",
     .answer = "secret:number bankmoney:number remainlimit:number transferlimit:number"},
    {.name = "Bank.setPassword",
     .calledWhen = "the bank's password tab",
     .params = "password:text newpwd:text",
     .answer = "secret:number bankmoney:number remainlimit:number transferlimit:number"},
    {.name = "Bank.saveMoney",
     .calledWhen = "a deposit in the safe box",
     .params = "password:text money:number",
     .answer = MEJA_BANK},
    {.name = "Bank.getMoney",
     .calledWhen = "a withdrawal from the safe box",
     .params = "password:text money:number",
     .answer = MEJA_BANK},
    {.name = "Bank.transfer",
     .calledWhen = "a transfer to a friend",
     .params = "tomid:number tomoney:number",
     .answer = MEJA_BANK},
    {.name = "Bank.detail",
     .calledWhen = "the bank's records",
     .params = "type:text",
     .answer = "list:list list[].mid:number list[].tomid:number list[].other_nick:text "
               "list[].money:number list[].time:number"},

    // The gift mall.
    {.name = "GiftMall.index",
     .calledWhen = "the gift mall's shop",
     .answer = "list:list list[].id:any list[].name:text"},
    {.name = "GiftMall.uIndex",
     .calledWhen = "the gift mall's own gifts",
     .answer = "gift_icon:text gift_id:number list:list list[].id:any list[].name:text"},
    {.name = "GiftMall.gifts",
     .calledWhen = "a page of the gift mall's shop",
     .params = "id:any page:number attach:number",
     .answer = MEJA_PAGE " list[].id:any list[].name:text list[].icon:any list[].price:number "
                         "list[].tab:number list[].exdays:number list[].exdesc:text"},
    {.name = "GiftMall.uGifts",
     .calledWhen = "a page of the player's own gifts",
     .params = "id:any page:number attach:number",
     .answer = MEJA_PAGE " list[].id:any list[].name:text list[].icon:any list[].price:number "
                         "list[].tab:number list[].exdays:number list[].exdesc:text"},
    {.name = "GiftMall.buy",
     .calledWhen = "a gift bought for oneself or for players at the table",
     .params = "id:any to_mids:list",
     .answer = "money:number"},
    {.name = "GiftMall.wear", .calledWhen = "a gift worn", .params = "id:any"},

    // Tournaments.
    {.name = "Match.index",
     .calledWhen = "the tournament hall",
     .answer = "season:number tips:text top:object top.rank:number top.point:number "
               "top.reward:text top.season:number summary:object summary.rank:number "
               "summary.point:number summary.reward:text summary.season:number"},
    {.name = "Match.lt",
     .calledWhen = "a page of a game's tournaments",
     .params = "game_id:number type:number page:number attach:number",
     .answer = MEJA_PAGE " list[].title:text list[].icon:text list[].lvl:number "
                         "list[].player:number list[].price:number"},
    {.name = "Match.popup",
     .calledWhen = "the season's end",
     .answer = "season:number st:number et:number rank:number list:list " MEJA_RANKED},
    {.name = "Match.top",
     .calledWhen = "a page of the season's ranking",
     .params = "page:number season:number",
     .answer = "has:number sec:number list:list " MEJA_RANKED
               " user:object user.mid:number user.nick:text user.sex:number user.fbuid:text "
               "user.rank:number user.point:number user.reward:text user.season:number"},
    {.name = "Match.uainfo",
     .calledWhen = "one of the player's tournaments, opened",
     .params = "id:any",
     .answer = "open:number final:number rebuy:number reward:text"},
    {.name = "Match.uattend",
     .calledWhen = "a page of the player's tournaments",
     .params = "page:number attach:number",
     .answer = MEJA_PAGE " list[].id:any list[].name:text list[].attend:number "
                         "list[].price:number list[].rank:number"},
    {.name = "Match.uemail",
     .calledWhen = "a page of the tournament mail",
     .params = "page:number attach:number sn:any",
     .answer = MEJA_PAGE " sn:any list[].t:number list[].d:text list[].msg:text "
                         "list[].tmpl:number list[].val:any"},

    // Profiles and the customer service.
    {.name = "Base.updateUser",
     .calledWhen = "the own profile's name or sex, saved",
     .onRefusal = "the name and sex stay as they were",
     .params = "nick:text sex:number signature:any"},
    {.name = "Base.upload",
     .calledWhen = "a photo or album picture, uploaded (with a file) or deleted (with its name)",
     .onRefusal = "the picture stays as it was",
     .params = "type:text filename:text"},
    {.name = "Feedback.get",
     .calledWhen = "the customer service's questions, first shown in an opening",
     .onRefusal = "the history keeps waiting, and is asked for at the next showing",
     .answer = MEJA_QUESTIONS},
    {.name = "Feedback.getFeedbackNologin",
     .calledWhen = "the customer service's questions, before a sign-in",
     .onRefusal = "the history keeps waiting, and is asked for at the next showing",
     .params = "device_main:text device_less:text",
     .answer = MEJA_QUESTIONS},
    {.name = "Feedback.add",
     .calledWhen = "a question to the staff, sent, with or without a screenshot",
     .onRefusal = "the question stays in the form",
     .params = "content:text type:any",
     .answer = MEJA_QUESTION},
    {.name = "Feedback.addFeedbackNologin",
     .calledWhen = "a question to the staff, sent before a sign-in",
     .onRefusal = "the question stays in the form",
     .params = "content:text type:any device_main:text device_less:text",
     .answer = MEJA_QUESTION},

    // The activity centre and its partner-app panel.
    {.name = "Base.activity",
     .calledWhen = "the activity centre's list of events, once its notices and mail have come",
     .onRefusal = "the centre keeps its loading mark and draws no tabs; it can still be closed",
     .answer = "list:list list[].actkey:text list[].title:text list[].tag:any "
               "list[].action:text list[].thumbnail:text list[].url:text list[].popup:any"},
    {.name = "AppGuide.index",
     .calledWhen = "the partner-app panel, at each showing and when the game resumes under it",
     .onRefusal = "the panel stays hidden",
     .answer = "today:any source_pack:any activity_time:text list:object list.*:object "
               "list.*.status:number list.*.money:object list.*.money.icon:text "
               "list.*.money.format_num:text list.*.gift:object list.*.gift.icon:text "
               "list.*.gift.name:text"},
    {.name = "AppGuide.goComplete",
     .calledWhen = "the partner-app panel's go button, on the current day",
     .onRefusal = "the partner app is not opened"},
    {.name = "AppGuide.reward",
     .calledWhen = "the partner-app panel's claim of the current day's reward",
     .onRefusal = "the day stays to claim",
     .answer = MEJA_REWARD_FIELDS},

    {.name = "One.index",
     .calledWhen = "the lottery hall, at every opening and when the game resumes under it",
     .onRefusal = "the hall shows no items and keeps its loading mark",
     .answer = "red:number list:list " MEJA_LOTTERY_ITEM("list[].")},
    {.name = "One.goodsDetail",
     .calledWhen = "the lottery hall, for an item's next issue; an item's page, opened or its "
                   "detail tab chosen again",
     .onRefusal = "the hall's row stays as it was; the item's page shows no detail and offers no "
                  "buy",
     .params = "gid:any bid:any pos:any",
     .answer = "num:number info:object " MEJA_LOTTERY_ITEM("info.")},

    // The lucky wheel.
    {.name = "LuckyWheelV2.draw",
     .calledWhen = "the lucky wheel's spin button, with a spin left",
     .onRefusal = "the wheel stands still and the spin is kept",
     .params = "ver:any",
     .answer = "update:number id:number type:number num:number " MEJA_REWARD_FIELDS},
    {.name = "LuckyWheelV2.getPlayChance",
     .calledWhen = "the lucky wheel's earn button, once enough games are won",
     .answer = "times:number num:number cnt:number add:number"},
    {.name = "LuckyWheelV2.getReward",
     .calledWhen = "the lucky wheel's fund claim, with a phone number",
     .onRefusal = "the fund is kept",
     .params = "phone:text get_type:number",
     .answer = "money:number add:number"},
    {.name = "LuckyWheelV2.index",
     .calledWhen = "the lucky wheel, at every opening and when its prizes have changed",
     .onRefusal = "the wheel shows no prizes and offers no spin",
     .answer = "avail:number fee:object fee.get:number fee.min:number play:object "
               "play.times:number play.num:number play.cnt:number chips:number getReal:number "
               "closeReal:number ver:any reward:list reward[].icon:text reward[].name:text "
               "act_time:text"},
    {.name = "One.buy",
     .calledWhen = "lucky codes bought on a lottery item's page",
     .onRefusal = "no code is bought; the gold stays",
     .params = "gid:any bid:any num:number pos:any",
     .answer = "sts:number reward:number total:number"},
    {.name = "One.buyLog",
     .calledWhen = "each page of an issue's buyers, with the player's own codes",
     .onRefusal = "the buyers list loads no further page until the item is opened again",
     .params = "gid:any bid:any page:number pos:any attach:number",
     .answer = "attach:number has:number d1:text num:any list:list list[].d1:text "
               "list[].nick:text list[].d2:any user:object user.total:number user.list:list "
               "user.list[]:any"},
    {.name = "One.getReward",
     .calledWhen = "a won lottery prize is claimed, as gold at once or through the claim form",
     .onRefusal = "the row stays claimable and the form stays open",
     .params = "gid:any bid:any pos:any ex_t:any name:any phone:any detail:any",
     .answer = "total:number add:number red:number"},
    {.name = "One.rewardLog",
     .calledWhen = "each page of a lottery item's winners",
     .onRefusal = "the winners list loads no further page until the item is opened again",
     .params = "gid:any pos:any page:number attach:number",
     .answer = "attach:number has:number total:number list:list list[].color:number "
               "list[].num:any list[].nick:text list[].no:any list[].title:text"},
    {.name = "One.userBatchNos",
     .calledWhen = "a row of the lottery records unfolds its codes for the first time",
     .onRefusal = "the row stays empty; the tap after the next asks again",
     .params = "gid:any bid:any t:number pos:any",
     .answer = "list:list list[]:any nos:list nos[]:any"},
    {.name = "One.userBuyLog",
     .calledWhen = "the drawn tab of the lottery records, once an opening",
     .onRefusal = "the tab shows no rows until the records are opened again",
     .answer = "list:list list[].gid:any list[].bid:any list[].pos:any list[].title:text "
               "list[].sts:number list[].type_r:number list[].ex:list list[].ex[].t:number "
               "list[].ex[].v:any"},
    {.name = "One.userCurrentLog",
     .calledWhen = "the lottery records, at every opening",
     .onRefusal = "the tab shows no rows until the records are opened again",
     .answer = "list:list list[].gid:any list[].bid:any list[].pos:any list[].title:text "
               "list[].sts:number list[].no:text"},
    {.name = "Scratch.cacheChatFriends",
     .calledWhen = "friends asked for a scratch-card piece",
     .onRefusal = "the chat lines have gone out; no notice",
     .params = "puzzle_id:number mids:list"},
    {.name = "Scratch.collectAllReward",
     .calledWhen = "the scratch cards' big prize claimed with a full set of pieces",
     .onRefusal = "the pieces stay",
     .answer = "amount:number num:number "
               "puzzles:any " MEJA_SCRATCH_PIECES("puzzles.")},
    {.name = "Scratch.getReceiveRecord",
     .calledWhen = "each page of the scratch cards' piece record",
     .onRefusal = "the list loads no further page",
     .params = "page:number attach:number",
     .answer = "attach:number has:number list:list list[].diff:number list[].cdate:text "
               "list[].ctime:text list[].from_name:text list[].to_name:text list[].puzzle:list "
               "list[].puzzle[].num:number list[].puzzle[].icon:text"},
    {.name = "Scratch.getRewardRecord",
     .calledWhen = "each page of the scratch cards' prize record",
     .onRefusal = "the list loads no further page",
     .params = "page:number attach:number",
     .answer = "attach:number has:number list:list list[].get_type:number list[].cdate:text "
               "list[].ctime:text list[].name:text list[].icon:text"},
    {.name = "Scratch.index",
     .calledWhen = "the scratch cards opened",
     .onRefusal = "the card stays covered",
     .answer = MEJA_SCRATCH_PLAY("play") " act_time:text collect_all_reward:number reward:object "
                                         "reward.type:number reward.icon:text reward.name:text "
                                         "puzzles:any " MEJA_SCRATCH_PIECES("puzzles.")},
    {.name = "Scratch.randomFriends",
     .calledWhen = "the scratch cards' dialog that asks friends for a piece",
     .onRefusal = "no friend is proposed",
     .answer = "list:list list[].mid:number list[].nick:text list[].fbuid:text list[].sex:number"},
    {.name = "Scratch.recentFriends",
     .calledWhen = "the scratch cards' dialog that gives a piece, and each friend picked there",
     .onRefusal = "no friend is shown, and no piece can be given to a picked one",
     .params = "mids:list",
     .answer = "list:list list[].mid:number list[].nick:text list[].fbuid:text list[].sex:number "
               "list[].sent_times:number list[].send_limit:number"},
    {.name = "Scratch.scratchReward",
     .calledWhen = "a finger lifted from a ready scratch card",
     .onRefusal = "the card stays faded, with its preview",
     .answer = MEJA_SCRATCH_PRIZE " " MEJA_SCRATCH_PLAY("scratch")},
    {.name = "Scratch.sendPuzzle",
     .calledWhen = "a scratch-card piece given to a friend",
     .onRefusal = "the pieces stay as they were",
     .params = "puzzle_id:number tomid:number",
     .answer = MEJA_SCRATCH_PIECES("")},
    {.name = "Slot.fruitBegin",
     .calledWhen = "at each spin of the fruit slot beside a table",
     .params = "bet:number line:number",
     .answer = "money:number hit_icons:object hit_icons.*:any hit_lines:list hit_lines[]:any "
               "isfruit:any reward:number sum_rate:number"},
    {.name = "SportGuess.bet",
     .calledWhen = "the bet box's bet button",
     .onRefusal = "the bet box closes; code 50001 says that the match has started",
     .params = "id:any type:number money:number",
     .answer = "money:number team1_rate:any team2_rate:any attend_cnt:number reward_pool:number "
               "bet:list bet[].bet_type:number bet[].bet_rate:any bet[].money:number"},
    {.name = "SportGuess.getMoney",
     .calledWhen = "a bet record's collect or refund button",
     .onRefusal = "the button stays for another try",
     .params = "id:any type:number status:number",
     .answer = "money:number add:number red:number"},
    {.name = "SportGuess.index",
     .calledWhen = "sports guessing opened",
     .onRefusal = "no tab shows, and the list keeps waiting",
     .answer = "min:number tab:object tab.*:text title:object title.*:text default:any"},
    {.name = "SportGuess.logIndex",
     .calledWhen = "the bet records opened, once an opening or again after a bet",
     .onRefusal = "no tab shows until sports guessing is opened again",
     .answer = "tab:object tab.*:text default:any"},
    {.name = "SportGuess.logs",
     .calledWhen = "each page of a bet-record tab",
     .onRefusal = "the tab loads no further page in this opening",
     .params = "tab:any page:number attach:number",
     .answer = MEJA_PAGE " " MEJA_MATCH " list[].score1:any list[].score2:any "
                         "list[].bet_type:number list[].bet_area:text list[].bet_money:number "
                         "list[].bet_rate:any list[].status:number"},
    {.name = "SportGuess.match",
     .calledWhen = "a match opened from the list",
     .onRefusal = "the detail stays empty",
     .params = "id:any",
     .answer = "team1_rate:any team2_rate:any attend_cnt:number reward_pool:number "
               "delta_name:text bet:list bet[].type:number bet[].name:text bet[].delta:any "
               "bet[].bet_rate:any bet[].money:number"},
    {.name = "SportGuess.matches",
     .calledWhen = "each page of a match tab",
     .onRefusal = "the tab loads no further page in this opening",
     .params = "tab:any page:number attach:number",
     .answer = MEJA_PAGE " " MEJA_MATCH},
    {.name = "Store.giftSlot",
     .params = "reward:any",
     .answer = "list:list list[].id:number list[].mode_id:number list[].identifier:text "
               "list[].currency:text list[].price:number list[].num_real:number "
               "list[].num_origin:number"},
};

#undef MEJA_VIP
#undef MEJA_PAGE
#undef MEJA_MATCH
#undef MEJA_BANK
#undef MEJA_ROOM_ACTIVITY
#undef MEJA_RANKED

// Serves both levels of the notation: Fields cuts a list into entries at the spaces, and Matches
// cuts a path into parts at the dots. The parts are views of the characters behind `text`, with
// nothing copied, so they hold only as long as those characters do. For the table's strings that
// is the whole run; for a string built by a caller it ends with that string. Text that has nothing
// but marks in it gives an empty vector.
std::vector<std::string_view> Split(std::string_view text, char mark) {
  std::vector<std::string_view> parts;
  // Each single mark ends a part, so two marks in a row have an empty part between them: "a:text
  // b:text", with two spaces, comes out as "a:text", an empty part and "b:text".
  for (const auto part : std::views::split(text, mark)) {
    // Dropping the empty parts makes extra spaces harmless, which the spliced strings need:
    // MEJA_ROOM_ACTIVITY ends with a space, whatever follows it. The rule holds for paths as well,
    // so "list[]..id" gives the same two parts as "list[].id". A part is a range of iterators and
    // no string_view yet, so one is built in place from its two ends.
    if (!part.empty()) parts.emplace_back(part.begin(), part.end());
  }
  // The parts keep the order of the text. Matches depends on it, as it compares them place by
  // place, and through Fields it becomes the order of the entries.
  return parts;
}

// "*" stands for any one key.
bool Matches(std::string_view pattern, std::string_view path) {
  // Both sides are cut in the same way, and the "[]" of a list item stays with its key:
  // "reward.register[]" gives "reward" and "register[]". The two arguments are not
  // interchangeable, because the star works in the pattern alone: pattern "a.*" takes the path
  // "a.b", but pattern "a.b" does not take the path "a.*".
  const auto wanted = Split(pattern, '.');
  const auto got = Split(path, '.');
  // A pattern covers paths of its own depth, and nothing above or below. "player.bank" has two
  // parts and "player.bank.secret" three, so the one never stands for the other, and a row has to
  // list each level that the client reads. The test also guards the loop, which counts by the size
  // of `got` and uses the same index in `wanted`.
  if (wanted.size() != got.size()) return false;
  for (std::size_t at = 0; at < got.size(); ++at) {
    // A star takes a key but not the items of a list. "giftlist.*" matches "giftlist.5" and not
    // "giftlist.5[]", where "5[]" means what lies inside that key's list. The pattern
    // "login.heap.*.gifts[]" matches "login.heap.3.gifts[]": "3" meets the star, and the other
    // parts are equal as they stand.
    const bool isAnyKey = wanted[at] == "*" && !got[at].ends_with("[]");
    // Outside the wildcard the parts must be equal to the letter, with case and "[]" included, so
    // "list.id" does not match "list[].id". A star that met "5[]" also ends here, since "*" and
    // "5[]" differ as text. The first difference settles the answer.
    if (!isAnyKey && wanted[at] != got[at]) return false;
  }
  // Reached once each place has matched. Two sides without any parts also arrive here, as the loop
  // then has nothing to compare.
  return true;
}

}  // namespace

// Lends the table without copying it: the span points at the constant array, so it stays valid for
// the whole run and its rows cannot be changed through it. The rows come in the order of the
// table, with the calls of the start first. The length follows from the initializer, so a new row
// shows up here with no count to adjust.
std::span<const Method> Methods() { return kMethods; }

// Finds a row by its full name, such as the text of HttpApi::Login_Game, "User.login". Null means
// that no row has exactly this text; "user.login" gives null too, because of its small u. Sends
// and Reads take a reference to a row, so the null has to be dealt with before the pointer is
// followed into them.
const Method* Find(std::string_view method) {
  // The projection &Method::name hands each row's name to the comparison, so the text is compared
  // with names and not with whole rows. The search walks from the top, and it has to: the rows
  // stand by use and not by name, with "User.login" before "Store.goodsList", so a binary search
  // would miss some.
  const auto found = std::ranges::find(kMethods, method, &Method::name);
  // The end of the array is an address past the last row and must not be followed, hence the test
  // before `&*found`. The result is the address of the row in the table, not of a copy: the caller
  // has nothing to free, can keep it for the whole run, and gets the same address for the same
  // name each time.
  return found == std::end(kMethods) ? nullptr : &*found;
}

// Turns "sid:number device_main:text" into the pairs {"sid", "number"} and {"device_main",
// "text"}, in the order written and with repeats kept. It takes the bare string and not a row, so
// that it can read params and answers alike. The names and types are views of `list`, so the
// characters behind it must outlive the returned vector.
std::vector<Field> Fields(std::string_view list) {
  std::vector<Field> fields;
  // The vector that Split returns has no name, but as the range of the loop it lives until the
  // loop ends. The fields may outlast it, because its views point into `list` and not into the
  // vector.
  for (const std::string_view entry : Split(list, ' ')) {
    // The first colon divides the entry, and a later one stays in the type. If two literals meet
    // without a space, "a:number" and "b:text" become "a:numberb:text": the name is "a", the type
    // is "numberb:text", which IsType turns down, and no field "b" comes out at all.
    const std::size_t colon = entry.find(':');
    // For "money:number" the colon is at 5, so the name is the first five characters and the type
    // starts at 6. Without a colon, `colon` is npos: the name is then the whole entry, and the
    // test leaves the type empty. If the test were gone, npos + 1 would wrap round to 0, and the
    // whole entry would be passed off as its own type. An entry that ends in its colon gets an
    // empty type as well, since substr may start right at the end.
    fields.push_back({entry.substr(0, colon),
                      colon == entry.npos ? std::string_view{} : entry.substr(colon + 1)});
  }
  // No entry is refused on the way: one with an empty or unknown type is returned as it was
  // written. Whoever needs correct types has to put each through IsType.
  return fields;
}

bool Sends(const Method& method, std::string_view param) {
  // The vector gets a name because the next line compares two of its iterators. Calling Fields
  // once for the search and once for the end would compare iterators of two different vectors,
  // which has no defined result.
  const auto fields = Fields(method.params);
  // The projection looks at the name alone, so the answer is the same whatever type the entry
  // carries.
  return std::ranges::find(fields, param, &Field::name) != fields.end();
}

// Tells whether the client takes this path from the answer of the method. The word "code" counts
// for every row, even one that lists no answer, so no row needs an entry for it. That holds for
// the whole path only: "player.code" goes through the list like other paths.
bool Reads(const Method& method, std::string_view path) {
  // The client puts the answer's code there itself.
  if (path == "code") return true;
  // The path has to be in the notation of the table, with empty brackets for the items of a list.
  // For Store.goodsList, "goodslist[].id" is found, while "goodslist[0].id" is not, since
  // "goodslist[0]" and "goodslist[]" differ as text. A caller that walks a real answer must write
  // its indexes as "[]" first.
  return ListReads(method.answer, path);
}

// The same test for a bare list that belongs to no row, and without the exception for "code": here
// that path counts only if an entry of the list matches it. The order of the arguments matters to
// callers, since both are plain text and a swap would still build.
bool ListReads(std::string_view list, std::string_view path) {
  // Stops at the first entry that matches and keeps neither the entry nor its type. Entries can
  // overlap: "giftlist.multi_mode_ids" in Store.goodsList fits its own entry, a list, and also
  // "giftlist.*", an object, so a caller who wants the type has to go through Fields and weigh
  // both. A lone star reaches far: "*:number" in Base.freeMoneyRoom makes "7" count as read,
  // though not "7.x". The unnamed vector from Fields is fine here because the result is a bool and
  // no iterator into it.
  return std::ranges::any_of(Fields(list),
                             [path](const Field& field) { return Matches(field.name, path); });
}

// The words that may stand after the colon of an entry. They are compared whole and with case, so
// "Number", "number," and the empty type of an entry without a colon are turned down. A new type
// word has to be added here before entries that use it can pass.
bool IsType(std::string_view type) {
  // "any" is for a value that can come in more than one form. Monopoly.index gives it to
  // latticeCfg, which has entries both as a list, "latticeCfg[]", and as an object,
  // "latticeCfg.*". "number" makes no difference between whole numbers and fractions, so an entry
  // promises neither.
  return type == "number" || type == "text" || type == "list" || type == "object" || type == "any";
}

}  // namespace meja::HttpCatalog
