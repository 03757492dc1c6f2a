#include "GameBase/RulesBox.h"

namespace meja {

void RulesBox::OnCreate() {
  for (const Node& area : {view_.pokerDesc, view_.mask}) AddClick(area, [this] { Dismiss(); });
}

}  // namespace meja
