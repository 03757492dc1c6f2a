/*
 * Maps a pay mode's number to its billing channel and its icon; numbers without a rule get no
 * channel and keep their own icon.
 */
#include "Common/Paymode.h"

#include <utility>

#include "Host/Sdk/Billing.h"

namespace meja {
namespace {

using namespace Paymode;

constexpr std::pair<int, int> kSpriteTagMap[] = {
    {BlueSmsID, BlueSmsTH},
    {Codapay_Telkomsel, Mimopay_TelkomselAirtime},
    {Codapay_Indosat, Mimopay_IndosatAirtime},
    {Codapay_XL, Mimopay_XLAirtime},
    {Codapay_Tri, Mimopay_ThreeAirtime},
    {Codapay_BankTransfer, Mimopay_BankTransfer},
    {Codapay_Celcom, Mimopay_CelcomAirtime},
    {Codapay_DiGi, Mimopay_DigiAirtime},
    {Codapay_Maxis, Mimopay_MaxisAirtime},
};

}  // namespace

// The range test relies on the Mimopay numbers running from 117 to 124 without a gap.
std::optional<PayChannel> ChannelOf(int mode) {
  if (mode == GooglePay) return PayChannel::GooglePlay;
  if (mode == ApplePay) return PayChannel::AppStore;
  if (mode >= Mimopay_TelkomselAirtime && mode <= Mimopay_MaxisAirtime) return PayChannel::Mimopay;
  return std::nullopt;
}

// One step, not a chain: 201 gives 117, while the unlisted 206 stays 206.
int GetSpriteTag(int mode) {
  for (const auto& [from, tag] : kSpriteTagMap) {
    if (from == mode) return tag;
  }
  return mode;
}

// Mode 201 unselected becomes "paymode_117_0".
std::string PaymodeSprite(int mode, bool selected) {
  return "paymode_" + std::to_string(GetSpriteTag(mode)) + (selected ? "" : "_0");
}

}  // namespace meja
