/*
 * Gathers the program's features in two lists: RegisterFeatures runs the registration of each
 * dialog, lobby part and game, and CommandTables hands out the tables of socket commands. The
 * lists are written by hand and nothing here ties one to the other. A game with messages of its
 * own therefore needs an entry in both, as game4a has with RegisterGame4A and WireCommands.
 */
#include "Features.h"

#include "Controller/BoxDestinations.h"
#include "Controller/Dialog/Activity/ActivityFeature.h"
#include "Controller/Dialog/Activity/MailFeature.h"
#include "Controller/Dialog/Bank/BankFeature.h"
#include "Controller/Dialog/FreeGold/FreeGoldFeature.h"
#include "Controller/Dialog/Friends/FriendPartsFeature.h"
#include "Controller/Dialog/Friends/FriendsFeature.h"
#include "Controller/Dialog/Gifts/GiftsFeature.h"
#include "Controller/Dialog/Lottery/LotteryFeature.h"
#include "Controller/Dialog/Luckwheel/LuckwheelFeature.h"
#include "Controller/Dialog/Monopoly/MonopolyFeature.h"
#include "Controller/Dialog/Offers/OffersFeature.h"
#include "Controller/Dialog/Profile/ProfileFeature.h"
#include "Controller/Dialog/Promotions/PromotionsFeature.h"
#include "Controller/Dialog/Quiz/QuizFeature.h"
#include "Controller/Dialog/Rank/RankFeature.h"
#include "Controller/Dialog/Scraping/ScrapingFeature.h"
#include "Controller/Dialog/Settings/SettingsFeature.h"
#include "Controller/Dialog/Store/StoreFeature.h"
#include "Controller/Dialog/Vip/VipFeature.h"
#include "Controller/Lobby/LobbyCtrl.h"
#include "Controller/LoginCtrl.h"
#include "Controller/MiniSlot/MiniSlotFeature.h"
#include "Controller/Tournament/TournamentFeature.h"
#include "Game4A/Game4ACommands.h"
#include "Game4A/Game4ACtrl.h"
#include "Game99/Game99Ctrl.h"
#include "Game99/Game99Rules.h"
#include "Game99H/Game99HCommands.h"
#include "Game99H/Game99HCtrl.h"
#include "GameGaple/GameGapleCtrl.h"
#include "GameGaple/GapleCommands.h"
#include "GameHilo/GameHiloCtrl.h"
#include "GameHiloH/GameHiloHCtrl.h"
#include "GamePoker/GamePokerCtrl.h"
#include "GamePoker/GamePokerRules.h"
#include "GameRemi/GameRemiCtrl.h"
#include "GameRemi/RemiCommands.h"
#include "GameSakongH/GameSakongHCommands.h"
#include "GameSakongH/GameSakongHCtrl.h"
#include "GameSamgong/GameSamgongCtrl.h"
#include "GameSamgong/SamgongCommands.h"
#include "GameSlotMachines/GameSlotMachinesCtrl.h"
#include "GameSlotMachines/SlotCommands.h"
#include "GameSlotMachines/SlotJackpotRewardCtrl.h"
#include "GameSusun/GameSusunCtrl.h"
#include "GameSusun/SusunCommands.h"
#include "Net/CommandCatalog.h"

namespace meja {

// The calls run one after another in the order written. A feature whose line is left out still
// compiles, and nothing here reports that it was not registered.
void RegisterFeatures() {
  // One call a line.
  RegisterBoxes();
  RegisterActivity();
  RegisterMail();
  RegisterBank();
  RegisterFreeGold();
  RegisterFriendParts();
  RegisterFriends();
  RegisterGifts();
  RegisterLottery();
  RegisterLuckwheel();
  RegisterVip();
  RegisterLobby();
  RegisterMonopoly();
  RegisterProfile();
  RegisterPromotions();
  RegisterRank();
  RegisterScraping();
  RegisterQuiz();
  RegisterLogin();
  RegisterMiniSlot();
  RegisterOffers();
  RegisterSettings();
  RegisterStore();
  RegisterTournaments();
  game99::RegisterGame99();
  poker::RegisterGamePoker();
  game99h::RegisterGame99H();
  sakongh::RegisterGameSakongH();
  // The two hilo games register separately, but CommandTables has a single dice entry,
  // DiceCommands.
  dice::RegisterGameHilo();
  dice::RegisterGameHiloH();
  gaple::RegisterGameGaple();
  remi::RegisterGameRemi();
  susun::RegisterGameSusun();
  samgong::RegisterGameSamgong();
  // This obtains the Game4ACtrl module, whose constructor begins to listen for room entry, so it
  // has to run before a player can enter that table.
  game4a::RegisterGame4A();
  slot::RegisterGameSlotMachines();
  slot::RegisterRoomDialogs();
}

// The array is static, so the returned span stays valid after the call and each call views the
// same pointers. It holds addresses of what the functions return, so each of them must return a
// reference to a table that lives as long as the program, as game4a::WireCommands does with its
// constant.
std::span<const CommandTable* const> CommandTables() {
  // One table a line.
  // clang-format off
  static const CommandTable* const kTables[] = {
      &LobbyCommands(),
      &RoomCommands(),
      &DiceCommands(),
      &game99::WireCommands(),
      &poker::WireCommands(),
      &game99h::WireCommands(),
      &sakongh::WireCommands(),
      &gaple::WireCommands(),
      &remi::WireCommands(),
      &susun::WireCommands(),
      &samgong::WireCommands(),
      &game4a::WireCommands(),
      &slot::WireCommands(),
  };
  // clang-format on
  return kTables;
}

}  // namespace meja
