// What is played with: coins, chips, domino tiles and cards.
#include "Host/Scene/Art/Drawings.h"

namespace meja {
namespace {

constexpr QColor kIvory(0xff, 0xfa, 0xf0);
constexpr QColor kIvoryEdge(0xc9, 0xbf, 0xa5);
constexpr QColor kRed(0xd6, 0x28, 0x39);
constexpr QColor kBlack(0x1b, 0x1f, 0x33);
constexpr QColor kBack(0xb2, 0x3a, 0x48);
constexpr QColor kBackEdge(0xf0, 0xd9, 0x9a);

// Coins, chips, pips and suits are laid out on this square.
constexpr QSizeF kSquare(100, 100);
constexpr QPointF kMiddle(50, 50);

// Suits count from 1, so a missing value, which toInt reads as 0, is no suit: FillSuit then draws
// nothing.
enum Suit { kHearts = 1, kSpades, kClubs, kDiamonds };
constexpr int kJack = 11;
constexpr int kKing = 13;
constexpr int kAce = 14;

// The corners run clockwise from the top. The sizes are half extents, so 39 by 49 about kMiddle
// spans x 11 to 89 and y 1 to 99.
QPolygonF Rhombus(QPointF centre, double halfWidth, double halfHeight) {
  return QList<QPointF>{centre - QPointF(0, halfHeight), centre + QPointF(halfWidth, 0),
                        centre + QPointF(0, halfHeight), centre - QPointF(halfWidth, 0)};
}

// The clear margin keeps the edge smooth when the piece is turned.
void DrawBlank(QPainter& painter, const QRectF& box, QColor fill, QColor edge) {
  // A card 60 wide gets a line of 1.8. The limits keep the line visible on a tiny piece and thin
  // on a large one.
  const double line = std::clamp(ShortSide(box) * 0.03, 1.2, 2.5);
  const double radius = ShortSide(box) * 0.11;
  painter.setPen(QPen(edge, line));
  painter.setBrush(fill);
  // The pen straddles the outline, so half its width is taken off as well as the margin; otherwise
  // the stroke would reach past the box.
  painter.drawRoundedRect(Inset(box, line / 2 + 0.5), radius, radius);
  // Later shapes count on having no outline: DrawTileBack fills its face and pin without setting a
  // pen of its own.
  painter.setPen(Qt::NoPen);
}

void DrawBack(QPainter& painter, const QRectF& box, const QColor& color = kBack) {
  DrawBlank(painter, box, color, kBackEdge);
  const double side = ShortSide(box);
  // One translucent colour serves the frame's line, the rhombus and the rhombus's outline, so the
  // back's own colour shows through all three.
  QColor ornament = kBackEdge;
  ornament.setAlphaF(0.45f);
  painter.setBrush(color.darker(112));
  painter.setPen(QPen(ornament, side * 0.02));
  painter.drawRoundedRect(Inset(box, side * 0.14), side * 0.05, side * 0.05);
  painter.setBrush(ornament);
  painter.drawPolygon(Rhombus(box.center(), side * 0.13, side * 0.19));
}

// A domino's back: a plain face with a groove across its middle and the pin that holds its halves,
// above the ivory side that shows the tile's thickness.
void DrawTileBack(QPainter& painter, const QRectF& tile) {
  const double side = ShortSide(tile);
  DrawBlank(painter, tile, kIvoryEdge, kIvoryEdge.darker(125));
  // The bottom gives up more than the other sides: on a tile 100 wide the face stops 7 short of
  // the top, left and right but 20 short of the bottom, which leaves the thick ivory side.
  const QRectF face = tile.adjusted(side * 0.07, side * 0.07, -side * 0.07, -side * 0.2);
  const double radius = side * 0.09;
  painter.setBrush(Downward(face, kBack.lighter(112), kBack.darker(118)));
  painter.drawRoundedRect(face, radius, radius);
  // Below a short side of 20 the share would be under one unit, so the groove is held at 1 and
  // does not fade away.
  const double groove = std::max(1.0, side * 0.05);
  const double middle = face.center().y();
  painter.fillRect(
      QRectF(face.left() + side * 0.12, middle - groove / 2, face.width() - side * 0.24, groove),
      kBack.darker(150));
  painter.setBrush(kBackEdge);
  painter.drawEllipse(QPointF(face.center().x(), middle), side * 0.1, side * 0.1);
}

// Draws the face of a die or of half a domino. The painter's state is restored because DrawTile
// calls this twice, and the second half is given in the tile's coordinates, not in those of the
// square.
void FillPips(QPainter& painter, const QRectF& box, int count) {
  // One bit for each place of a grid of three by three, a row to an octal digit.
  constexpr int kPlaces[] = {0, 0020, 0104, 0124, 0505, 0525, 0555};
  constexpr double kSpacing = 26;
  // Counts run from 0, which is blank, to 6. Anything else draws nothing and must not reach the
  // table as an index.
  if (count < 0 || count >= std::ssize(kPlaces)) return;
  const double radius = count == 1 ? 18 : 10;
  painter.save();
  MapTo(painter, Fit(box), kSquare);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kRed);
  for (int place = 0; place < 9; ++place) {
    // The shift binds before the `&`. For 3 the entry is 0124, with bits 2, 4 and 6 set.
    if ((kPlaces[count] >> place & 1) == 0) continue;
    // Bit 0 is the lower right place and bit 8 the upper left, so the octal digits read as the
    // rows are seen. For a count of 3, place 2 lands at (24, 76), place 4 at (50, 50) and place 6
    // at (76, 24): a rising diagonal.
    painter.drawEllipse(kMiddle + QPointF(1 - place % 3, 1 - place / 3) * kSpacing, radius, radius);
  }
  painter.restore();
}

QColor SuitColor(int suit) { return suit == kHearts || suit == kDiamonds ? kRed : kBlack; }

// Starts and ends at the lower tip, with the notch at (50, 26). The two sides mirror each other
// about x = 50, so a change to one needs the same change to the other. FillSuit also makes the
// spade from it.
QPainterPath Heart() {
  QPainterPath heart({50, 96});
  heart.cubicTo(36, 72, 4, 56, 4, 30);
  heart.cubicTo(4, 2, 42, -2, 50, 26);
  heart.cubicTo(58, -2, 96, 2, 96, 30);
  heart.cubicTo(96, 56, 64, 72, 50, 96);
  return heart;
}

void FillSuit(QPainter& painter, const QRectF& box, int suit) {
  painter.save();
  MapTo(painter, Fit(box), kSquare);
  painter.setPen(Qt::NoPen);
  painter.setBrush(SuitColor(suit));
  if (suit == kHearts) painter.drawPath(Heart());
  if (suit == kDiamonds) painter.drawPolygon(Rhombus(kMiddle, 39, 49));
  // The spade is the heart upside down and a little smaller: y becomes 84 - 0.86y, so the tip goes
  // from 96 to about 1.4 and the notch from 26 to about 61.6, where the stem covers it.
  if (suit == kSpades) painter.drawPath(QTransform(0.94, 0, 0, -0.86, 3, 84).map(Heart()));
  if (suit == kClubs) {
    for (const QPointF leaf : {QPointF(50, 25), QPointF(26, 58), QPointF(74, 58)}) {
      painter.drawEllipse(leaf, 22, 22);
    }
    // The middle lies about 25 from the centre of each leaf, whose radius is 22, so without this
    // disc a gap would show between them.
    painter.drawEllipse(kMiddle, 12, 12);
  }
  if (suit == kSpades || suit == kClubs) {
    // The stem starts inside the leaves and widens to a foot from x = 33 to 67, so it joins them
    // without a seam.
    QPainterPath stem(kMiddle);
    stem.quadTo(49, 86, 33, 98);
    stem.lineTo(67, 98);
    stem.quadTo(51, 86, 50, 50);
    painter.drawPath(stem);
  }
  painter.restore();
}

// Sets a brush but no pen, so the outline is whatever the caller has left.
void FillCrown(QPainter& painter, const QRectF& box) {
  constexpr QPointF kOutline[] = {{8, 100}, {0, 20},   {28, 56}, {50, 0},
                                  {72, 56}, {100, 20}, {92, 100}};
  painter.save();
  MapTo(painter, box, kSquare);
  painter.setBrush(QColor(0xe8, 0xa6, 0x1c));
  painter.drawPolygon(kOutline, std::size(kOutline));
  painter.restore();
}

// The ace may come as 1 or 14; both give "A". 12 takes the letter at index 1, "Q", and 10 stays a
// number.
QString RankCaption(int rank) {
  if (rank == 1) rank = kAce;
  return rank >= kJack ? QString("JQKA").mid(rank - kJack, 1) : QString::number(rank);
}

}  // namespace

