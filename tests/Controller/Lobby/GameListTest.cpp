/*
 * Checks the lobby's game list: which games can be tapped, the layout of each product, locks,
 * paging, sorting, the panel of more games and the jackpots. A typical test enters a product, sets
 * the player or plays a game, then taps an entry and compares the game id in the room login that
 * the server received. A restart of the client shows what the cache keeps, such as the stored
 * order.
 */
#include "Common/Destinations/Games.h"
#include "Common/Functions.h"
#include "Common/PlayerCache.h"
#include "Controller/GameLoadingCtrl.h"
#include "Controller/Lobby/LobbyCtrl.h"
#include "Http/Data/GamePlayer.h"
#include "LobbyTest.h"
#include "Net/BroadcastType.h"

namespace meja {
namespace {

using enum GameType;

class LobbyGames : public LobbyTest {
 protected:
  double Offset() { return Widget("LobbyView/ScrollView").ScrollOffset().x; }
  void Turn(std::string_view arrow) {
    Tap(arrow);
    Advance(1s);
  }
  // The game that a tap asks for.
  int Enter(std::string_view button) {
    server.ForgetTraffic();
    Tap(button);
    // The overlay would cover the next tap, and entries take a tap again only after about a
    // second, hence both the close and the wait. No room login gives 0.
    Module<GameLoadingCtrl>().Close();
    Advance(1100ms);
    return RoomLogins() > 0 ? server.Last<LoginRoomReqMsg>().game_id() : 0;
  }
};

TEST_F(LobbyGames, OnlyAGameThatThisClientHasCanBeTapped) {
  EnterLobby();
  for (const int id : {3, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 21, 22}) {
    EXPECT_EQ(Widget(Format("Game_%s", id)).IsEnabled(), Games().HasGame(ToGameType(id))) << id;
  }
  EXPECT_EQ(Widget("Game_18").IsEnabled(), Navigate().Has<TournamentScreen>());
  Shot("lobby");
}

TEST_F(LobbyGames, EveryProductShowsItsLayoutAndEntersItsMainGame) {
  const struct {
    const char* id;
    const char* entry;
    int mainGame;
    bool hasStrip;
    bool hasTournament;
  } products[] = {
      {"6", "BtnQuickGame", 8, false, false},   {"8", "BtnQuickGame", 13, false, false},
      {"13", "GamePlayNow", 8, true, false},    {"14", "GamePlayNow", 15, true, false},
      {"15", "GamePlayNow", 9, false, true},    {"16", "GamePlayNow", 9, false, true},
      {"19", "BtnQuickGame", 12, false, false}, {"20", "BtnQuickGame", 15, false, false},
      {"17", "BtnQuickGame", 8, false, false},  {"10", "Game_14", 14, false, false}};
  for (const auto& product : products) {
    SCOPED_TRACE(product.id);
    RestartClient();
    server.ForgetTraffic();
    EnterProduct(product.id);
    // The player has seen Susun's first-play guide, which would take the first tap.
    Cache().SetValue("SusunGuide", "SusunGuide");
    Shot(Format("lobby-product-%s", product.id));
    EXPECT_EQ(IsShown("RankView"), product.hasStrip);
    EXPECT_EQ(server.Calls("Rank.wealth") > 0, product.hasStrip);
    EXPECT_EQ(IsShown("Tournament"), product.hasTournament);
    EXPECT_EQ(Enter(product.entry), product.mainGame);
  }
}

TEST_F(LobbyGames, ATapEntersAGameOnceButATournamentOpensItsHall) {
  EnterProduct();
  Tap("Game_18");
  Tap("Game_14");
  EXPECT_EQ(tournaments, 1);
  EXPECT_EQ(RoomLogins(), 0);
  Advance(1100ms);
  EXPECT_EQ(Enter("Game_14"), 14);
}

TEST_F(LobbyGames, SusunsGuideTakesTheFirstTap) {
  bool isDue = true;
  Navigate().Register<SusunGuideStep>(
      [&](const SusunGuideStep& step) { step.shown = std::exchange(isDue, false); });
  EnterProduct("19");
  EXPECT_EQ(Enter("Game_12"), 0);
  EXPECT_EQ(Enter("Game_12"), 12);
}

TEST_F(LobbyGames, ANewPlayerEarnsTheRoomListsAndTheLockedGames) {
  server.account().exp = 0;
  EnterProduct();
  // Exp 15 and level 2 lie one below the values set further down, so the room list and the two
  // games are still closed.
  Player().exp = 15;
  Player().level = 2;
  Play(GamePoker);
  EXPECT_FALSE(IsShown("TableSelect"));
  EXPECT_TRUE(IsShown("Game_3/LockIcon") && IsShown("Game_10/LockIcon"));
  EXPECT_FALSE(TryTap(Widget("Game_3")));
  Shot("lobby-locked");

  Player().exp = 16;
  Player().level = 3;
  Play(GamePoker);
  EXPECT_FALSE(IsShown("LockIcon"));
  EXPECT_EQ(Enter("Game_3"), 3);

  Player().exp = 0;
  Play(GamePoker);
  EXPECT_TRUE(IsShown("Game_14/TableSelect"));
}

TEST_F(LobbyGames, PagesTurnByArrowAndSwipeAndFollowTheLastGame) {
  EnterProduct();
  EXPECT_FALSE(IsShown("BtnLeft"));
  Turn("BtnRight");
  // A page is 492 wide, so the three pages lie at 0, 492 and 984.
  EXPECT_EQ(Offset(), 492);
  Shot("lobby-page-2");
  Drag("LobbyView/ScrollView", {-80, 0});
  EXPECT_EQ(Offset(), 984);
  EXPECT_FALSE(IsShown("BtnRight"));
  Shot("lobby-page-3");
  Drag("LobbyView/ScrollView", {80, 0});
  // The drag of 80 has turned a page back to 492; 18 is too short and the list returns to where it
  // was.
  Drag("LobbyView/ScrollView", {18, 0});
  EXPECT_EQ(Offset(), 492);

  Play(GameSlotMachines);
  // The tap finds Game_22 without any turning, as the list has followed the last game to the third
  // page; one turn left gives 492.
  EXPECT_EQ(Enter("Game_22"), 22);
  Turn("BtnLeft");
  EXPECT_EQ(Offset(), 492);
}

TEST_F(LobbyGames, APlainListScrollsToTheLastGame) {
  EnterProduct("6");
  Play(GameSakongH);
  EXPECT_EQ(Enter("Game_17"), 17);
}

TEST_F(LobbyGames, ASortingProductKeepsTheLastGamesInFront) {
  EnterProduct("16");
  Turn("BtnRight");
  Play(GameRemi);
  Play(GamePokerSng);
  EXPECT_EQ(Offset(), 0);
  EXPECT_TRUE(Cache().GetValue("gameSort").starts_with("18/13/9/21/8/"));

  RestartClient();
  EnterProduct("16");
  // Places fill column by column: 18 on top, 13 below it, then 9 at the top of the next column,
  // 246 further right.
  EXPECT_EQ(Widget("Game_18").LocalPosition(), (Vec2{97, 103}));
  EXPECT_EQ(Widget("Game_13").LocalPosition(), (Vec2{97, -100}));
  EXPECT_EQ(Widget("Game_9").LocalPosition(), (Vec2{343, 103}));
}

TEST(GameOrder, AStoredOrderOfOtherGamesIsIgnored) {
  const GameOrder current{Game99, GameGaple, GamePoker};
  // The empty part is skipped, and the rest are the same three games, so the stored order is
  // taken: 14, 8, 9.
  EXPECT_EQ(RestoredOrder(current, "14//8/9/"), (GameOrder{GamePoker, Game99, GameGaple}));
  // In turn: nothing stored, a game missing, one too many, an unknown one in place of 14, a
  // repeated one, and a part that is no number. Each leaves the current order as it is.
  for (const char* stored : {"", "9/8/", "9/8/14/3/", "9/8/99/", "9/9/8/", "9/x/8/"}) {
    EXPECT_EQ(RestoredOrder(current, stored), current) << stored;
  }
}

TEST_F(LobbyGames, MoreGamesCloseByMaskOrBackKeyAndOutlastARoomList) {
  EnterProduct("20");
  Turn("LobbyView/BtnMore");
  Shot("lobby-more-games");
  // The room list opens over the panel, and the first back closes only the list: Game_11 can still
  // be tapped.
  Turn("Game_9/TableSelect");
  Back();
  Advance(1s);
  EXPECT_EQ(Enter("Game_11"), 11);
  Back();
  Advance(1s);
  EXPECT_FALSE(IsShown("MoreGames") || IsShown("AppExitView"));

  Turn("LobbyView/BtnMore");
  server.Broadcast(MsgType::Broadcast, {{"msg", "The mask covers the marquee too."}});
  Advance(1s);
  ASSERT_TRUE(IsShown("MarqueeBar"));
  TapAt(Widget("MarqueeBar").Position());
  Advance(1s);
  EXPECT_FALSE(IsShown("MoreGames"));
}

TEST_F(LobbyGames, JackpotsCountOnAtTheServersPace) {
  server.Silence(GameServerCmd::Get_GoldPool_Req);
  EnterProduct("19");
  EXPECT_FALSE(IsShown("LbPool"));
  GoldPoolRepMsg pools;
  pools.set_next_tm(10);
  for (const int id : {10, 8}) {
    GoldPoolInfo& pool = *pools.add_pool_info();
    pool.set_game_id(id);
    pool.set_pool_money(8'310'000'000);
  }
  server.Push(GameServerCmd::GoldPool_Res, pools);
  Frame();
  // The count starts near 8,000,000,000, not at the pushed 8,310,000,000; it is past 8,100,000,000
  // after 15 s and at the full sum by 40 s.
  EXPECT_TRUE(Label("Game_10/LbPool").starts_with(Figures("8,000,0").substr(0, 6)));
  // Game_17 was sent no pool; Game_8 was sent one and still shows none.
  EXPECT_FALSE(IsShown("Game_17/LbPool") || IsShown("Game_8/LbPool"));
  Advance(15s);
  EXPECT_TRUE(Label("Game_10/LbPool").starts_with(Figures("8,1")));
  EXPECT_EQ(server.Count(GameServerCmd::Get_GoldPool_Req), 1);
  Advance(25s);
  EXPECT_EQ(Label("Game_10/LbPool"), Figures("8,310,000,000"));
  EXPECT_EQ(server.Count(GameServerCmd::Get_GoldPool_Req), 3);
}

}  // namespace
}  // namespace meja
