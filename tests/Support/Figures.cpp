/*
 * Rewrites the marks in English amounts to match the resource manager's language, or leaves them
 * when no client exists.
 */
#include "Support/Figures.h"

#include <cctype>

#include "Host/Runtime/Client.h"
#include "Host/Scene/ResourceManager.h"

namespace meja {
namespace {

// The cast matters: isdigit is undefined for negative values, which bytes of UTF-8 text can be.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Indonesian groups digits with dots and writes a comma before decimals.
bool SwapsMarks() { return Client::Exists() && resMgr().language() == "id"; }

}  // namespace

char GroupMark() { return SwapsMarks() ? '.' : ','; }

std::string Figures(std::string_view english) {
  std::string shown(english);
  if (!SwapsMarks()) return shown;
  // Starts and stops one short of the ends, so both neighbours exist. "1,234.5" becomes "1.234,5".
  for (std::size_t i = 1; i + 1 < shown.size(); ++i) {
    if (!IsDigit(shown[i - 1]) || !IsDigit(shown[i + 1])) continue;
    if (shown[i] == ',') {
      shown[i] = '.';
    } else if (shown[i] == '.') {
      shown[i] = ',';
    }
  }
  return shown;
}

}  // namespace meja
