// The asset names of every sound effect and piece of music.
#pragma once

#include <string_view>

namespace meja::SoundName {

// Every constant is a view of a string literal, so it needs no allocation and stays valid for the
// whole run, and `inline` gives the files that include it one shared definition. Code passes the
// constant where an asset name is wanted, as BaseCtrl::AddClick does with Touch, so a misspelt
// constant stops the build, while a misspelt string inside the quotes does not. The "4k_" that
// begins some assets becomes a closing `4K` here, because a C++ identifier cannot start with a
// digit.
inline constexpr std::string_view AccountLose4K = "4k_account_lose.snd";
inline constexpr std::string_view AccountWin4K = "4k_account_win.snd";
// Here the two names have little in common: the code says `Betstart`, the asset is
// "didi_start.snd". Look an asset up by its quoted string, not by the constant; Dealerhand, which
// is "dong_dong.snd", is another such pair.
inline constexpr std::string_view Betstart = "didi_start.snd";
inline constexpr std::string_view Call = "call.snd";
inline constexpr std::string_view CallCards4K = "4k_call_cards.snd";
inline constexpr std::string_view Chipmove = "chipmove.snd";
inline constexpr std::string_view ChipsAnte = "chips_ante.snd";
inline constexpr std::string_view ChipsBet = "chips_bet.snd";
inline constexpr std::string_view ChipsFly = "chips_fly.snd";
inline constexpr std::string_view Countdown = "countdown.snd";
// An asset of its own, not a second play of Countdown. SamCountdown names a third one.
inline constexpr std::string_view Countdown2 = "countdown2.snd";
inline constexpr std::string_view Dealerhand = "dong_dong.snd";
inline constexpr std::string_view Diceopen = "diceopen.snd";
inline constexpr std::string_view Diceshake = "diceshake.snd";
inline constexpr std::string_view Game = "game.snd";
inline constexpr std::string_view GameRound = "game_round.snd";
inline constexpr std::string_view GameUrge = "game_urge.snd";
inline constexpr std::string_view Gamestart = "game_start.snd";
inline constexpr std::string_view GapleCard = "gaple_card.snd";
inline constexpr std::string_view Getgold = "get_gold.snd";
inline constexpr std::string_view Gold = "gold.snd";
inline constexpr std::string_view KaiPai4K = "4k_kai_pai.snd";
inline constexpr std::string_view Lobby = "lobby.snd";
// One of four assets named for a loss: AccountLose4K, RstLose4K and SusunLost have their own, so
// putting one constant in place of another asks for a different file.
inline constexpr std::string_view Loss = "lose.snd";
inline constexpr std::string_view PokerCheck = "poker_check.snd";
inline constexpr std::string_view PokerDeal = "poker_deal.snd";
inline constexpr std::string_view PokerGiveup = "poker_giveup.snd";
inline constexpr std::string_view PokerOpen = "poker_open.snd";
inline constexpr std::string_view PropBomb = "prop_bomb.snd";
// An asset name cannot be built from the constant's name: `PropChess` asks for "prop_beer.snd",
// PropPigment for "prop_pail.snd" and PropRose for "prop_flower.snd", while PropEgg does match
// "prop_egg.snd".
inline constexpr std::string_view PropChess = "prop_beer.snd";
inline constexpr std::string_view PropEgg = "prop_egg.snd";
inline constexpr std::string_view PropKiss = "prop_kiss.snd";
inline constexpr std::string_view PropPigment = "prop_pail.snd";
inline constexpr std::string_view PropRose = "prop_flower.snd";
inline constexpr std::string_view PropTomato = "prop_tomato.snd";
inline constexpr std::string_view RstLose4K = "4k_result_lose.snd";
// The `Rst` of RstLose4K and RstWin4K appears as "result" in their assets, but this asset is plain
// "4k_money.snd".
inline constexpr std::string_view RstMoney4K = "4k_money.snd";
inline constexpr std::string_view RstWin4K = "4k_result_win.snd";
inline constexpr std::string_view SamCountdown = "sam_countdown.snd";
inline constexpr std::string_view SamSpecialcard = "sam_specialcard.snd";
inline constexpr std::string_view ShowCards4K = "4k_show_cards.snd";
inline constexpr std::string_view SlotBgm = "slot_bgm.snd";
inline constexpr std::string_view SlotBigWin = "slot_bigwin.snd";
inline constexpr std::string_view SlotClick = "slot_click.snd";
inline constexpr std::string_view SlotFreeGold = "slot_freegold.snd";
inline constexpr std::string_view SlotFreeStart = "slot_freestart.snd";
inline constexpr std::string_view SlotHotRoll = "slot_hotroll.snd";
inline constexpr std::string_view SlotMove = "slot_move.snd";
inline constexpr std::string_view SlotNumChange = "slot_numchange.snd";
inline constexpr std::string_view SlotStart = "slot_start.snd";
inline constexpr std::string_view SlotStop = "slot_stop.snd";
inline constexpr std::string_view SlotStop2 = "slot_stop2.snd";
inline constexpr std::string_view SpecialCard4K = "4k_special_win.snd";
inline constexpr std::string_view SusunAllShot = "susun_allshot.snd";
inline constexpr std::string_view SusunBust = "susun_bust.snd";
inline constexpr std::string_view SusunCompareStart = "susun_compare_start.snd";
inline constexpr std::string_view SusunDealCard = "susun_deal_card.snd";
// The nine hand effects stand in alphabetical order, not in the order of the hands' strength, so a
// place in this list says nothing about rank.
inline constexpr std::string_view SusunEffectFlush = "susun_effect_flush.snd";
inline constexpr std::string_view SusunEffectFourkind = "susun_effect_fourkind.snd";
inline constexpr std::string_view SusunEffectFullhouse = "susun_effect_fullhouse.snd";
inline constexpr std::string_view SusunEffectHighcard = "susun_effect_highcard.snd";
inline constexpr std::string_view SusunEffectPair = "susun_effect_pair.snd";
inline constexpr std::string_view SusunEffectStraight = "susun_effect_straight.snd";
inline constexpr std::string_view SusunEffectStraightflush = "susun_effect_straightflush.snd";
inline constexpr std::string_view SusunEffectThreekind = "susun_effect_threekind.snd";
inline constexpr std::string_view SusunEffectTwopari = "susun_effect_twopair.snd";
inline constexpr std::string_view SusunGameStart = "susun_game_start.snd";
inline constexpr std::string_view SusunLost = "susun_lost.snd";
inline constexpr std::string_view SusunShot = "susun_shot.snd";
inline constexpr std::string_view SusunSpecialCard = "susun_special_card.snd";
inline constexpr std::string_view SusunSwapCard = "susun_swap_card.snd";
inline constexpr std::string_view SusunWin = "susun_win.snd";
inline constexpr std::string_view ThrowPoker4K = "4k_throw_poker.snd";
// BaseCtrl::AddClick plays this before it runs a button's handler, so a handler wired that way
// that played it too would ask for it twice.
inline constexpr std::string_view Touch = "touch.snd";
inline constexpr std::string_view Win = "win.snd";
inline constexpr std::string_view Window = "window.snd";

}  // namespace meja::SoundName
