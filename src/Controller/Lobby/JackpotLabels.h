// Keeps the prize pools on the banker halls' buttons counting.
#pragma once

#include <cstdint>
#include <map>

#include "Common/GameType.h"
#include "Host/Scene/Node.h"

namespace meja {

class GoldPoolRepMsg;

class JackpotLabels {
 public:
  // Polls the server from now on. A label stays hidden until its pool is known.
  explicit JackpotLabels(const std::map<GameType, Node>& labels);

 private:
  struct Pool {
    Node label;
    int64_t shown = 8'000'000'000;
    Scope counting;
  };

  Task Poll();
  void OnPools(const GoldPoolRepMsg& answer);
  static Task Count(Pool* pool, int64_t target);

  std::map<GameType, Pool> pools_;
  double interval_ = 30;
  Scope life_;
};

}  // namespace meja
