// Points, sizes and colours on the stage.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace meja {

struct Vec2 {
  double x = 0;
  double y = 0;

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

inline constexpr Vec2 kStageSize{1280, 720};

// The unit vector that points up, turned anticlockwise by the angle: where a card of a fan stands.
inline Vec2 UpTurnedBy(double degrees) {
  const double radians = degrees * std::numbers::pi / 180;
  return {-std::sin(radians), std::cos(radians)};
}

// Each channel runs from 0 to 1.
struct Color {
  double r = 1;
  double g = 1;
  double b = 1;
  double a = 1;

  static constexpr Color Hex(uint32_t rgb) {
    return {(rgb >> 16 & 0xff) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0};
  }
  friend constexpr bool operator==(Color, Color) = default;
};

}  // namespace meja
