// The client program: the game in the desktop shell.
#include "AppGame.h"
#include "Common/KeyCode.h"
#include "Controller/Lobby/GameList.h"
#include "Features.h"
#include "Host/Runtime/Client.h"
#include "Host/Shell/Shell.h"

int main(int argc, char** argv) {
  using namespace meja;
  const auto start = [] {
    // Features are registered first, so that they are in place when the game launches.
    RegisterFeatures();
    Module<AppGame>().Launch();
  };
  // Each callback looks AppGame up when it is called, not while this list is built. close alone
  // returns a value, the game's answer to the request to close.
  return RunShell(argc, argv, ProductChoices(),
                  {.start = start,
                   .pause = [] { Module<AppGame>().OnGamePause(); },
                   .resume = [] { Module<AppGame>().OnGameResume(); },
                   .back = [] { Module<AppGame>().OnKeyboard(KeyCode::Escape); },
                   .close = [] { return Module<AppGame>().OnCloseRequest(); },
                   .destroy = [] { Module<AppGame>().OnDestroy(); }});
}
