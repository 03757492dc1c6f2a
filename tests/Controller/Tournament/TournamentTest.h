// A player in the lobby who has already had the season's summary, and the way into the hall.
#pragma once

#include "Common/Destinations/Lobby.h"
#include "Common/Functions.h"
#include "Host/Scene/Markup.h"
#include "Http/Data/GamePlayer.h"
#include "Support/OnlineTest.h"
#include "standin/Seasons.h"
#include "standin/Tables/TableScript.h"

namespace meja {

class TournamentTest : public OnlineTest {
 protected:
  // The seasoned player, rich and senior enough for every match.
  TournamentTest() { server.MakeSeasoned(); }

  static constexpr auto kAnimation = 0.5s;

  void SetUp() override {
    OnlineTest::SetUp();
    server.State<standin::Seasons>().summarized.insert(server.account().id);
    EnterLobby();
  }

  void OpenHall() {
    Navigate().Open(TournamentScreen{});
    Advance(kAnimation);
  }
  void TapAndWait(std::string_view path) {
    Tap(path);
    Advance(kAnimation);
  }
  void BackAndWait() {
    Back();
    Advance(kAnimation);
  }
  // Drags until one drag has ended at the list's end.
  void DragToEnd(std::string_view list) {
    for (int drags = 0; drags < 12; ++drags) {
      const double before = Widget(list).ScrollOffset().y;
      Drag(list, {0, 300});
      if (Widget(list).ScrollOffset().y < before + 200) break;
    }
    Frame();
  }
  int RowCount(std::string_view list) { return Widget(list).Get("count").Int(); }

  void ExpectLedgerGoldInLobby() {
    Advance(1s);
    if (IsShown("TournamentView")) TapAndWait("Top/BtnClose");
    Advance(1s);
    EXPECT_FALSE(IsShown("TournamentView"));
    EXPECT_EQ(Label("PlayerView/LbMoney"), numberFormat(server.gold()));
  }

  standin::TableScript& script = server.State<standin::TableScript>();
};

}  // namespace meja
