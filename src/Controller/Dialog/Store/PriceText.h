// The price of goods, as markup that is safe to show.
#pragma once

#include <string>

#include "Http/Data/StoreGoods.h"

namespace meja {

// How the goods list's own price is written. A price that the short form would cut shows in full.
enum class PriceForm {
  CurrencySpaceFull,   // IDR 12,000
  CurrencySpaceShort,  // IDR 12K
  CurrencyShort,       // IDR12K
  CurrencyPlain,       // IDR12000
  ShortCurrency,       // 12KIDR
  ShortSpaceCurrency,  // 12K IDR
  FullSpaceCurrency,   // 12,000 IDR
};

std::string ListPrice(const StoreGoods& goods, PriceForm form);
// The app store's local price where it has one, else the list price in the fallback form.
std::string PriceText(const StoreGoods& goods, PriceForm fallback);

}  // namespace meja
