/*
 * Writes a price as markup, either from the goods list in a chosen form or from the app store's
 * own local text. The local price is tried only for native pay modes, and the list price stands in
 * when there is none.
 */
#include "Controller/Dialog/Store/PriceText.h"

#include "Common/Functions.h"
#include "Common/Paymode.h"
#include "Host/Runtime/Client.h"
#include "Host/Scene/Markup.h"
#include "Host/Sdk/Billing.h"

namespace meja {

std::string ListPrice(const StoreGoods& goods, PriceForm form) {
  const std::string currency = EscapeMarkup(goods.currency);
  switch (form) {
    case PriceForm::CurrencySpaceFull:
      return currency + " " + numberFormat(goods.price);
    case PriceForm::CurrencySpaceShort:
      return currency + " " + numberExact(goods.price);
    case PriceForm::CurrencyShort:
      return currency + numberExact(goods.price);
    case PriceForm::CurrencyPlain:
      return currency + TextValue(goods.price).text;
    case PriceForm::ShortCurrency:
      return numberExact(goods.price) + currency;
    case PriceForm::ShortSpaceCurrency:
      return numberExact(goods.price) + " " + currency;
    case PriceForm::FullSpaceCurrency:
      // Leaves the switch for the return below it, which gives the function a result on every
      // path.
      break;
  }
  return numberFormat(goods.price) + " " + currency;
}

std::string PriceText(const StoreGoods& goods, PriceForm fallback) {
  // ChannelOf's result is dereferenced without a test of its own, so this check must come first.
  // An empty local price means falling through to the list price.
  if (IsNativePay(goods.mode_id)) {
    const std::string local =
        Module<Billing>().GetPrice(*ChannelOf(goods.mode_id), goods.identifier);
    if (!local.empty()) return EscapeMarkup(local);
  }
  return ListPrice(goods, fallback);
}

}  // namespace meja