// Like DrawChip and DrawTile, this leaves the painter's mapping changed, so a caller that goes on
// drawing with the same painter has to save and restore it. The discs of 49 and 41 leave a rim 8
// wide.
void DrawCoin(QPainter& painter, const QRectF& box, const QJsonObject&) {
  MapTo(painter, Fit(box), kSquare);
  painter.setBrush(QColor(0xb8, 0x7a, 0x0c));
  painter.drawEllipse(kMiddle, 49, 49);
  painter.setBrush(Downward({{}, kSquare}, QColor(0xff, 0xca, 0x48), QColor(0xf0, 0xad, 0x22)));
  painter.drawEllipse(kMiddle, 41, 41);
  painter.setBrush(QColor(0xff, 0xe9, 0xa8));
  painter.drawPolygon(Rhombus(kMiddle, 25, 25));
}

void DrawChip(QPainter& painter, const QRectF& box, const QJsonObject& values) {
  constexpr int kEdgeSpots = 8;
  const QColor color = ColorOf(values["color"], kRed);
  // Large amounts are square plaques.
  const double roundness = values["square"].toBool() ? 35 : 100;
  // With relative sizes, 100 rounds the square into a full circle, while 35 leaves a plaque with
  // soft corners. Centres count from the middle of the chip, as the painter is translated there
  // before the first call.
  const auto disc = [&](QPointF centre, double radius, QColor fill) {
    painter.setBrush(fill);
    painter.drawRoundedRect(Around(centre, {radius * 2, radius * 2}), roundness, roundness,
                            Qt::RelativeSize);
  };
  MapTo(painter, Fit(box), kSquare);
  painter.translate(kMiddle);
  // The shadow sits 2 lower, and 2 + 48 is just the 50 that the square has below its middle.
  disc({0, 2}, 48, QColor(0, 0, 0, 90));
  disc({}, 47, kIvory);
  disc({}, 44, color);
  painter.setBrush(kIvory);
  for (int spot = 0; spot < kEdgeSpots; ++spot) {
    // Each spot is drawn at the top and the painter turned by 45 degrees. A plaque takes every
    // second one, at 0, 90, 180 and 270 degrees, since the others would fall towards its corners.
    // Eight turns make a full circle, so the caption is upright again.
    if (roundness == 100 || spot % 2 == 0) painter.drawRect(QRectF(-6, -45, 12, 8));
    painter.rotate(360.0 / kEdgeSpots);
  }
  const QColor face = ColorOf(values["face"], color.darker(118));
  disc({}, 35, face);
  // Going through a variant lets the caption be a number as well as a text. Without a given ink, a
  // light face gets dark letters: ivory has a grey of 250, above 170.
  DrawCaption(painter, Around({}, {68, 46}), values["caption"].toVariant().toString(),
              ColorOf(values["ink"], qGray(face.rgb()) > 170 ? kBlack : QColor(Qt::white)));
}

