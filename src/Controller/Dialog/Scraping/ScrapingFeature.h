// Registers the scratch cards with Navigator.
#pragma once

namespace meja {

void RegisterScraping();

}  // namespace meja
