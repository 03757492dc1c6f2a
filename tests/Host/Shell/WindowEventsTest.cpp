/*
 * Plays window events against a watcher and checks which ones reach the game. They pass only after
 * OnGameInited(), and an open sheet takes the Escape key first.
 */
#include "Host/Shell/WindowEvents.h"

#include "Host/Sdk/Desktop/Sheet.h"
#include "Support/ClientTest.h"
#include "Support/FakePlatform.h"
#include "Support/RealWindow.h"

namespace meja {
namespace {

using WindowEvents = ClientTest;

TEST_F(WindowEvents, ReachTheGameOnceItRunsAndNoSheetCoversIt) {
  std::string heard;
  const auto watcher = WatchWindow({.pause = [&] { heard += "pause "; },
                                    .resume = [&] { heard += "resume "; },
                                    .back = [&] { heard += "back "; }});
  StrikeEscape();
  SetMinimised(true);
  platform().app.OnGameInited();
  // The game runs by now, but it never heard the pause, so it hears no resume either.
  SetMinimised(false);
  EXPECT_EQ(heard, "");

  SetMinimised(true);
  SetMinimised(false);
  Scope scope;
  Module<Sheet>().Inform("Title", "Message", {scope, [&] { heard += "sheet "; }});
  // The first Escape closes the sheet and the second goes back in the game.
  StrikeEscape();
  StrikeEscape();
  EXPECT_EQ(heard, "pause resume sheet back ");
}

TEST_F(WindowEvents, LetTheGameKeepTheWindowOpenWhenItIsAskedToClose) {
  int asked = 0;
  bool mayClose = false;
  const auto watcher = WatchWindow({.close = [&] {
    ++asked;
    // The game's answer decides: RequestClose() returns it, and the game is asked anew each time.
    return mayClose;
  }});
  platform().app.OnGameInited();
  EXPECT_FALSE(RequestClose());
  mayClose = true;
  EXPECT_TRUE(RequestClose());
  EXPECT_EQ(asked, 2);
}

}  // namespace
}  // namespace meja
