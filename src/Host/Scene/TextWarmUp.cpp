#include "Host/Scene/TextWarmUp.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QTextBoundaryFinder>

#include "Host/Scene/Art/Drawings.h"

namespace meja {
namespace {

// The labels' most common sizes.
constexpr int kSizes[] = {16, 17, 18, 19, 20, 21, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40};

}  // namespace

Task WarmUpText() {
  // Finding the words of any Thai text loads the dictionary, once for the whole program.
  QTextBoundaryFinder words(QTextBoundaryFinder::Word, QStringLiteral("สวัสดีครับ"));
  words.toNextBoundary();
  for (const int size : kSizes) {
    co_await NextFrame();
    for (const bool bold : {false, true}) {
      QFont font(kTextFamily);
      font.setPixelSize(size);
      font.setBold(bold);
      // With the fallback that Thai names take.
      QFontMetrics(font).horizontalAdvance(QStringLiteral("Ag สวัส"));
    }
  }
}

}  // namespace meja
