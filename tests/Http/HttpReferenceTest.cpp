// The operator's reference of the HTTP methods is made from the catalog, and so kept true.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

#include "Common/Functions.h"
#include "Http/Data/LevelTable.h"
#include "Http/Data/VipConfig.h"
#include "Http/HttpCatalog.h"
#include "Support/GeneratedDoc.h"
#include "Support/Sources.h"

namespace meja {
namespace {

using HttpCatalog::Method;
using HttpCatalog::Refusal;

// Gives each name in code marks followed by its type, with commas between them, and the word
// "nothing" for an empty list, so that no line of the reference ends bare.
std::string FieldList(std::string_view list) {
  std::string text;
  for (const HttpCatalog::Field& field : HttpCatalog::Fields(list)) {
    text += (text.empty() ? "`" : ", `") + std::string(field.name) + "` " + std::string(field.type);
  }
  return text.empty() ? "nothing" : text;
}

// The catalog's texts start in lower case and have no full stop, because they are also used inside
// tables and longer sentences.
std::string Sentence(std::string_view text) {
  std::string sentence(text);
  if (!sentence.empty()) sentence[0] = static_cast<char>(std::toupper(sentence[0]));
  return sentence + ".";
}

// Ends the sentence "Refused: ..." and also fills a cell of the table of start calls, so the
// result has no full stop. A method that stops the client has to bring its own text; the other two
// kinds have a standard text to which the catalog may add.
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

// Goes through the catalog twice and sorts by calledWhen: a method that has it gets a section, and
// one without it a row in the closing table. No method can therefore be missing from the reference
// or stand in it twice.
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

// A method belongs to the start if it may be left out there or if its refusal is not quiet. The
// names for the closing sentence are gathered in the same pass, so the table and the sentence
// cannot disagree.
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

// The part of http.md that says what each field of an answer means: under "### `Method`", the
// rows "| `field`, `other` | meaning |" of a table headed "| Field | Meaning |". The rows under the
// heading of a block of fields hold for every answer that reads the whole block.
constexpr std::string_view kMeanings = "## What the answers mean";
// A group of fields that several answers share, written like the lists of the catalog. Its
// meanings are given once in the document, under the heading.
struct Block {
  std::string_view heading;
  std::string_view fields;
};
constexpr Block kBlocks[] = {{"A reward", MEJA_REWARD_FIELDS},
                             {"A page", "attach:number has:number"}};

// The casts are needed because isspace is undefined for negative values, and the bytes of
// non-ASCII letters in the document can be negative as char.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  return text;
}

// The fields that each heading's table gives a meaning, by heading.
std::map<std::string, std::set<std::string>, std::less<>> Meanings(std::string_view doc) {
  std::map<std::string, std::set<std::string>, std::less<>> meanings;
  const size_t start = doc.find(kMeanings);
  // Without the section there are no meanings, and the test then names each field that lacks one.
  if (start == doc.npos) return meanings;
  std::string heading;
  bool isTable = false;  // Within a table whose first column is "Field".
  for (size_t at = start; at < doc.size();) {
    // The last line may have no line break. The find then gives npos, which min turns into the end
    // of the text, and the step past it ends the loop.
    const size_t next = std::min(doc.find('\n', at), doc.size());
    const std::string_view line = doc.substr(at, next - at);
    at = next + 1;
    // The next heading of the same rank ends the section; the section's own heading is the first
    // line read and has to be let through. A "### " heading does not match here, as its third
    // character is no space.
    if (line.starts_with("## ") && line != kMeanings) break;
    if (line.starts_with("### ")) {
      heading = Trimmed(line.substr(4));
      // Takes the code marks off a method's name so that it can be looked up in the catalog. A
      // block's heading has none and stays as it is.
      if (heading.size() > 2 && heading.front() == '`' && heading.back() == '`')
        heading = heading.substr(1, heading.size() - 2);
      continue;
    }
    // A table ends at the first line without a bar, so the rows of a table with another first
    // column are not taken for fields.
    if (!line.starts_with('|')) isTable = false;
    if (line.starts_with("| Field |")) isTable = true;
    // The header and the line of dashes belong to the table too, but have no code mark after the
    // bar.
    if (!isTable || !line.starts_with("| `")) continue;
    // The first cell ends at bar and the row at end. A row such as "| `size` | |" has only blanks
    // between them and gives no meaning, so its field still counts as unexplained.
    const size_t bar = line.find('|', 1);
    const size_t end = line.rfind('|');
    if (bar == line.npos || end <= bar || Trimmed(line.substr(bar + 1, end - bar - 1)).empty())
      continue;
    const std::string_view cell = line.substr(1, bar - 1);
    // Takes the names between pairs of code marks: "`attach`, `has`" gives two. The search goes on
    // after the closing mark, which would otherwise be read as the next opening one.
    for (size_t open = cell.find('`'); open != cell.npos; open = cell.find('`', open)) {
      const size_t close = cell.find('`', open + 1);
      if (close == cell.npos) break;
      meanings[heading].emplace(cell.substr(open + 1, close - open - 1));
      open = close + 1;
    }
  }
  return meanings;
}

// An object or a list whose own fields are listed means what they mean.
bool IsMadeOfItsFields(std::string_view fields, const HttpCatalog::Field& field) {
  if (field.type != "object" && field.type != "list") return false;
  for (const HttpCatalog::Field& other : HttpCatalog::Fields(fields)) {
    // The min keeps substr from throwing when the other name is the shorter one.
    const std::string_view rest =
        std::string_view(other.name).substr(std::min(other.name.size(), field.name.size()));
    // The name must be followed by a point or by brackets. So "list" is explained by
    // "list[].name", but not by a field called "listing".
    if (other.name.starts_with(field.name) && (rest.starts_with('.') || rest.starts_with("[]")))
      return true;
  }
  return false;
}

// Name and type both have to agree, and for the whole block. An answer that reads only "attach"
// gets no meaning from the block "A page" and needs a row of its own.
bool ReadsAll(const Method& method, std::string_view block) {
  return std::ranges::all_of(HttpCatalog::Fields(block), [&](const HttpCatalog::Field& field) {
    const auto fields = HttpCatalog::Fields(method.answer);
    return std::ranges::any_of(fields, [&](const HttpCatalog::Field& read) {
      return read.name == field.name && read.type == field.type;
    });
  });
}

TEST(HttpReference, GivesAMeaningToEveryFieldOfAnAnswerThatTheClientReads) {
  const auto meanings = Meanings(ReadSource("docs/http.md"));
  // Has to outlive the lambda, which returns a reference to it for a heading without rows.
  const std::set<std::string> none;
  const auto rowsOf = [&](std::string_view heading) -> const std::set<std::string>& {
    const auto found = meanings.find(heading);
    return found == meanings.end() ? none : found->second;
  };
  // The blocks are checked first and by themselves, since the methods below rely on their rows.
  for (const Block& block : kBlocks) {
    for (const HttpCatalog::Field& field : HttpCatalog::Fields(block.fields))
      EXPECT_TRUE(rowsOf(block.heading).contains(std::string(field.name)) ||
                  IsMadeOfItsFields(block.fields, field))
          << "docs/http.md gives no meaning to `" << field.name << "` under \"### " << block.heading
          << "\" of \"" << kMeanings << "\"";
  }
  for (const Method& method : HttpCatalog::Methods()) {
    // What no screen calls has no answer that is read, so no meanings are asked for.
    if (method.calledWhen.empty()) continue;
    const std::set<std::string>& own = rowsOf(method.name);
    std::set<std::string> read;
    std::set<std::string> shared;
    for (const Block& block : kBlocks) {
      if (ReadsAll(method, block.fields))
        for (const HttpCatalog::Field& field : HttpCatalog::Fields(block.fields))
          shared.emplace(field.name);
    }
    for (const HttpCatalog::Field& field : HttpCatalog::Fields(method.answer)) {
      const std::string name(field.name);
      // Noted before any field is passed over, because the check in the other direction needs the
      // complete list.
      read.insert(name);
      if (own.contains(name) || shared.contains(name) || IsMadeOfItsFields(method.answer, field))
        continue;
      ADD_FAILURE() << method.name << " reads `" << field.name
                    << "`, which has no row with a meaning in docs/http.md: add it to the table "
                       "under \"### `"
                    << method.name << "`\" of \"" << kMeanings << "\"";
    }
    // The other direction: a row left behind after a field has gone from the catalog is a failure
    // too.
    for (const std::string& field : own)
      EXPECT_TRUE(read.contains(field)) << "docs/http.md gives a meaning to `" << field << "` of "
                                        << method.name << ", which the client does not read";
  }
  // Catches whole tables whose method was renamed or removed, which the loop over the catalog
  // never looks at.
  for (const auto& [heading, fields] : meanings) {
    const bool isBlock = std::ranges::find(kBlocks, heading, &Block::heading) != std::end(kBlocks);
    EXPECT_TRUE(isBlock || HttpCatalog::Find(heading))
        << "docs/http.md explains the answer of " << heading << ", which is no method";
  }
}

TEST(HttpReference, ListsTheClientsOwnLevelsAndVipThresholds) {
  constexpr int kLevelsARow = 10;
  std::string levels = "| Levels | Experience at which each starts |\n|---|---|\n";
  const auto rows = GetUpgradeConfigArgs();
  // Ends the test on a wrong size, as the loop below uses each level less one as an index.
  ASSERT_EQ(std::ssize(rows), kMaxPlayerLevel);
  for (int first = 1; first <= kMaxPlayerLevel; first += kLevelsARow) {
    std::string grades;
    int last = first;
    // The second condition ends the last row early if the number of levels is not a multiple of
    // ten; last then holds the level really reached.
    for (int level = first; level < first + kLevelsARow && level <= kMaxPlayerLevel; ++level) {
      // The experience printed for a level must also be the one that gives it: 1300 stands at
      // index 8 and has to give level 9.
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
    // A level without a charge is printed as "none", while a charge of 0 becomes "0%".
    const auto fee = row.serviceCharge;
    vip += Format("| %s | %s | %s | %s | %s%% | %s |\n", level, row.paySumIDR, row.paySumTHB,
                  row.paySumUSD, row.goldPercent, fee ? Format("%s%%", *fee) : std::string("none"));
  }
  ExpectGeneratedPart("wire.md", "vip levels", vip);
}

}  // namespace
}  // namespace meja
