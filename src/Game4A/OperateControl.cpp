#include "Game4A/OperateControl.h"

namespace meja::game4a {

OperateControl::OperateControl(TableCtrl& table, Node layer)
    : TableControl(table),
      layer_(layer),
      hosting_(*this, layer.Child("Hosting"), CLIENT_MSG4A_CANCLE_SYS_MANAGED,
               [this] { Reset(); }) {}

void OperateControl::SetControl(const OperaInfo&, bool) {}
void OperateControl::Reset() {}

}  // namespace meja::game4a
