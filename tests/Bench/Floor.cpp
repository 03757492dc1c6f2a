// meja-floor [chips [hall|slot|COUNT]]: bare Qt Quick, as an empty window or with plain images
// in flight.
#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

#include "Flights.h"

namespace meja::bench {
namespace {

constexpr QSize kChipSize{46, 46};
// A slot reel's cell.
constexpr QSize kCellSize{150, 136};

QUrl DiscPicture(QSize size) {
  QImage disc(size, QImage::Format_ARGB32_Premultiplied);
  disc.fill(Qt::transparent);
  {
    // The inner block ends the painter before the image is saved, so that no drawing is still in
    // progress on it.
    QPainter painter(&disc);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::red);
    painter.drawEllipse(disc.rect());
  }
  QBuffer png;
  disc.save(&png, "png");
  return QUrl("data:image/png;base64," + png.data().toBase64());
}

// Reels only slide: their floor turns nothing.
void FlyImages(QQmlEngine& engine, QQuickWindow& window, int count, QSize size, bool turns) {
  struct Flight {
    QQuickItem* image;
    Landing from;
    Landing to;
  };
  QQmlComponent image(&engine);
  image.setData("import QtQuick\nImage {}", {});
  const QVariantMap properties{{"source", DiscPicture(size)},
                               {"parent", QVariant::fromValue(window.contentItem())}};
  std::vector<Flight> flights;
  for (int i = 0; i < count; ++i) {
    flights.push_back({qobject_cast<QQuickItem*>(image.createWithInitialProperties(properties))});
    // The parent property only places the image in the scene. This QObject parent makes the window
    // own it, since flights holds bare pointers.
    flights.back().image->setParent(&window);
  }
  while (!window.isExposed() || flights.back().image->width() == 0) qApp->processEvents();

  const QPointF centre(window.width() / 2.0, window.height() / 2.0);
  Landings landings;
  int frame = 0;
  const auto launch = [&] {
    frame = 0;
    // The old target becomes the new start, so images fly on from where they landed. On the first
    // launch that is the default Landing, the centre.
    for (Flight& flight : flights) flight.from = std::exchange(flight.to, landings.Next());
  };
  ReportFrameTime(launch, [&] {
    // The count runs from 1 to 25 in a flight, and the curve slows towards the end: frame 5 gives
    // time 0.2 and done 0.2 * 1.8 = 0.36, frame 25 gives exactly 1. The factor 1.0 avoids integer
    // division.
    const double time = 1.0 * ++frame / kFramesOfAFlight;
    const double done = time * (2 - time);
    for (const auto& [item, from, to] : flights) {
      item->setPosition(centre + from.place + (to.place - from.place) * done);
      if (turns) item->setRotation(from.degrees + (to.degrees - from.degrees) * done);
    }
    // Sent rather than posted, so the window handles it before the call returns and its work falls
    // within the measured time.
    QEvent update(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &update);
  });
}

}  // namespace
}  // namespace meja::bench

int main(int argc, char** argv) {
  const QGuiApplication application(argc, argv);
  QQmlEngine engine;
  QQmlComponent component(&engine);
  component.setData(R"(import QtQuick
                       Window { width: 1280; height: 720; visible: true
                                Item { objectName: "Empty" } })",
                    {});
  const std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
  if (!window) qFatal("%s", qPrintable(component.errorString()));
  const QStringList arguments = application.arguments();
  // Without "chips" the window just stays open in the event loop, and nothing is reported.
  if (!arguments.contains("chips")) return application.exec();
  // "chips" alone flies as many images as the table bench, "chips hall" as many as the hall's,
  // "chips slot" as many as the slot room's reels move, and "chips N" flies N.
  const int asked = arguments.value(2).toInt();
  // A missing or non-numeric argument makes asked 0, so "chips" alone gives kChips, while "chips
  // 750" gives 750. The count is thus at least one, which flights.back() in FlyImages relies on.
  const int count = arguments.contains("hall")   ? meja::bench::kHallChips
                    : arguments.contains("slot") ? meja::bench::kSlotCells
                    : asked > 0                  ? asked
                                                 : meja::bench::kChips;
  const bool isSlot = arguments.contains("slot");
  meja::bench::FlyImages(engine, *window, count,
                         isSlot ? meja::bench::kCellSize : meja::bench::kChipSize, !isSlot);
}
