// A game's rules as one sheet, which a tap or the back key closes.
#pragma once

#include "Controller/Dialog.h"
#include "View/GameBase/RulesSheet.h"

namespace meja {

struct RulesRequest {
  std::string_view prefab;  // A RulesSheet.
};

class RulesBox : public Dialog<RulesSheet, RulesRequest> {
 private:
  std::string Prefab() const override { return std::string(request_.prefab); }
  void OnCreate() override;
};

}  // namespace meja
