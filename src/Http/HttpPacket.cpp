/*
 * Puts an API call into its plain JSON envelope, reads an answer's envelope back, and copies
 * values for the log with their secret members blanked. Build and Parse are the two directions of
 * one exchange, while WithoutSecrets and MemberWithoutSecrets call each other to walk nested
 * values. Nothing is kept between calls.
 */
#include "Http/HttpPacket.h"

#include <algorithm>

#include "Common/ClientVersion.h"
#include "Host/Io/AppConst.h"
#include "Host/Io/DeviceUtil.h"
#include "Host/Runtime/Client.h"

namespace meja::HttpPacket {
namespace {

constexpr std::string_view kLineBreakMark = "@@";
constexpr std::string_view kBlanked = "***";
constexpr std::string_view kSecrets[] = {
    "token",  "password", "newpwd",  "access_token", "token_for_business",
    "cardNo", "seriaNo",  "receipt", "sign_data",    "signture"};

std::string WithLineBreaks(std::string text) {
  // The search resumes at the inserted newline, so a@@b@@c becomes three lines in one pass.
  for (std::size_t at = 0; (at = text.find(kLineBreakMark, at)) != std::string::npos;) {
    text.replace(at, kLineBreakMark.size(), "\n");
  }
  return text;
}

Json MemberWithoutSecrets(const Json::Member& member) {
  // Keys must match exactly, and the whole value is replaced, even a list or an object.
  if (std::ranges::count(kSecrets, member.key) > 0) return kBlanked;
  // An order's attachment is JSON inside a text, and holds the numbers of a prepaid card.
  if (member.key == "attach" && member.value.IsText()) {
    const Json inner = Json::Parse(member.value.Text());
    if (inner.IsObject()) return WithoutSecrets(inner).Dump();
  }
  return WithoutSecrets(member.value);
}

}  // namespace

Json Build(std::string_view api, const Json& param, const Identity& identity) {
  return {{"packid", Module<AppConst>().packageId},
          {"method", api},
          {"lang", Module<DeviceUtil>().GetLanguageCode()},
          {"sub_version", kClientVersion},
          {"mid", identity.playerId},
          {"xxx", identity.userId},
          {"money", identity.money},
          {"token", identity.token},
          {"param", param.IsObject() ? param : Json::Object()}};
}

std::optional<Answer> Parse(const Json& envelope) {
  // A code that cannot be read must not pass for 0, which is success.
  const int code = envelope["code"].Int();
  // An unreadable code falls back to 0 and then to -1, which differ; a real -1 reads the same
  // twice and is kept.
  if (code != envelope["code"].Int(-1)) return std::nullopt;

  const Json& data = envelope["data"];
  Answer answer{.data = data.IsObject() ? data : Json::Object()};
  // Callers get an object either way: a data of [1,2] with code 0 ends as {"list":[1,2],"code":0}.
  if (data.IsList()) answer.data.Set("list", data);
  answer.data.Set("code", code);
  if (code != 0) answer.alert = WithLineBreaks(envelope["msg"].Text());
  return answer;
}

Json WithoutSecrets(const Json& value) {
  if (!value.IsList() && !value.IsObject()) return value;
  Json safe = value.IsList() ? Json::List() : Json::Object();
  for (const Json& item : value.Items()) safe.Push(WithoutSecrets(item));
  for (const Json::Member& member : value.Members())
    safe.Set(member.key, MemberWithoutSecrets(member));
  return safe;
}

}  // namespace meja::HttpPacket
