// The activity centre's notice and mail tabs, given to the centre at start.
#pragma once

namespace meja {

void RegisterMail();

}  // namespace meja
