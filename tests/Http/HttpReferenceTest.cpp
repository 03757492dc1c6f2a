// The operator's reference of the HTTP methods is made from the catalog, and so kept true.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "Common/Functions.h"
#include "Http/Data/LevelTable.h"
#include "Http/Data/VipConfig.h"
#include "Http/HttpCatalog.h"
#include "Support/GeneratedDoc.h"

namespace meja {
namespace {

using HttpCatalog::Method;
using HttpCatalog::Refusal;

std::string FieldList(std::string_view list) {
  std::string text;
  for (const HttpCatalog::Field& field : HttpCatalog::Fields(list)) {
    text += (text.empty() ? "`" : ", `") + std::string(field.name) + "` " + std::string(field.type);
  }
  return text.empty() ? "nothing" : text;
}

std::string Sentence(std::string_view text) {
  std::string sentence(text);
  if (!sentence.empty()) sentence[0] = static_cast<char>(std::toupper(sentence[0]));
  return sentence + ".";
}

std::string WhenRefused(const Method& method) {
  switch (method.refusal) {
    case Refusal::Blocks:
      return "the login goes back to the choice of account" +
             (method.onRefusal.empty() ? "" : " (" + std::string(method.onRefusal) + ")");
    case Refusal::Stops:
      return std::string(method.onRefusal);
    case Refusal::Quiet:
      break;
  }
  return "the client goes on" +
         (method.onRefusal.empty() ? "" : ", and " + std::string(method.onRefusal));
}

std::string Methods() {
  std::string text = "### What the client calls\n";
  for (const Method& method : HttpCatalog::Methods()) {
    if (method.calledWhen.empty()) continue;
    text += "\n#### `" + std::string(method.name) + "`\n\n" + Sentence(method.calledWhen) +
            " Refused: " + WhenRefused(method) + ".\n\n- Sends: " + FieldList(method.params) +
            "\n- Reads: " + FieldList(method.answer) + "\n";
  }
  text +=
      "\n### What no screen calls yet\n\nThe client can make these calls, but nothing in it does "
      "so yet; a server need not answer them.\n\n| Method | Sends |\n|---|---|\n";
  for (const Method& method : HttpCatalog::Methods()) {
    if (!method.calledWhen.empty()) continue;
    text += "| `" + std::string(method.name) + "` | " + FieldList(method.params) + " |\n";
  }
  return text;
}

std::string StartCalls() {
  std::string text = "| Method | When | Refused with code 501 and no message |\n|---|---|---|\n";
  std::string optional;
  for (const Method& method : HttpCatalog::Methods()) {
    const bool isAtStart = method.isOptionalAtStart || method.refusal != Refusal::Quiet;
    if (!isAtStart) continue;
    text += "| `" + std::string(method.name) + "` | " + std::string(method.calledWhen) + " | " +
            WhenRefused(method) + " |\n";
    if (method.isOptionalAtStart)
      optional += (optional.empty() ? "`" : " and `") + std::string(method.name) + "`";
  }
  return text + "\nSo a minimal server may answer " + optional +
         " with code 501 and no message: the player reaches a quiet lobby all the same. The others "
         "it must answer.\n";
}

TEST(HttpReference, ListsEveryMethodWithWhatGoesOutAndWhatIsRead) {
  ExpectGeneratedPart("http.md", "methods", Methods());
  ExpectGeneratedPart("wire.md", "start-calls", StartCalls());
}

TEST(HttpReference, ListsTheClientsOwnLevelsAndVipThresholds) {
  constexpr int kLevelsARow = 10;
  std::string levels = "| Levels | Experience at which each starts |\n|---|---|\n";
  const auto rows = GetUpgradeConfigArgs();
  ASSERT_EQ(std::ssize(rows), kMaxPlayerLevel);
  for (int first = 1; first <= kMaxPlayerLevel; first += kLevelsARow) {
    std::string grades;
    int last = first;
    for (int level = first; level < first + kLevelsARow && level <= kMaxPlayerLevel; ++level) {
      EXPECT_EQ(GetPresentLevel(rows[level - 1].grade), level);
      grades += (grades.empty() ? "" : ", ") + std::to_string(rows[level - 1].grade);
      last = level;
    }
    levels += Format("| %s to %s | %s |\n", first, last, grades);
  }
  ExpectGeneratedPart("wire.md", "levels", levels);

  std::string vip =
      "| VIP | IDR | THB | USD | Extra gold | Transfer fee |\n|---:|---:|---:|---:|---:|---:|\n";
  for (int level = 0; level <= VipConfig::MaxLevel; ++level) {
    const VipLevel& row = VipConfig::GetLevel(level);
    const auto fee = row.serviceCharge;
    vip += Format("| %s | %s | %s | %s | %s%% | %s |\n", level, row.paySumIDR, row.paySumTHB,
                  row.paySumUSD, row.goldPercent, fee ? Format("%s%%", *fee) : std::string("none"));
  }
  ExpectGeneratedPart("wire.md", "vip levels", vip);
}

}  // namespace
}  // namespace meja
