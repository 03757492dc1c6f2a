// The end of a test program. Qt's pools (the painter's among them) start detached threads, and the
// application's end waits for their work but not for the system to remove them, so a few may still
// be on their way out for some milliseconds after it. A thread that is still running by the time
// the leak check runs at exit is a fault of the program.
#pragma once

#include <string>
#include <vector>

namespace meja {

// The names of the process's threads other than the calling one, in no particular order.
std::vector<std::string> OtherThreads();

// Waits until the calling thread is the only one, for at most `seconds`. Gives the names of the
// threads still there after that: empty when the process ends alone.
std::vector<std::string> AwaitLastThread(double seconds);

}  // namespace meja
