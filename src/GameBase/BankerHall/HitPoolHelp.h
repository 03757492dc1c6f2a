// The hit pool's page in the QiuQiu hall's rules dialog. It is made in the dialog the first time
// its tab shows, and asks for the figures again at every showing.
#pragma once

#include "GameBase/BankerHall/HitPool.h"

namespace meja {

class HitPoolHelpControl {
 public:
  explicit HitPoolHelpControl(PoolLine line) : line_(std::move(line)) {}

  bool IsCreated() const { return static_cast<bool>(panel_); }
  Node panel() const { return panel_; }
  // Makes the page under the root when there is none yet, then asks for the figures.
  void New(Node dialogRoot);
  void ActiveView(bool shown) const;
  void SetBigPotInfo(const PoolPage& page) const;
  // Forgets the page, which goes with the dialog's view, and stops listening.
  void Close();

 private:
  PoolLine line_;
  Node panel_;
  Scope listening_;
};

}  // namespace meja
