// Players' pictures, uploaded or drawn from the player's id, landscapes for events, and the
// pictures of prizes.
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <charconv>

#include "standin/Core/Server.h"

namespace meja::standin {
namespace {

constexpr int kRefused = 1;
constexpr std::string_view kSmallSuffix = "-small";
constexpr int kHues = 360;

// Uploaded bytes by file name, held in memory only. A picture found here takes precedence over a
// drawn one.
struct Uploads {
  std::map<std::string, std::string> byName;
};

// With the quickest compression: the stand-in draws its pictures on request, often in the client's
// own process, and their bytes need not be small.
Page AsPng(const QImage& image) {
  // For PNG, Qt takes this quality as a choice between size and speed: 0 packs hardest and 100
  // least. The pixels are the same either way.
  constexpr int kQuickestCompression = 80;
  QBuffer buffer;
  image.save(&buffer, "PNG", kQuickestCompression);
  return {buffer.data().toStdString(), "image/png"};
}

// Any hue from 0 up will do, since it is wrapped here; Portrait passes values far above 359.
QImage Backdrop(QSize size, int hue) {
  QImage image(size, QImage::Format_RGB32);
  QLinearGradient sky(0, 0, 0, size.height());
  sky.setColorAt(0, QColor::fromHsv(hue % kHues, 110, 240));
  sky.setColorAt(1, QColor::fromHsv((hue + 30) % kHues, 170, 170));
  // The painter is a temporary that ends with this statement, which frees the image for the
  // caller's own painter.
  QPainter(&image).fillRect(image.rect(), sky);
  return image;
}

// A sunset over hills.
QImage Landscape(int hue) {
  QImage image = Backdrop({640, 360}, hue);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xffe9a8));
  painter.drawEllipse(QRect(310, 110, 120, 120));
  // Used without wrapping, so the hue must already be below 360. The hills are ellipses that run
  // past the lower edge, and the darker one is painted last to stand in front.
  painter.setBrush(QColor::fromHsv(hue, 170, 110));
  painter.drawEllipse(QRect(-80, 190, 520, 400));
  painter.setBrush(QColor::fromHsv(hue, 190, 70));
  painter.drawEllipse(QRect(200, 250, 620, 360));
  return image;
}

// Everything is derived from the id and the sex, so a player gets the same face at each request
// without anything being stored.
QImage Portrait(const Account& player) {
  constexpr QRgb kSkins[] = {0xf6d2b0, 0xe8b88c, 0xcf9868};
  constexpr QRgb kHair[] = {0x241a18, 0x4a2c1c, 0x15151f, 0x6b3f22};
  // Neighbouring ids lie 47 degrees apart, so their colours differ clearly. Id 100001 leaves 281,
  // times 47 is 13,207, which wraps to hue 247.
  const int hue = player.id % kHues * 47;
  const QColor hair(kHair[player.id % std::size(kHair)]);
  QImage image = Backdrop({128, 128}, hue);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  const auto oval = [&](QColor colour, QRect bounds) {
    painter.setBrush(colour);
    painter.drawEllipse(bounds);
  };
  // The order is back to front: hair behind the head, clothes, face, fringe, eyes. Each oval
  // covers part of those before it.
  oval(hair, player.sex == 0 ? QRect(28, 16, 72, 98) : QRect(34, 18, 60, 56));
  // Half a turn round the colour wheel from the backdrop, so that the clothes stand out.
  oval(QColor::fromHsv((hue + kHues / 2) % kHues, 150, 190), {18, 94, 92, 70});
  oval(QColor(kSkins[player.id % std::size(kSkins)]), {38, 30, 52, 62});
  oval(hair, {39, 23, 50, 23});
  oval(hair, {50, 57, 6, 7});
  oval(hair, {72, 57, 6, 7});
  painter.setPen(QPen(QColor(0x9c3f35), 3, Qt::SolidLine, Qt::RoundCap));
  // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. From 200 over 140
  // degrees runs through the bottom, which makes a smile.
  painter.drawArc(QRect(54, 66, 20, 14), 200 * 16, 140 * 16);
  return image;
}

