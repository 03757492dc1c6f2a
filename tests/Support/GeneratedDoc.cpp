/*
 * Compares one marked part of a document with freshly generated text and either fails the test or
 * rewrites that part. The text outside the markers is kept as it was read.
 */
#include "Support/GeneratedDoc.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Support/Sources.h"

namespace meja {

namespace {

bool Writing() {
  const char* value = std::getenv("MEJA_WRITE_DOCS");
  return value != nullptr && std::string_view(value) == "1";
}

// Replaces a file whole, so that an interrupted run leaves the old text.
bool WriteFile(const std::string& path, const std::string& content) {
  // Beside the target, so that the rename stays within one file system.
  const std::string temporary = path + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << content;
    // Flushing brings write errors to light before the old file is replaced; the end of the block
    // then closes the stream.
    if (!out.flush()) return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  return !error;
}

}  // namespace

void ExpectGeneratedPart(std::string_view file, std::string_view name, std::string_view text) {
  const std::string path = "docs/" + std::string(file);
  const std::string begin = "<!-- generated: " + std::string(name) + " -->\n";
  const std::string end = "<!-- end of " + std::string(name) + " -->";
  std::string content = ReadSource(path);
  const size_t from = content.find(begin);
  // Searches only after the opening marker. If that is missing, npos carries over, so one check
  // below covers both markers.
  const size_t to = from == std::string::npos ? from : content.find(end, from);
  if (to == std::string::npos) {
    ADD_FAILURE() << path << " has no lines \"" << begin.substr(0, begin.size() - 1) << "\" and \""
                  << end << "\" around its generated part";
    return;
  }
  const size_t start = from + begin.size();
  std::string wanted(text);
  // The closing marker must start its own line. Empty text gets no newline, which leaves the
  // markers on adjacent lines.
  if (!wanted.empty() && !wanted.ends_with('\n')) wanted += '\n';
  if (content.compare(start, to - start, wanted) == 0) return;
  if (Writing()) {
    content.replace(start, to - start, wanted);
    EXPECT_TRUE(WriteFile(path, content)) << "could not write " << path;
    return;
  }
  ADD_FAILURE() << "The part \"" << name << "\" of " << path
                << " is stale: run this test again with MEJA_WRITE_DOCS=1 to refresh it";
}

}  // namespace meja
