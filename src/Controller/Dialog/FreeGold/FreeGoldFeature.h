// The destinations of free gold and the rewards around it: the centre, the video offer, the play
// gift's delivery, the login gifts, the offers after a game and the room activity's button.
#pragma once

namespace meja {

void RegisterFreeGold();

}  // namespace meja