void DrawPips(QPainter& painter, const QRectF& box, const QJsonObject& values) {
  FillPips(painter, box, values["count"].toInt());
}

void DrawTile(QPainter& painter, const QRectF& box, const QJsonObject& values) {
  const bool isLying = box.width() > box.height();
  painter.translate(box.center());
  // A lying tile is drawn as a standing one turned a quarter to the left, so the first half ends
  // up on the left.
  if (isLying) painter.rotate(-90);
  // A box of 200 by 100 becomes a tile of 100 by 200 around the origin, so the code below knows
  // just the upright shape.
  const QRectF tile = Around({}, isLying ? box.size().transposed() : box.size());
  if (!values["faceUp"].toBool(true)) return DrawTileBack(painter, tile);

  DrawBlank(painter, tile, kIvory, kIvoryEdge);
  painter.fillRect(Around({}, {tile.width() * 0.76, std::max(1.0, tile.width() * 0.03)}),
                   kIvoryEdge);
  const QRectF half(tile.topLeft(), QSizeF(tile.width(), tile.height() / 2));
  FillPips(painter, half, values["first"].toInt());
  FillPips(painter, half.translated(0, half.height()), values["second"].toInt());
}

void DrawSuit(QPainter& painter, const QRectF& box, const QJsonObject& values) {
  FillSuit(painter, box, values["suit"].toInt());
}

void DrawCard(QPainter& painter, const QRectF& box, const QJsonObject& values) {
  const int rank = values["rank"].toInt();
  const int suit = values["suit"].toInt();
  // A card of unknown rank, 0 or missing, shows its back even when it is face up.
  if (!values["faceUp"].toBool(true) || rank == 0) {
    return DrawBack(painter, box, ColorOf(values["back"], kBack));
  }

  DrawBlank(painter, box, kIvory, kIvoryEdge);
  // Ranks outside 1 to 14 leave a blank ivory face.
  if (rank < 1 || rank > kAce) return;
  // Rank and suit stand at the left edge, where a fanned hand still shows them.
  const auto at = [&](double x, double y, double width, double height) {
    // Positions are shares of each side, but both sizes are shares of the width, so suits keep
    // their shape on a card of any height. On a card of 100 by 150 the large suit is 52 square
    // around (63, 108).
    return Around({box.left() + x * box.width(), box.top() + y * box.height()},
                  QSizeF(width, height) * box.width());
  };
  // "10" is wider than the other captions, so its box moves right, away from the edge.
  DrawCaption(painter, at(rank == 10 ? 0.27 : 0.23, 0.17, 0.44, 0.52), RankCaption(rank),
              SuitColor(suit));
  FillSuit(painter, at(0.22, 0.43, 0.24, 0.24), suit);
  FillSuit(painter, at(0.63, 0.72, 0.52, 0.52), suit);
  if (rank >= kJack && rank <= kKing) FillCrown(painter, at(0.63, 0.42, 0.34, 0.22));
}

}  // namespace meja
