// Private to the shell: reaching the display, and choosing how to draw on it.
#pragma once

#include <memory>

class QGuiApplication;

namespace meja {

// Without a display it says so and ends the process with code 1. `argc` must outlive the result.
std::unique_ptr<QGuiApplication> OpenDisplay(int& argc, char** argv);

// Picks Qt Quick's software renderer where there is no GPU, unless QT_QUICK_BACKEND chooses.
void ChooseRenderer();

}  // namespace meja
