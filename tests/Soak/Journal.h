// The steps of a run, on standard output. Each is written before it is taken, so that the last line
// is there however the process ends.
#pragma once

#include <fmt/core.h>

#include <cstdio>
#include <string_view>

#include "standin/Core/Server.h"

namespace meja::soak {

class Journal {
 public:
  // The server keeps the time, since it outlasts the clients.
  explicit Journal(const standin::Server& server) : server_(server) {}

  void Note(std::string_view step) const {
    constexpr std::size_t kLongestLine = 1'000;
    fmt::print("{:8.2f} {}\n", server_.time(), step.substr(0, kLongestLine));
    std::fflush(stdout);
  }

 private:
  const standin::Server& server_;
};

}  // namespace meja::soak
