// A system message or a player's horn, and the line that shows it.
#pragma once

#include <cstdint>
#include <string>

namespace meja {

class Json;

// The three labels, as markup in which whatever a player wrote is escaped.
struct BroadcastLine {
  std::string type;
  std::string name;  // Empty for none.
  std::string content;
  int64_t senderId = 0;
};

struct MarqueeMessage {
  static constexpr double kUsualSpeed = 12;

  static MarqueeMessage FromSystem(const Json& record);
  static MarqueeMessage FromHorn(const Json& record);

  BroadcastLine line;
  bool isHorn = false;
  std::string url;  // What a tap opens: the name of a screen, or a web address.
  double delay = 0;
  double speed = kUsualSpeed;  // The seconds that the text takes to cross the bar.
};

}  // namespace meja
