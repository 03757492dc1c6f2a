// The friends dialog's tabs and panel for requests, gifts, the share and new friends.
#pragma once

namespace meja {

void RegisterFriendParts();

}  // namespace meja
