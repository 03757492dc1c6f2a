#include "Host/Scene/ThaiBreaks.h"

#include <QString>
#include <QTextBoundaryFinder>

namespace meja {

void LoadThaiWordBreaks() {
  // Finding the words of any Thai text loads the dictionary, once for the whole program.
  QTextBoundaryFinder words(QTextBoundaryFinder::Word, QStringLiteral("สวัสดีครับ"));
  words.toNextBoundary();
}

}  // namespace meja