// A prize's crown of gold, on nothing.
QImage Crown() {
  QImage image(QSize(128, 128), QImage::Format_ARGB32);
  // A new QImage holds uninitialised pixels, so it must be cleared before drawing.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0xa86a00), 4));
  painter.setBrush(QColor(0xf5b82e));
  const QPointF points[] = {{14, 100}, {10, 36},  {40, 64},  {64, 20},
                            {88, 64},  {118, 36}, {114, 100}};
  painter.drawPolygon(points, std::size(points));
  painter.setBrush(QColor(0xd64550));
  painter.drawEllipse(QPointF(64, 78), 10, 10);
  return image;
}

// A prize's phone, on nothing.
QImage Phone() {
  QImage image(QSize(128, 128), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x23262f));
  painter.drawRoundedRect(QRectF(34, 8, 60, 112), 10, 10);
  QLinearGradient screen(0, 16, 0, 104);
  screen.setColorAt(0, QColor(0x5fc3ff));
  screen.setColorAt(1, QColor(0x6a4cd6));
  painter.setBrush(screen);
  painter.drawRoundedRect(QRectF(39, 18, 50, 88), 4, 4);
  painter.setBrush(QColor(0xf4f1ea));
  painter.drawEllipse(QPointF(64, 113), 3.5, 3.5);
  return image;
}

// A picture's name starts with the id of its owner, as in "100001_0.jpg".
int OwnerOf(std::string_view name) {
  int id = 0;
  // Reading stops at the first character that is not a digit, so "100001_0.jpg" gives 100001. A
  // name without leading digits leaves 0.
  std::from_chars(name.data(), name.data() + name.size(), id);
  return id;
}

std::optional<Page> PlayerPicture(Server& server, std::string name) {
  // The small variant is the same picture: "100001_0.jpg-small" is looked up as "100001_0.jpg".
  if (name.ends_with(kSmallSuffix)) name.resize(name.size() - kSmallSuffix.size());
  const auto& uploads = server.State<Uploads>().byName;
  if (uploads.contains(name)) return Page{uploads.at(name), "image/jpeg"};
  const Account* const player = server.accounts().Find(OwnerOf(name));
  // A drawn portrait stands in only for names ending in "_0.jpg"; other names need an upload.
  if (!player || !name.ends_with("_0.jpg")) return std::nullopt;
  return AsPng(Portrait(*player));
}

// Without a file, the call deletes the picture that it names.
Reply Upload(Server& server, const Request& request) {
  const std::string name =
      request.file ? request.file->fileName : request.params["filename"].Text() + ".jpg";
  // Checked before the erase below, so that a refused call leaves the stored pictures as they
  // were.
  if (!request.player || OwnerOf(name) != request.player->id) {
    return Reply::Error(kRefused, "This picture is not yours.");
  }
  auto& uploads = server.State<Uploads>().byName;
  uploads.erase(name);
  if (request.file) uploads[name] = request.file->bytes;
  return {};
}

}  // namespace

void AddPictures(Server& server) {
  server.OnRequest("Base.upload", [&server](Request& request) { return Upload(server, request); });
  server.OnPage("/player/",
                [&server](const PageRequest& page) { return PlayerPicture(server, page.path); });
  server.OnPage("/event/", [](const PageRequest& page) {
    if (page.path.find("crown") != std::string::npos) return AsPng(Crown());
    if (page.path.find("phone") != std::string::npos) return AsPng(Phone());
    // The path picks the hue, so one event keeps its landscape while the program runs. The
    // remainder also meets Landscape's need for a hue below 360.
    return AsPng(Landscape(std::hash<std::string>()(page.path) % kHues));
  });
}

}  // namespace meja::standin
