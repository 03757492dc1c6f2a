// The rows of the room rewards, as read from the server's answers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace meja {

class Json;

struct RoomReward {
  enum class Kind { Welfare, Playbox, Task };

  bool IsComplete() const { return kind == Kind::Task ? count >= target : seconds <= 0; }
  // The `type` of its claim.
  std::string_view ClaimType() const;
  // These two are markup.
  std::string Name() const;
  std::string Prompt() const;
  std::string IconSprite() const;

  Kind kind = Kind::Task;
  double seconds = 0;  // The wait of a timed reward.

  int64_t taskId = 0;
  std::string title = {};
  std::string iconUrl = {};
  int64_t count = 0;
  int64_t target = 0;
};

// A task with nothing done yet.
RoomReward ReadRoomTask(const Json& task);
// The login reward, the play box, and each task once.
std::vector<RoomReward> ReadRoomRewards(const Json& answer);

}  // namespace meja
