/*
 * Reads the process's threads from /proc and polls until none but the caller is left or time runs
 * out.
 */
#include "Support/LastThread.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace meja {
namespace {

constexpr auto kPoll = std::chrono::microseconds(200);

}  // namespace

std::vector<std::string> OtherThreads() {
  // The kernel's thread id, since that is what names the entries in /proc/self/task.
  const std::string self = std::to_string(gettid());
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    if (task.path().filename() == self) continue;
    std::string name;
    // A thread that ends meanwhile leaves no name, and is gone.
    if (std::ifstream comm(task.path() / "comm"); std::getline(comm, name)) {
      names.push_back(std::move(name));
    }
  }
  return names;
}

std::vector<std::string> AwaitLastThread(double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  std::vector<std::string> others = OtherThreads();
  // The list is read once before the clock is checked, so zero seconds still gives a true answer.
  while (!others.empty() && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(kPoll);
    others = OtherThreads();
  }
  return others;
}

}  // namespace meja
