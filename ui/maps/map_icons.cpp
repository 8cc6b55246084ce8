/*
 * Paints the map pictures as vector shapes in fixed design coordinates with QPainter.
 * drawPointIcon is the core: it saves the painter, moves the origin to the icon's top-left corner,
 * draws the tinted 24 x 24 rounded square, adds one picture chosen by the image number and
 * restores the painter. The anonymous-namespace drawers depend on that translation, since their
 * coordinates lie inside the icon box. pointIcon renders the same icon onto its own transparent
 * image, and drawExclamation scales its 10 x 20 design into whatever rectangle it is given.
 */
#include "ui/maps/map_icons.hpp"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace vorta::ui {

namespace {

const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);

// Green breaks out to the final return, so Green and any value outside the four enumerators give
// the same green.
QColor tintColour(IconTint t) {
    switch (t) {
    case IconTint::Yellow:
        return {255, 220, 0};
    case IconTint::Red:
        return {230, 0, 0};
    case IconTint::Grey:
        return {160, 160, 160};
    case IconTint::Green:
        break;
    }
    return {0, 200, 0};
}

/// A door in its frame, the leaf white with its handle, in the box (left, top, 10 x 18).
void drawDoor(QPainter& g, qreal left, qreal top) {
    g.setPen(QPen(kInk, 1.5));
    g.setBrush(kPaper);
    g.drawRect(QRectF(left, top, 10, 18));
    g.setPen(Qt::NoPen);
    g.setBrush(kInk);
    g.drawEllipse(QPointF(left + 7.5, top + 10), 1.3, 1.3);
    // The threshold under the door.
    g.setPen(QPen(kInk, 1.5, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(left - 1.5, top + 19.5), QPointF(left + 11.5, top + 19.5));
}

/// A controller: a box with its display and three lamps.
void drawModule(QPainter& g) {
    g.setPen(QPen(kInk, 1.5));
    g.setBrush(kPaper);
    g.drawRoundedRect(QRectF(6.5, 4.5, 11, 15), 1.5, 1.5);
    g.setPen(Qt::NoPen);
    g.setBrush(kInk);
    g.drawRect(QRectF(8.5, 7, 7, 3.5));
    for (const qreal x : {9.0, 12.0, 15.0})
        g.drawEllipse(QPointF(x, 15.5), 1.1, 1.1);
}

/// A padlock, for a door whose blocking the module changed (unblocked or blocked).
void drawPadlock(QPainter& g) {
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(kInk, 1.6));
    // Qt arc angles are in sixteenths of a degree, so 0 to 180 * 16 draws the upper half-ellipse,
    // the shackle.
    g.drawArc(QRectF(15, 9, 6, 7), 0, 180 * 16);
    g.drawLine(QPointF(15, 12.5), QPointF(15, 14));
    g.drawLine(QPointF(21, 12.5), QPointF(21, 14));
    g.setPen(QPen(kInk, 1));
    g.setBrush(QColor(90, 90, 110));
    g.drawRoundedRect(QRectF(13.5, 14, 9, 7.5), 1, 1);
    g.setPen(Qt::NoPen);
    g.setBrush(kPaper);
    g.drawEllipse(QPointF(18, 16.8), 1.1, 1.1);
    g.drawRect(QRectF(17.5, 17, 1, 2.8));
}

/// A keypad reader, for a door whose terminal reports.
void drawReader(QPainter& g) {
    g.setPen(QPen(kInk, 1));
    g.setBrush(QColor(70, 70, 90));
    g.drawRoundedRect(QRectF(14, 6.5, 8, 14), 1.5, 1.5);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(120, 230, 255));
    g.drawRect(QRectF(15.5, 8, 5, 2.5));
    g.setBrush(kPaper);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 2; ++col)
            g.drawEllipse(QPointF(16.5 + col * 3, 13 + row * 2.6), 0.9, 0.9);
}

} // namespace

