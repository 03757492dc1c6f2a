// The client's command line, and the settings that it leads to.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Host/Io/AppConst.h"

namespace meja {

// A product that `--product` may name: a row of the game's product table.
struct ProductChoice {
  std::string_view id;
  std::string_view market;
  std::string games = {};  // Its lobby's, by name in its order.
};

struct Options {
  bool help = false;
  AppConst settings;
  std::string error;  // One line that names what is wrong; empty on success.
};

// The text of --help, with the products.
std::string Usage(std::span<const ProductChoice> products);

// The arguments come without the program's name. A settings file may name a product outside the
// list, which the game then reads as one without features; the command line may not.
Options ReadOptions(const std::vector<std::string>& arguments,
                    std::span<const ProductChoice> products);

}  // namespace meja
