// The operator's reference of the HTTP methods is made from the catalog, and so kept true.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "Http/HttpCatalog.h"
#include "Support/GeneratedDoc.h"

namespace meja {
namespace {

using HttpCatalog::Method;
using HttpCatalog::Refusal;

std::string FieldList(std::string_view spec) {
  std::string text;
  for (const HttpCatalog::Field& field : HttpCatalog::Fields(spec)) {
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

}  // namespace
}  // namespace meja
