// The destinations of the friends dialog, its friend requests, its chat and the friend picker.
#pragma once

namespace meja {

void RegisterFriends();

}  // namespace meja
