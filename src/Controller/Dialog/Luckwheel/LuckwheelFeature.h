// The lucky wheel's destination.
#pragma once

namespace meja {

void RegisterLuckwheel();

}  // namespace meja
