// The desktop application around the game: options, window, frames and the end.
#pragma once

#include <functional>
#include <span>

#include "Host/Shell/Options.h"

namespace meja {

// How the shell calls the game. All but `start` wait for App::OnGameInited.
struct ShellHooks {
  std::function<void()> start;
  std::function<void()> pause;
  std::function<void()> resume;
  std::function<void()> back;  // Escape was released. The game hears of no other key.
  // The window is asked to close. False keeps it open: the game asks first, and quits itself.
  std::function<bool()> close;
  std::function<void()> destroy;
};

// Gives the exit code: 2 for bad options or settings, 1 without a display.
int RunShell(int argc, char** argv, std::span<const ProductChoice> products,
             const ShellHooks& hooks);

}  // namespace meja
