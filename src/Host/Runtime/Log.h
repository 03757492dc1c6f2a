// Where log lines go: standard error, unless a test listens.
#pragma once

#include <functional>
#include <string_view>

namespace meja {

class Log {
 public:
  enum class Level {
    Debug,
    Error,  // The world misbehaved: a bad frame, an unwritable file.
    Fault,  // Our own code or prefabs are wrong. Play goes on, but a test fails.
  };
  using Sink = std::function<void(Level, std::string_view)>;

  void SetSink(Sink sink) { sink_ = std::move(sink); }
  void Write(Level level, std::string_view line) const;

 private:
  Sink sink_;
};

// These also work without a client, as in the stand-in.
void LogDebug(std::string_view line);
void LogError(std::string_view line);
void LogFault(std::string_view line);

}  // namespace meja
