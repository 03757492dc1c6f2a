// Lets the lobby and other features reach the bank.
#pragma once

namespace meja {

void RegisterBank();

}  // namespace meja
