// Lets the lobby and the store reach the VIP centre and the level notice.
#pragma once

namespace meja {

void RegisterVip();

}  // namespace meja