// Each list maps to the tint of the same colour; Green and any other value give Green. Grey never
// comes from here, so the caller chooses it.
IconTint tintOf(maps::IconList list) {
    switch (list) {
    case maps::IconList::Yellow:
        return IconTint::Yellow;
    case maps::IconList::Red:
        return IconTint::Red;
    case maps::IconList::Green:
        break;
    }
    return IconTint::Green;
}

void drawPointIcon(QPainter& g, QPoint at, IconTint tint, int image) {
    g.save();
    g.setRenderHint(QPainter::Antialiasing);
    g.translate(at);
    g.setPen(QPen(kInk, 1));
    g.setBrush(tintColour(tint));
    // The 0.5 inset with a 1-pixel pen keeps the whole border inside the 24 x 24 box: 0.5 to 23.5.
    g.drawRoundedRect(QRectF(0.5, 0.5, kPointIconSize - 1, kPointIconSize - 1), 4, 4);
    switch (image) {
    case kImageModule:
        drawModule(g);
        break;
    case kImageDoorMode:
        // With a padlock or reader the door sits at left 3.5 to leave the right side (from x 13.5)
        // free. Alone, at left 7, its 10-wide leaf is centred: 7 + 5 = 12, half of 24.
        drawDoor(g, 3.5, 2.5);
        drawPadlock(g);
        break;
    case kImageTerminal:
        drawDoor(g, 3.5, 2.5);
        drawReader(g);
        break;
    default:
        drawDoor(g, 7, 2.5);
        break;
    }
    // Restoring undoes the translation and the antialiasing hint, so the caller's painter is left
    // as it was.
    g.restore();
}

QImage pointIcon(IconTint tint, int image) {
    // The image starts fully transparent, so only the drawn shapes cover the ground.
    QImage img(kPointIconSize, kPointIconSize, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter g(&img);
    drawPointIcon(g, {0, 0}, tint, image);
    return img;
}

void drawExclamation(QPainter& g, QRect mark) {
    g.save();
    g.setRenderHint(QPainter::Antialiasing);
    g.translate(mark.topLeft());
    // The design is 10 x 20 units. For a 10 x 20 mark both factors are 1, and a 20 x 40 mark
    // doubles every stroke and shape.
    g.scale(mark.width() / 10.0, mark.height() / 20.0);
    g.setPen(QPen(kInk, 1));
    g.setBrush(QColor(230, 0, 0));
    g.drawRoundedRect(QRectF(0.5, 0.5, 9, 19), 2.5, 2.5);
    g.setPen(QPen(kPaper, 2.4, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(5, 3.5), QPointF(5, 12));
    g.setPen(Qt::NoPen);
    g.setBrush(kPaper);
    g.drawEllipse(QPointF(5, 16), 1.5, 1.5);
    g.restore();
}

QIcon webButtonIcon() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter g(&pm);
    g.setRenderHint(QPainter::Antialiasing);
    const QRectF globe(2.5, 2.5, 27, 27);
    g.setPen(QPen(QColor(20, 60, 120), 1.5));
    g.setBrush(QColor(40, 120, 210));
    g.drawEllipse(globe);
    g.setPen(QPen(kPaper, 1.3));
    g.setBrush(Qt::NoBrush);
    g.drawEllipse(QRectF(10, 2.5, 12, 27));            // the meridians
    g.drawLine(QPointF(16, 2.5), QPointF(16, 29.5));   // the prime meridian
    g.drawLine(QPointF(2.5, 16), QPointF(29.5, 16));   // the equator
    g.drawLine(QPointF(5.5, 9.5), QPointF(26.5, 9.5)); // two parallels
    g.drawLine(QPointF(5.5, 22.5), QPointF(26.5, 22.5));
    // The painter must release the pixmap before the icon is made from it.
    g.end();
    return QIcon(pm);
}

} // namespace vorta::ui
