// Opens players' profiles and the customer service.
#pragma once

namespace meja {

void RegisterProfile();

}  // namespace meja
