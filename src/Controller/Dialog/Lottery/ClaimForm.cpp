/*
 * Reads the forms a prize may be taken in, checks the player's input for the chosen form and words
 * the confirmation. The functions keep no state; CheckClaim comes before AskClaim, which doesn't
 * check the input itself.
 */
#include "Controller/Dialog/Lottery/ClaimForm.h"

#include "Common/Amount.h"
#include "Common/Functions.h"
#include "Host/Scene/Markup.h"

namespace meja::lottery {
namespace {

constexpr std::size_t kShortestPhone = 8;
constexpr std::size_t kLongestPhone = 13;

}  // namespace

// Forms that the list doesn't name stay unset, and unknown types are skipped. If a type appears
// twice, its later value wins.
ClaimOptions ReadClaimOptions(const Json& ex) {
  ClaimOptions options;
  for (const Json& option : ex.Items()) {
    switch (option["t"].Int()) {
      case static_cast<int>(RewardGetType::Object):
        options.goods = true;
        break;
      case static_cast<int>(RewardGetType::Gold):
        options.gold = ReadBalance(option["v"], 0);
        break;
      case static_cast<int>(RewardGetType::Bill):
        options.bill = option["v"].Text();
        break;
      default:
        break;
    }
  }
  return options;
}

bool IsPhoneLength(std::string_view phone) {
  return phone.size() >= kShortestPhone && phone.size() <= kLongestPhone;
}

std::optional<std::string> CheckClaim(RewardGetType choice, int prizeKind,
                                      const ClaimInput& input) {
  // Gold needs no contact details, so even an empty form passes.
  if (choice == RewardGetType::Gold) return std::nullopt;
  if (!IsPhoneLength(input.phone)) return "请输入正确的电话号码";
  // Phone credit, and goods of other prize kinds, need nothing beyond the phone.
  if (choice != RewardGetType::Object || prizeKind != 4) return std::nullopt;
  if (input.address.empty()) return "请输入您的地址";
  if (input.name.empty()) return "请输入您的名字";
  return std::nullopt;
}

ClaimQuestion AskClaim(RewardGetType choice, std::string_view prize, const ClaimOptions& options,
                       std::string_view phone) {
  // Both texts are escaped because the message is markup: brackets in a title or a typed number
  // would otherwise be read as tags.
  const std::string title = EscapeMarkup(prize);
  const std::string number = EscapeMarkup(phone);
  switch (choice) {
    case RewardGetType::Gold:
      return {_txt("兑换金币"),
              Format(_txt("您是否确定将奖励 [eb9437]%s[-] 兑换成 [eb9437]%s[-] 金币?"), title,
                     numberFormat(options.gold.value_or(0)))};
    case RewardGetType::Bill:
      return {
          _txt("兑换话费"),
          Format(_txt("您是否确定将奖励 [eb9437]%s[-] 兑换成 [eb9437]%s[-] 话费?\n[b54430]电话 : "
                      "%s[-]"),
                 title, EscapeMarkup(options.bill.value_or("")), number)};
    // Goods end up here, and so would `None`.
    default:
      return {
          _txt("兑换奖励"),
          Format(_txt("您是否确定兑换奖励 [eb9437]%s[-] ?\n[b54430]电话 : %s[-]"), title, number)};
  }
}

}  // namespace meja::lottery
