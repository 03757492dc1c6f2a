// Sprite names. assets/atlas/<atlas>.json maps each name to a layer, to a list of layers (bottom
// first), or to another name. View/Kit/Sprite.qml draws them. A layer is one of:
//   {"emoji": "🎁"}
//   {"icon": "chat", "color": "#ffd966"}       a glyph of the Material icon font
//   {"svg": "crown"}                           assets/svg/crown.svg
//   {"text": "Fold", "color": "#ffffff", "outline": "#000000"}   a text key, as large as fits
//   {"plate": "#d64550", "to": "#802030", "border": "#ffd966", "radius": 0.5}
//       "to" ends a gradient; the radius is a share of the short side
//   {"drawing": "Tile", "first": 6, ...}
//       a file of View/Kit/ with its properties; also Pips (count), Suit (suit), Rays and Sparkle
//       (color); or a path below View/ such as "Game99/Pot", which stands above the other layers
// Any layer may add "scale", "width", "height", "dx" and "dy" (shares of the sprite's size, y
// down), "rotation" and "opacity".
//
// A name may be a pattern: "vip_{n}" takes any digits, "vip_{n:1-9}" a range, "tag_{n:text}"
// anything. "{n}" in the layers is replaced by what matched. Plain names are tried first, then the
// patterns in the order of the file.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Host/Runtime/Json.h"

namespace meja {

class Atlases {
 public:
  // `{"layers": [...]}` from the atlas, or else from "common". Absent when neither has the name.
  Json Find(std::string_view atlas, std::string_view name);

  // Sets an atlas's content in place of its file.
  void Define(std::string_view atlas, Json entries);

 private:
  const Json& Entries(std::string_view atlas);

  std::map<std::string, Json, std::less<>> atlases_;
};

}  // namespace meja
