// The client program: the game in the desktop shell.
#include <vector>

#include "AppGame.h"
#include "Common/BranchConfig.h"
#include "Common/KeyCode.h"
#include "Features.h"
#include "Host/Runtime/Client.h"
#include "Host/Shell/Shell.h"

int main(int argc, char** argv) {
  using namespace meja;
  const auto start = [] {
    RegisterFeatures();
    Module<AppGame>().Launch();
  };
  std::vector<ProductChoice> products;
  for (const std::string_view id : BranchConfig::ProductIds()) {
    products.push_back({.id = id, .market = BranchConfig::MarketOf(id).country});
  }
  return RunShell(argc, argv, products,
                  {.start = start,
                   .pause = [] { Module<AppGame>().OnGamePause(); },
                   .resume = [] { Module<AppGame>().OnGameResume(); },
                   .back = [] { Module<AppGame>().OnKeyboard(KeyCode::Escape); },
                   .close = [] { return Module<AppGame>().OnCloseRequest(); },
                   .destroy = [] { Module<AppGame>().OnDestroy(); }});
}
