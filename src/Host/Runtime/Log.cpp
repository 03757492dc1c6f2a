/*
 * Sends each line to the current client's Log, or to a temporary one, which has no sink and so
 * prints to standard error.
 */
#include "Host/Runtime/Log.h"

#include <cstdio>

#include "Host/Runtime/Client.h"

namespace meja {
namespace {

void WriteLine(Log::Level level, std::string_view line) {
  if (Client::Exists()) return Module<Log>().Write(level, line);
  Log().Write(level, line);
}

}  // namespace

void Log::Write(Level level, std::string_view line) const {
  if (sink_) return sink_(level, line);
  const char* prefix = level == Level::Debug ? "" : level == Level::Error ? "error: " : "fault: ";
  // The length is passed along because a string_view need not end in a zero.
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

void LogDebug(std::string_view line) { WriteLine(Log::Level::Debug, line); }
void LogError(std::string_view line) { WriteLine(Log::Level::Error, line); }
void LogFault(std::string_view line) { WriteLine(Log::Level::Fault, line); }

}  // namespace meja
