// The prefabs as the build has compiled them, so that the first use of one need not parse it.
#pragma once

namespace meja {

// Offers the bytecode to every QML engine. Qt falls back on the source where it does not fit, as
// after an update of Qt.
void InstallBytecode();

}  // namespace meja
