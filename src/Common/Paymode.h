// The ways to pay. They stay numbers, since the server may offer one that has no name here.
#pragma once

#include <optional>
#include <string>

namespace meja {

enum class PayChannel;

namespace Paymode {

inline constexpr int GooglePay = 1;
inline constexpr int ApplePay = 2;
inline constexpr int BlueSmsTH = 3;
inline constexpr int BlueSmsID = 101;
inline constexpr int MogPlay = 102;
inline constexpr int GameOn = 103;
inline constexpr int BlueBank = 104;
inline constexpr int OfflineOTC = 105;
inline constexpr int OfflineATM = 106;
inline constexpr int Mimopay_TelkomselAirtime = 117;
inline constexpr int Mimopay_IndosatAirtime = 118;
inline constexpr int Mimopay_XLAirtime = 119;
inline constexpr int Mimopay_ThreeAirtime = 120;
inline constexpr int Mimopay_BankTransfer = 121;
inline constexpr int Mimopay_CelcomAirtime = 122;
inline constexpr int Mimopay_DigiAirtime = 123;
inline constexpr int Mimopay_MaxisAirtime = 124;
inline constexpr int Codapay_Telkomsel = 201;
inline constexpr int Codapay_Indosat = 202;
inline constexpr int Codapay_XL = 203;
inline constexpr int Codapay_Tri = 204;
inline constexpr int Codapay_BankTransfer = 205;
inline constexpr int Codapay_Alfamart = 206;
inline constexpr int Codapay_Celcom = 207;
inline constexpr int Codapay_DiGi = 208;
inline constexpr int Codapay_Maxis = 209;
inline constexpr int Codapay_Gopay = 210;

}  // namespace Paymode

// One of the two app stores.
constexpr bool IsNativePay(int mode) {
  return mode == Paymode::GooglePay || mode == Paymode::ApplePay;
}
constexpr bool IsSmsWay(int mode) {
  return mode == Paymode::BlueSmsTH || mode == Paymode::BlueSmsID;
}
constexpr bool IsCardWay(int mode) { return mode == Paymode::MogPlay || mode == Paymode::GameOn; }

// The device's billing that takes the mode; nothing for one that is paid on a payment page.
std::optional<PayChannel> ChannelOf(int mode);

// The mode whose icon this one shares.
int GetSpriteTag(int mode);
// In the atlas "store".
std::string PaymodeSprite(int mode, bool selected = true);

}  // namespace meja
